#pragma once
// The system's capture devices, through one process-wide GstDeviceMonitor
// that is started on first use and runs until the process ends (starting it
// probes every device, which is too slow to repeat per search).
// Internal to the capture library. Thread-safe (the monitor locks itself).
#include <string>
#include <vector>

#include "capture/GstPtr.h"

namespace mirla::capture {

using DeviceRef = GstRef<GstDevice>;

// False when MIRLA_NO_SYSTEM_DEVICES is set to a non-empty value other than 0.
bool SystemDevicesEnabled();

// Devices of class "Video/Source" or "Audio/Source", sorted by device node,
// then display name.
std::vector<DeviceRef> SystemDevices(const char* deviceClass);

// The monitor's bus (device added / removed messages); empty when system
// devices are disabled or no monitor could be started.
BusRef SystemDeviceBus();

// The device node or address that tells two devices apart; may be empty.
std::string DevicePath(GstDevice* device);
std::string DeviceName(GstDevice* device);

}  // namespace mirla::capture
