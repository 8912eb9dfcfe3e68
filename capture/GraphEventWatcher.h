#pragma once
// Watches the capture graph's camera from a thread of its own and queues
// the graph's events for the main window: the camera going away (a source
// error, the device monitor's "removed", a clip file that vanished) and
// coming back. Each queued event is announced to the window with a Qt event
// of type 0x8001, posted from the watcher's thread; the window then drains
// the queue on its own thread (Drain), seeing only the last event.
//
// Ownership: the capture graph owns the watcher for the graph's lifetime;
// the window object is not owned and must outlive the watcher (the window
// tears the graph down before it goes). Drain/Inject: any thread.
#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "capture/CaptureSource.h"
#include "capture/GstPtr.h"

namespace mirla::capture {

inline constexpr int kGraphNotifyEventType = 0x8001;
inline constexpr std::int32_t kEventDeviceLost = 0x1F;
inline constexpr std::int32_t kEventErrorAbort = 0x03;

struct GraphEvent {
    std::int32_t code = 0;
    std::int32_t param1 = 0;  // device events: 0 = gone, 1 = back (param2 the same)
    std::int32_t param2 = 0;
};

// What the watcher needs to recognise the camera; copied at start.
struct WatchedCamera {
    DeviceKind kind = DeviceKind::System;
    std::string name;
    std::string path;
    GstRef<GstDevice> device;
    ElementRef sourceBin;  // errors from inside it are the camera's
};

class GraphEventWatcher {
public:
    GraphEventWatcher(QObject* window, BusRef pipelineBus, WatchedCamera camera);
    ~GraphEventWatcher();
    GraphEventWatcher(const GraphEventWatcher&) = delete;
    GraphEventWatcher& operator=(const GraphEventWatcher&) = delete;

    // Empties the queue; true and the last event when there was one.
    bool Drain(GraphEvent* last);
    // Queues an event as if the watcher had seen it (device tests, and the
    // simulated unplugging of cameras that cannot really go away).
    void Inject(GraphEvent event);

private:
    void Run();
    void HandleError(GstMessage* msg);
    void CheckDeviceBus();
    void CheckFile();
    void SetPresent(bool present);
    bool Matches(GstDevice* device) const;

    QObject* window_;
    BusRef pipelineBus_;
    BusRef deviceBus_;
    WatchedCamera camera_;
    bool present_ = true;  // watcher thread only
    std::mutex mutex_;
    std::deque<GraphEvent> queue_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace mirla::capture
