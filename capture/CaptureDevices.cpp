/*
 * Builds the device list of a category from three sources in order (system devices from the device
 * monitor, clip files named in an environment variable and, for video, the demo camera) and turns
 * a chosen entry into a CaptureSource with a source element. Selection by number or name runs on
 * DeviceRecord copies through the rule functions, and the position they return indexes the same
 * Entry vector, so both must come from one enumeration. Module state (message handler, program
 * folder, recorded video name) lives in one function-local static.
 */
#include "capture/CaptureDevices.h"

#include <QComboBox>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "capture/CaptureResult.h"
#include "capture/DeviceMonitor.h"

namespace mirla::CaptureDevices {

using capture::CaptureSource;
using capture::DeviceKind;
using capture::DeviceRecord;

namespace {

// One enumerated device: the record the selection rules see, its kind, a device node or clip file
// path, and the monitor's device object for system devices only.
struct Entry {
    DeviceRecord record;
    DeviceKind kind = DeviceKind::System;
    std::string path;
    capture::DeviceRef device;
};

struct State {
    std::function<void(int)> messageHandler;
    std::string programFolder;
    std::string recordedName;
};

State& S() {
    static State s;
    return s;
}

// True for any non-empty value other than "0"; "1", "yes" and even "false" all count as set.
bool EnvFlag(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

void AddFileDevices(const char* variable, std::vector<Entry>& out) {
    const char* text = std::getenv(variable);
    if (!text) return;
    for (auto& [name, path] : capture::ParseExtraDevices(text)) {
        std::error_code ec;
        // A clip that is not there is a device that is not plugged in.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        Entry e;
        e.record.name = name;
        e.kind = DeviceKind::File;
        e.path = path;
        out.push_back(std::move(e));
    }
}

std::vector<Entry> Enumerate(Category category) {
    std::vector<Entry> out;
    const bool video = category == Category::VideoInput;
    for (auto& device : capture::SystemDevices(video ? "Video/Source" : "Audio/Source")) {
        Entry e;
        e.record.name = capture::DeviceName(device.get());
        // A device whose name cannot be read keeps an empty name and is marked unreadable for the
        // rules.
        e.record.readable = !e.record.name.empty();
        e.path = capture::DevicePath(device.get());
        e.device = std::move(device);
        out.push_back(std::move(e));
    }
    AddFileDevices(video ? "MIRLA_EXTRA_CAMERAS" : "MIRLA_EXTRA_MICROPHONES", out);
    // The demo camera is appended last, so system and clip devices keep their positions ahead of
    // it.
    if (video && !EnvFlag("MIRLA_NO_DEMO_CAMERA")) {
        Entry e;
        e.record.name = kDemoCameraName;
        e.kind = DeviceKind::Demo;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<DeviceRecord> Records(const std::vector<Entry>& entries) {
    std::vector<DeviceRecord> records;
    records.reserve(entries.size());
    for (const Entry& e : entries) records.push_back(e.record);
    return records;
}

// System devices get a new element created from the device; clip and demo devices get a
// SyntheticCamera whose element is referenced. Without an element the result is kErrFail and out
// is left untouched.
int Bind(const Entry& entry, Category category, CaptureSource* out) {
    CaptureSource source;
    source.kind = entry.kind;
    source.name = entry.record.name;
    source.path = entry.path;
    switch (entry.kind) {
        case DeviceKind::System:
            // ref adds a reference because the entry keeps its own; the element from
            // gst_device_create_element is new, so it is adopted.
            source.device = capture::DeviceRef::ref(entry.device.get());
            source.element =
                capture::ElementRef::adopt(gst_device_create_element(entry.device.get(), nullptr));
            break;
        case DeviceKind::File:
            source.synthetic = category == Category::VideoInput
                                   ? capture::SyntheticCamera::CreateFileVideo(entry.path)
                                   : capture::SyntheticCamera::CreateFileAudio(entry.path);
            // A null synthetic leaves element empty, which the check below turns into kErrFail.
            if (source.synthetic) {
                source.element = capture::ElementRef::ref(source.synthetic->element());
            }
            break;
        case DeviceKind::Demo:
            source.synthetic = capture::SyntheticCamera::CreateDemo(DemoPortraitPath());
            if (source.synthetic) {
                source.element = capture::ElementRef::ref(source.synthetic->element());
            }
            break;
    }
    if (!source.element) return capture::kErrFail;
    *out = std::move(source);
    return capture::kOk;
}

}  // namespace

void SetMessageHandler(std::function<void(int stringId)> handler) {
    S().messageHandler = std::move(handler);
}

void ShowMessage(int stringId) {
    if (S().messageHandler) S().messageHandler(stringId);
}

void SetProgramFolder(const std::string& folder) { S().programFolder = folder; }

std::string ProgramFolder() {
    if (!S().programFolder.empty()) return S().programFolder;
    std::error_code ec;
    // Falls back to "." when /proc/self/exe cannot be read; parent_path has no trailing slash,
    // which DemoPortraitPath supplies.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string DemoPortraitPath() { return ProgramFolder() + "/data/demo/astronaut.png"; }

std::vector<DeviceRecord> EnumerateRecords(Category category) {
    return Records(Enumerate(category));
}

int FindVideoCaptureDevice(CaptureSource* out, int number) {
    if (!out) return capture::kErrPointer;
    capture::EnsureGstInit();
    const std::vector<Entry> entries = Enumerate(Category::VideoInput);
    if (entries.empty()) {
        // Clearing the name keeps GetRecordedDeviceName from reporting a device from an earlier
        // search.
        S().recordedName.clear();
        ShowMessage(kMsgNoVideoDevice);
        return capture::kErrFail;
    }
    // FindVideoPosition chooses the position and writes the recorded name; a negative position is
    // a kErrFail with no message.
    const int pos = capture::FindVideoPosition(Records(entries), number, &S().recordedName);
    if (pos < 0) return capture::kErrFail;
    return Bind(entries[static_cast<std::size_t>(pos)], Category::VideoInput, out);
}

int FindAudioCaptureDevice(CaptureSource* out, int number) {
    if (!out) return capture::kErrPointer;
    capture::EnsureGstInit();
    const std::vector<Entry> entries = Enumerate(Category::AudioInput);
    if (entries.empty()) {
        ShowMessage(kMsgNoAudioDevice);
        return capture::kErrFail;
    }
    // Counts from 1, so number 1 binds entries[0]; 0, negatives and numbers past the end fail with
    // no message.
    if (number < 1 || static_cast<std::size_t>(number) > entries.size()) return capture::kErrFail;
    return Bind(entries[static_cast<std::size_t>(number - 1)], Category::AudioInput, out);
}

int FindFilterByFriendlyName(const std::string& name, Category category, CaptureSource* out) {
    if (!out) return capture::kErrPointer;
    capture::EnsureGstInit();
    const std::vector<Entry> entries = Enumerate(category);
    const int pos = capture::FindByFriendlyName(Records(entries), name);
    if (pos < 0) return capture::kErrNotFound;
    return Bind(entries[static_cast<std::size_t>(pos)], category, out);
}

std::string GetRecordedDeviceName() { return S().recordedName; }

std::vector<std::string> VideoDeviceNames() {
    return capture::VideoListNames(EnumerateRecords(Category::VideoInput));
}

std::vector<std::string> AudioDeviceNames() {
    return capture::AudioListNames(EnumerateRecords(Category::AudioInput));
}

namespace {
void Fill(QComboBox* combo, const std::vector<std::string>& names) {
    if (!combo) return;
    combo->clear();
    for (const std::string& n : names) combo->addItem(QString::fromStdString(n));
    // With an empty list, index -1 leaves the combo without a selection.
    combo->setCurrentIndex(names.empty() ? -1 : 0);
}
}  // namespace

void FillVideoDeviceList(QComboBox* combo) { Fill(combo, VideoDeviceNames()); }
void FillAudioDeviceList(QComboBox* combo) { Fill(combo, AudioDeviceNames()); }

}  // namespace mirla::CaptureDevices
