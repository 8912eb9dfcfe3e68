#pragma once
// The rules that decide which capture devices count, by position, kept apart
// from enumeration so that tests can feed them any list of devices.
// Plain data in, plain data out; no thread restrictions.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirla::capture {

// One enumerated device as the rules see it.
struct DeviceRecord {
    std::string name;      // friendly name as read
    bool readable = true;  // false: its properties (and so its name) could not be read
};

// A video device whose lower-case name contains "virtual" or "filter" is not
// a real camera: virtual cameras (our own included) and filters registered as
// video sources must not be opened as the webcam.
bool IsFilteredVideoName(std::string_view name);

// The position in `records` of video device number `number` (counting from
// 1 among real devices), or -1. A device whose name cannot be read counts as
// real for the search (but is not listed). `recordedName` receives the bound
// device's name, or empty when the search fails or the bound device has no
// readable name.
int FindVideoPosition(const std::vector<DeviceRecord>& records, int number,
                      std::string* recordedName);

// The names the settings dialog lists: readable video devices that are real
// cameras, in order; every readable audio device, virtual ones included.
std::vector<std::string> VideoListNames(const std::vector<DeviceRecord>& records);
std::vector<std::string> AudioListNames(const std::vector<DeviceRecord>& records);

// The last readable device whose name equals `name` exactly, or -1.
int FindByFriendlyName(const std::vector<DeviceRecord>& records, std::string_view name);

// "Name=/path/clip,Other Name=/path/clip2" -> (name, path) pairs. Entries
// without a name or a path are ignored. Only file paths are accepted here:
// they are handed to a file source as a property, never parsed as pipeline
// text.
std::vector<std::pair<std::string, std::string>> ParseExtraDevices(std::string_view text);

}  // namespace mirla::capture
