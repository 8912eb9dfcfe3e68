#pragma once
// The program's one capture pipeline for the live picture:
//
//   Video Capture -> Smart Tee -+- "Preview" -> Sample Grabber (newest frame)
//                               +- "Capture"    (free until a recording links it)
//
// "Video Capture" is the camera's source with its format choice (320 x 240
// when the camera offers it in any format, else its own size; compressed
// formats are decoded inside). The Sample Grabber ends the preview branch
// itself: its sink keeps the newest frame for the frame tick.
//
// Process-wide module state; every function runs on the main window's
// thread. The module owns the pipeline, the camera and the recording
// slots; the frame grabber's element is owned by FrameGrabber. Events about
// the camera are posted to the window given to BuildPreviewGraph as a Qt
// event of type 0x8001 from a watcher thread; GetCaptureGraphEvent drains
// them. The window must tear the graph down before it is destroyed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "capture/CaptureSource.h"
#include "capture/GstPtr.h"

class QObject;
class QWidget;

namespace mirla::CaptureGraph {

inline constexpr int kGraphNotifyEvent = 0x8001;
inline constexpr std::int32_t kEventDeviceLost = 0x1F;
inline constexpr int kStateStopped = 0;
inline constexpr int kStateRunning = 2;

// Builds the live-picture graph for video device `deviceNumber` (from 1)
// and leaves it stopped. 0 on success, else the failing step's result.
// Waits 1000 ms after linking the camera to the tee, whatever the outcome,
// so that cameras that need time after opening settle before they run.
int BuildPreviewGraph(QObject* window, int deviceNumber);
// The same; there is never a separate video window.
int BuildPreviewGraph(QObject* window, std::nullptr_t noVideoWindow, int deviceNumber);

int RunCaptureGraph();
int CueAndRunCaptureGraph();  // prepares every element, then runs (recording start)
int StopCaptureGraph();       // run state 0 only when the stop succeeded
int GetCaptureGraphState();   // 0 stopped, 2 running

// Stops the graph, detaches the window and releases every slot. Harmless
// when repeated or without a graph.
void ReleaseCaptureGraph();
// ReleaseFrameGrabber, then ReleaseCaptureGraph.
void TearDownCaptureGraph();

// Drains the queued events; the outputs hold the last one (code 0 when
// there was none). kErrPointer without a graph. Device events have code
// 0x1F and param1 = param2 = 0 when the camera went away, 1 when it is back.
int GetCaptureGraphEvent(std::int32_t* code, std::int32_t* param1, std::int32_t* param2);

// The camera's own settings (V4L2 controls: sliders, check boxes, menus) in
// a modal dialog at (30, 30) of `owner`. Nothing happens for cameras
// without controls (the demo camera, clip cameras).
void ShowCaptureDeviceProperties(QWidget* owner);

// The friendly name of the camera in the graph (empty without one).
std::string GetOpenedDeviceName();

// Slots for the recording branch, which hangs on the tee's "Capture" pad.
GstElement* GetGraphManager();
GstElement* GetVideoCaptureFilter();
GstElement* GetSmartTee();
enum class RecordingSlot { EffectFilter, FileWriter, AudioCompressor };
void SetRecordingSlot(RecordingSlot slot, capture::ElementRef element);
GstElement* GetRecordingSlot(RecordingSlot slot);
void SetAudioSource(capture::CaptureSource source);
GstElement* GetAudioSource();

// Test hooks: pretend the camera went away / came back (for cameras that
// cannot be unplugged, such as the demo camera), and shorten the settle
// wait so that suites that build many graphs stay fast.
void SimulateDeviceEventForTesting(bool present);
void SetSettleDelayForTesting(std::chrono::milliseconds delay);

}  // namespace mirla::CaptureGraph
