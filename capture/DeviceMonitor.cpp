/*
 * Gives the rest of the capture library one process-wide device monitor, filtered to video and
 * audio sources, that is created and started the first time TheMonitor runs. SystemDevices asks it
 * for its current devices, keeps those of the requested class with a reference of their own and
 * sorts them by device path, then by display name. SystemDeviceBus hands out the monitor's bus.
 * When system devices are disabled or the monitor cannot be started, both return empty results.
 */
#include "capture/DeviceMonitor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace mirla::capture {

namespace {

// `started` records whether starting succeeded, and the destructor stops the monitor only then,
// when static objects are destroyed at exit.
struct Monitor {
    GstRef<GstDeviceMonitor> monitor;
    bool started = false;
    ~Monitor() {
        if (started) gst_device_monitor_stop(monitor.get());
    }
};

Monitor& TheMonitor() {
    static Monitor m;
    static std::once_flag once;
    // call_once runs this setup at most once, even when it returns early, so a disabled or failed
    // monitor stays that way for the whole process.
    std::call_once(once, [] {
        if (!SystemDevicesEnabled()) return;
        EnsureGstInit();
        m.monitor = GstRef<GstDeviceMonitor>::adopt(gst_device_monitor_new());
        if (!m.monitor) return;
        gst_device_monitor_add_filter(m.monitor.get(), "Video/Source", nullptr);
        gst_device_monitor_add_filter(m.monitor.get(), "Audio/Source", nullptr);
        // A failed start leaves `started` false, which makes SystemDevices and SystemDeviceBus
        // return empty.
        m.started = gst_device_monitor_start(m.monitor.get()) != FALSE;
    });
    return m;
}

}  // namespace

bool SystemDevicesEnabled() {
    // Unset, empty or "0" keep system devices enabled; any other value, such as "1" or "no",
    // disables them.
    const char* off = std::getenv("MIRLA_NO_SYSTEM_DEVICES");
    return off == nullptr || off[0] == '\0' || std::strcmp(off, "0") == 0;
}

std::string DeviceName(GstDevice* device) {
    GCharPtr name(gst_device_get_display_name(device));
    return name ? std::string(name.get()) : std::string();
}

std::string DevicePath(GstDevice* device) {
    GstStructure* props = gst_device_get_properties(device);
    if (!props) return {};
    std::string path;
    // The first key present wins, in this order; the value is copied before the structure is
    // freed.
    for (const char* key : {"api.v4l2.path", "device.path", "object.path", "device.string"}) {
        if (const gchar* value = gst_structure_get_string(props, key)) {
            path = value;
            break;
        }
    }
    gst_structure_free(props);
    return path;
}

std::vector<DeviceRef> SystemDevices(const char* deviceClass) {
    std::vector<DeviceRef> out;
    Monitor& m = TheMonitor();
    if (!m.started) return out;
    GList* list = gst_device_monitor_get_devices(m.monitor.get());
    for (GList* l = list; l; l = l->next) {
        auto* device = static_cast<GstDevice*>(l->data);
        // g_list_free_full below drops the list's references, so each kept device takes a
        // reference of its own.
        if (gst_device_has_classes(device, deviceClass)) out.push_back(DeviceRef::ref(device));
    }
    g_list_free_full(list, gst_object_unref);
    // stable_sort keeps the monitor's order for devices with equal path and name. Path and name
    // are read again on every comparison.
    std::stable_sort(out.begin(), out.end(), [](const DeviceRef& a, const DeviceRef& b) {
        const std::string pa = DevicePath(a.get());
        const std::string pb = DevicePath(b.get());
        if (pa != pb) return pa < pb;
        return DeviceName(a.get()) < DeviceName(b.get());
    });
    return out;
}

BusRef SystemDeviceBus() {
    Monitor& m = TheMonitor();
    if (!m.started) return {};
    return BusRef::adopt(gst_device_monitor_get_bus(m.monitor.get()));
}

}  // namespace mirla::capture
