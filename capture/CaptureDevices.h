#pragma once
// Finding the webcam and the microphone, and the device lists of the
// settings dialog. Devices come, in this order, from the system's device
// monitor (sorted by device node, then name, so the order is stable from run
// to run), from MIRLA_EXTRA_CAMERAS / MIRLA_EXTRA_MICROPHONES
// ("Name=/path/clip,Other=/path/clip2": clips played in a loop; a clip whose
// file is missing is not listed, like an unplugged device), and, for video,
// the built-in "Demo Camera". Devices are addressed by position.
//
// MIRLA_NO_SYSTEM_DEVICES=1 leaves the system's devices out (hermetic tests);
// MIRLA_NO_DEMO_CAMERA=1 leaves the demo camera out.
//
// Module state (recorded device name, message handler, program folder) is
// process-wide; every function runs on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "capture/CaptureSource.h"
#include "capture/DeviceRules.h"

class QComboBox;

namespace mirla::CaptureDevices {

inline constexpr const char* kDemoCameraName = "Demo Camera";
inline constexpr int kMsgNoVideoDevice = 300;  // "No video capture device was detected."
inline constexpr int kMsgNoAudioDevice = 301;  // "No audio capture device was detected."

enum class Category { VideoInput, AudioInput };

// "Show message N" of the caller's text table (titles and icons are the
// caller's). Without a handler messages are not shown.
void SetMessageHandler(std::function<void(int stringId)> handler);
void ShowMessage(int stringId);

// The program folder, where the demo portrait lives under
// data/demo/astronaut.png. Defaults to the folder of the running executable.
void SetProgramFolder(const std::string& folder);
std::string ProgramFolder();
std::string DemoPortraitPath();

// Every device of a category as the rules see it, in enumeration order.
std::vector<capture::DeviceRecord> EnumerateRecords(Category category);

// Binds video device `number` (counting from 1 among real cameras). 0 and a
// device ready to be added to a graph, or an error: kErrPointer without
// `out`; message 300 and kErrFail when there is no video device at all;
// kErrFail silently when there are fewer real devices than `number` (the
// recorded name is then empty).
int FindVideoCaptureDevice(capture::CaptureSource* out, int number);

// Binds audio device `number` (counting from 1, every audio device counts).
// Message 301 when there is no audio device at all.
int FindAudioCaptureDevice(capture::CaptureSource* out, int number);

// The last device of the category whose friendly name equals `name`
// exactly; kErrNotFound when none does.
int FindFilterByFriendlyName(const std::string& name, Category category,
                             capture::CaptureSource* out);

// The friendly name of the video device the last search bound, in its own
// letter case; empty after a failed search.
std::string GetRecordedDeviceName();

std::vector<std::string> VideoDeviceNames();
std::vector<std::string> AudioDeviceNames();

// Refill a combo box and select its first entry.
void FillVideoDeviceList(QComboBox* combo);
void FillAudioDeviceList(QComboBox* combo);

}  // namespace mirla::CaptureDevices
