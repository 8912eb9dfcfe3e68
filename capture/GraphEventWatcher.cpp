/*
 * Runs a thread of its own that watches three things: the capture pipeline's bus for errors, the
 * system device bus for the camera leaving or returning, and a clip file's path. Each change
 * becomes a queued GraphEvent and a posted Qt event. The constructor picks the buses and starts
 * the thread last. The destructor sets stop_ and joins, which waits for the current pass of Run.
 * SetPresent queues only when present_ actually changes, so repeated removals give one event. The
 * window takes just the newest event with Drain.
 */
#include "capture/GraphEventWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <filesystem>

#include "capture/DeviceMonitor.h"

namespace mirla::capture {

GraphEventWatcher::GraphEventWatcher(QObject* window, BusRef pipelineBus, WatchedCamera camera)
    : window_(window), pipelineBus_(std::move(pipelineBus)), camera_(std::move(camera)) {
    if (camera_.kind == DeviceKind::System) {
        deviceBus_ = SystemDeviceBus();
        // Device news from before this graph was built are about some other
        // state of the machine.
        if (deviceBus_) {
            // Pops and drops every message already queued; each MessagePtr releases its message.
            while (MessagePtr stale{gst_bus_pop(deviceBus_.get())}) {
            }
        }
    }
    // Started only after every member is set, since Run reads them from the new thread.
    thread_ = std::thread([this] { Run(); });
}

GraphEventWatcher::~GraphEventWatcher() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

bool GraphEventWatcher::Drain(GraphEvent* last) {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    // Older events are discarded together with the newest.
    if (last) *last = queue_.back();
    queue_.clear();
    return true;
}

void GraphEventWatcher::Inject(GraphEvent event) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(event);
    }
    // The post happens after the lock is released. The Qt event carries no data, so the window
    // learns what happened only through Drain.
    if (window_) {
        QCoreApplication::postEvent(window_,
                                    new QEvent(static_cast<QEvent::Type>(kGraphNotifyEventType)));
    }
}

void GraphEventWatcher::SetPresent(bool present) {
    if (present == present_) return;
    present_ = present;
    // Both params carry the same 0 or 1; a return, for example, queues {kEventDeviceLost, 1, 1}.
    const std::int32_t p = present ? 1 : 0;
    Inject({kEventDeviceLost, p, p});
}

bool GraphEventWatcher::Matches(GstDevice* device) const {
    if (!device) return false;
    // Matching goes in order: the very same device object, then the path when both sides have one,
    // then the name.
    if (device == camera_.device.get()) return true;
    const std::string path = DevicePath(device);
    if (!path.empty() && !camera_.path.empty()) return path == camera_.path;
    return DeviceName(device) == camera_.name;
}

void GraphEventWatcher::HandleError(GstMessage* msg) {
    GstObject* src = GST_MESSAGE_SRC(msg);
    // An error counts as the camera's when it comes from the source bin or from anything nested
    // inside it. Without a source bin, every error aborts.
    const bool fromCamera = camera_.sourceBin && src &&
                            (src == GST_OBJECT(camera_.sourceBin.get()) ||
                             gst_object_has_as_ancestor(src, GST_OBJECT(camera_.sourceBin.get())));
    if (fromCamera) {
        // A camera that fails while streaming has, for the user, gone away.
        SetPresent(false);
    } else {
        Inject({kEventErrorAbort, 0, 0});
    }
}

void GraphEventWatcher::CheckDeviceBus() {
    if (!deviceBus_) return;
    while (MessagePtr msg{gst_bus_pop(deviceBus_.get())}) {
        GstDevice* raw = nullptr;
        if (GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_DEVICE_REMOVED) {
            gst_message_parse_device_removed(msg.get(), &raw);
            // adopt takes over the reference the parse call handed out, so the device is released
            // at the end of the branch.
            GstRef<GstDevice> device = GstRef<GstDevice>::adopt(raw);
            if (Matches(device.get())) SetPresent(false);
        } else if (GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_DEVICE_ADDED) {
            gst_message_parse_device_added(msg.get(), &raw);
            GstRef<GstDevice> device = GstRef<GstDevice>::adopt(raw);
            if (Matches(device.get())) SetPresent(true);
        }
    }
}

void GraphEventWatcher::CheckFile() {
    if (camera_.kind != DeviceKind::File || camera_.path.empty()) return;
    std::error_code ec;
    // With an error_code the call does not throw; an error reads as absent.
    SetPresent(std::filesystem::is_regular_file(camera_.path, ec));
}

void GraphEventWatcher::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPace = std::chrono::milliseconds(100);
    while (!stop_) {
        // The timed pop is also the watcher's pace: about ten looks a second
        // notice an unplugged camera well within a second. A flushing bus
        // (pipeline in NULL) returns at once, so keep the pace by hand too.
        const Clock::time_point started = Clock::now();
        MessagePtr msg{
            gst_bus_timed_pop_filtered(pipelineBus_.get(), 100 * GST_MSECOND, GST_MESSAGE_ERROR)};
        if (!msg) std::this_thread::sleep_until(started + kPace);
        while (msg) {
            HandleError(msg.get());
            // Takes any further errors without waiting, so a burst is handled in one pass.
            msg.reset(gst_bus_pop_filtered(pipelineBus_.get(), GST_MESSAGE_ERROR));
        }
        CheckDeviceBus();
        CheckFile();
    }
}

}  // namespace mirla::capture
