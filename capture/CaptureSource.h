#pragma once
// One opened capture device: the source element that the graph adds, plus
// what is needed to notice the device going away and coming back.
// Owned by whoever asked for the device (the capture graph's camera and
// audio slots); main thread only.
#include <memory>
#include <string>

#include "capture/GstPtr.h"
#include "capture/SyntheticCamera.h"

namespace mirla::capture {

enum class DeviceKind {
    System,  // found by the system's device monitor (a webcam, a microphone)
    File,    // a clip named in MIRLA_EXTRA_CAMERAS / MIRLA_EXTRA_MICROPHONES
    Demo,    // the built-in demo camera
};

struct CaptureSource {
    ElementRef element;                          // the source element (not yet in a graph)
    std::unique_ptr<SyntheticCamera> synthetic;  // the feeder of File and Demo devices
    DeviceKind kind = DeviceKind::System;
    std::string name;          // friendly name
    std::string path;          // device node or clip path, may be empty
    GstRef<GstDevice> device;  // System devices only

    explicit operator bool() const { return static_cast<bool>(element); }
    // Releases in the order that is safe for a running feeder: the element
    // leaves the graph first (done by the graph), then the feeder stops.
    void reset() {
        synthetic.reset();
        element.reset();
        device.reset();
        name.clear();
        path.clear();
    }
};

}  // namespace mirla::capture
