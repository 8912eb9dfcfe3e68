#pragma once
// Cameras and microphones that the program makes itself: the built-in demo
// camera and the file devices of MIRLA_EXTRA_CAMERAS / MIRLA_EXTRA_MICROPHONES.
// Each is a live `appsrc` fed by a thread of its own at the source's pace,
// so the capture graph meets them exactly as it meets a webcam.
//
// Ownership: the capture graph (or whoever asked for the device) owns the
// SyntheticCamera; it holds one reference to its appsrc. The destructor
// stops and joins the feeding thread; set the pipeline to NULL first.
// start()/destructor: main thread. The feeding thread touches only this
// object and the appsrc, never program buffers.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "capture/GstPtr.h"

namespace mirla::capture {

// Produces the buffers of one synthetic source, in order, with the time at
// which each is due relative to the start of the stream. Called on the
// feeding thread only.
class FrameGenerator {
public:
    virtual ~FrameGenerator() = default;
    virtual CapsPtr caps() const = 0;
    // Null when nothing is available right now (try again shortly).
    virtual BufferPtr next(GstClockTime* due) = 0;
};

class SyntheticCamera {
public:
    ~SyntheticCamera();
    SyntheticCamera(const SyntheticCamera&) = delete;
    SyntheticCamera& operator=(const SyntheticCamera&) = delete;

    // The demo camera: a moving scene from the portrait PNG (a plain moving
    // gradient when the portrait cannot be read), 320 x 240 at 30 frames/s.
    static std::unique_ptr<SyntheticCamera> CreateDemo(const std::string& portraitPath);
    // A clip played in a loop at its own size and rate. Video clips are
    // delivered as packed BGR, audio clips as 16-bit stereo at 48 kHz.
    // Null when the file cannot be decoded.
    static std::unique_ptr<SyntheticCamera> CreateFileVideo(const std::string& path);
    static std::unique_ptr<SyntheticCamera> CreateFileAudio(const std::string& path);

    GstElement* element() const { return appsrc_.get(); }
    CapsPtr caps() const;
    // File devices watch their file: while it is missing nothing is fed, as
    // with an unplugged webcam. Empty for the demo camera.
    const std::string& watchedPath() const { return path_; }

    void start();  // idempotent

private:
    SyntheticCamera(std::unique_ptr<FrameGenerator> generator, std::string watchedPath);
    void run();
    bool present() const;

    std::unique_ptr<FrameGenerator> generator_;
    std::string path_;
    ElementRef appsrc_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

}  // namespace mirla::capture
