/*
 * Builds and drives the single live-preview pipeline: the camera wrapped in a "Video Capture" bin
 * with its chosen format, a "Smart Tee" bin with Preview and Capture pads, and the frame grabber
 * linked to Preview. BuildPreviewGraph creates these in order, each step relying on what the
 * previous ones stored in the module's static State; Run, Cue and Stop then move the pipeline
 * between states, and Release empties State again. A GraphEventWatcher on the pipeline's bus
 * collects the events that GetCaptureGraphEvent drains. Recording elements and the audio source
 * are only stored here, in slots other code fills.
 */
#include "capture/CaptureGraph.h"

#include <QPoint>
#include <QWidget>
#include <memory>
#include <thread>

#include "capture/CaptureDevicePropertiesDialog.h"
#include "capture/CaptureDevices.h"
#include "capture/CaptureFormat.h"
#include "capture/CaptureResult.h"
#include "capture/FrameGrabber.h"
#include "capture/GraphEventWatcher.h"
#include "capture/GraphUtils.h"

namespace mirla::CaptureGraph {

using capture::CaptureSource;
using capture::ElementRef;
using capture::kErrFail;
using capture::kErrNotFound;
using capture::kErrPointer;
using capture::kErrUnexpected;
using capture::kOk;
using capture::PadRef;

namespace {

struct State {
    ElementRef graph;               // the pipeline ("graph manager")
    CaptureSource camera;           // the camera's source element and its feeder
    ElementRef videoCapture;        // "Video Capture": the camera plus its format
    ElementRef smartTee;            // "Smart Tee"
    GstElement* grabber = nullptr;  // "Sample Grabber", owned by FrameGrabber
    ElementRef effectFilter;        // recording slots
    ElementRef fileWriter;
    CaptureSource audioSource;
    ElementRef audioCompressor;
    std::unique_ptr<capture::GraphEventWatcher> watcher;
    int runState = kStateStopped;
    // Pause after linking the camera; tests shorten it through SetSettleDelayForTesting.
    std::chrono::milliseconds settleDelay{1000};
};

State& S() {
    static State s;
    return s;
}

int CreateCaptureGraph(QObject* window) {
    State& s = S();
    s.graph = ElementRef::adopt(gst_pipeline_new("capture-graph"));
    if (!s.graph) return kErrFail;
    // The watcher starts without a camera; it is restarted once the camera
    // is known, so events are available from the start.
    s.watcher = std::make_unique<capture::GraphEventWatcher>(
        window, capture::BusRef::adopt(gst_element_get_bus(s.graph.get())),
        capture::WatchedCamera{});
    return kOk;
}

// The camera inside its own bin, so the format choice (and a decoder) travel
// with it and the rest of the graph sees one "Video Capture" element.
int AddVideoCapture(QObject* window) {
    State& s = S();
    // The camera element goes into the bin and the bin into the graph; if either step fails the
    // camera is dropped and BuildPreviewGraph stops.
    ElementRef bin = ElementRef::adopt(gst_bin_new("Video Capture"));
    if (!bin || !gst_bin_add(GST_BIN(bin.get()), s.camera.element.get()) ||
        !gst_bin_add(GST_BIN(s.graph.get()), bin.get())) {
        s.camera.reset();
        return kErrFail;
    }
    s.videoCapture = std::move(bin);
    capture::WatchedCamera watched;
    watched.kind = s.camera.kind;
    watched.name = s.camera.name;
    watched.path = s.camera.path;
    // The extra references keep the device and bin alive for the watcher however State changes.
    watched.device = capture::GstRef<GstDevice>::ref(s.camera.device.get());
    watched.sourceBin = ElementRef::ref(s.videoCapture.get());
    // The old watcher is destroyed before the new one is made, so one watcher at a time reads the
    // bus.
    s.watcher.reset();
    s.watcher = std::make_unique<capture::GraphEventWatcher>(
        window, capture::BusRef::adopt(gst_element_get_bus(s.graph.get())), std::move(watched));
    return kOk;
}

int SelectCaptureFormat() {
    State& s = S();
    GstElement* source = s.camera.element.get();
    PadRef pin = PadRef::adopt(gst_element_get_static_pad(source, "src"));
    if (!pin) return kErrNotFound;
    // Opening the device now shows what it really offers (and whether it is
    // free); a closed device only reports what its driver could ever do.
    if (gst_element_set_state(source, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(source, GST_STATE_NULL);
        return kErrFail;
    }
    // gst_pad_query_caps returns a new reference, which the CapsPtr takes over.
    capture::CapsPtr caps(gst_pad_query_caps(pin.get(), nullptr));
    if (!caps) return kErrNotFound;
    capture::FormatChoice choice;
    const int chosen = capture::ChooseCaptureFormat(caps.get(), &choice);
    // kErrNoInterface reaches the caller unchanged when the camera offers neither raw video nor
    // JPEG.
    if (capture::Failed(chosen)) return chosen;
    // The capsfilter and any decoder go into the Video Capture bin, behind the camera.
    return capture::ApplyCaptureFormat(s.videoCapture.get(), source, std::move(choice));
}

int CreateSmartTee() {
    State& s = S();
    ElementRef bin = ElementRef::adopt(gst_bin_new("Smart Tee"));
    ElementRef tee = capture::MakeElement("tee", nullptr);
    if (!bin || !tee) return kErrNotFound;
    // The capture branch stays unlinked during the live picture.
    g_object_set(tee.get(), "allow-not-linked", TRUE, nullptr);
    gst_bin_add(GST_BIN(bin.get()), tee.get());
    PadRef sink = PadRef::adopt(gst_element_get_static_pad(tee.get(), "sink"));
    // The first request pad becomes the preview branch and the second the capture branch.
    PadRef preview = PadRef::adopt(gst_element_request_pad_simple(tee.get(), "src_%u"));
    PadRef capturePad = PadRef::adopt(gst_element_request_pad_simple(tee.get(), "src_%u"));
    if (!sink || !preview || !capturePad) return kErrFail;
    struct Ghost {
        const char* name;
        GstPad* target;
    };
    // Ghost pads expose the tee's pads on the bin under fixed names, so the graph links to the bin
    // and FindNamedPin can find "Preview" later.
    for (const Ghost& g : {Ghost{"sink", sink.get()}, Ghost{"Preview", preview.get()},
                           Ghost{"Capture", capturePad.get()}}) {
        GstPad* ghost = gst_ghost_pad_new(g.name, g.target);
        if (!ghost || !gst_element_add_pad(bin.get(), ghost)) return kErrFail;
    }
    if (!gst_bin_add(GST_BIN(s.graph.get()), bin.get())) return kErrFail;
    s.smartTee = std::move(bin);
    return kOk;
}

// SUCCESS and NO_PREROLL return at once; ASYNC waits up to 5 s for the pipeline, and only a
// failure reported in that wait is an error, so a timeout counts as kOk.
int WaitForState(GstStateChangeReturn change) {
    if (change == GST_STATE_CHANGE_FAILURE) return kErrUnexpected;
    if (change == GST_STATE_CHANGE_ASYNC) {
        GstState state;
        if (gst_element_get_state(S().graph.get(), &state, nullptr, 5 * GST_SECOND) ==
            GST_STATE_CHANGE_FAILURE) {
            return kErrUnexpected;
        }
    }
    return kOk;
}

}  // namespace

// Overload for callers that pass a null second argument; it forwards to the two-argument form.
int BuildPreviewGraph(QObject* window, std::nullptr_t, int deviceNumber) {
    return BuildPreviewGraph(window, deviceNumber);
}

// Each step returns at its first failure, leaving what earlier steps stored in State until
// ReleaseCaptureGraph.
int BuildPreviewGraph(QObject* window, int deviceNumber) {
    capture::EnsureGstInit();
    State& s = S();
    int hr = CreateCaptureGraph(window);
    if (capture::Failed(hr)) return hr;
    hr = CaptureDevices::FindVideoCaptureDevice(&s.camera, deviceNumber);
    if (capture::Failed(hr)) return hr;
    hr = AddVideoCapture(window);
    if (capture::Failed(hr)) return hr;
    hr = SelectCaptureFormat();
    if (capture::Failed(hr)) return hr;
    // The grabber must exist before GrabberElement is read just below.
    hr = FrameGrabber::CreateFrameGrabber(s.graph.get());
    if (capture::Failed(hr)) return hr;
    s.grabber = FrameGrabber::GrabberElement();
    hr = FrameGrabber::ConfigureFrameGrabber();
    if (capture::Failed(hr)) return hr;
    hr = CreateSmartTee();
    if (capture::Failed(hr)) return hr;
    hr = capture::LinkFilters(s.graph.get(), s.videoCapture.get(), s.smartTee.get());
    // Some cameras need a moment after opening before they deliver; the
    // wait is kept even when the link failed, as the caller's timing expects.
    std::this_thread::sleep_for(s.settleDelay);
    // On a failed link only the camera side is undone: its bin leaves the graph and goes to NULL,
    // closing the device SelectCaptureFormat opened.
    if (capture::Failed(hr)) {
        gst_bin_remove(GST_BIN(s.graph.get()), s.videoCapture.get());
        gst_element_set_state(s.videoCapture.get(), GST_STATE_NULL);
        s.videoCapture.reset();
        s.camera.reset();
        return hr;
    }
    PadRef preview;
    hr = capture::FindNamedPin(s.smartTee.get(), "Preview", &preview);
    if (capture::Failed(hr)) return hr;
    hr = capture::LinkPinToFilter(s.graph.get(), preview.get(), s.grabber);
    if (capture::Failed(hr)) return hr;
    // Drops this function's pad reference once the link is made.
    preview.reset();
    // Reads the grabber's format last, after it is linked to Preview.
    return FrameGrabber::ReadGrabbedFormat();
}

// Synthetic sources are started before the pipeline goes to PLAYING; runState changes only on
// success, so a failed start keeps the previous state.
int RunCaptureGraph() {
    State& s = S();
    if (!s.graph) return kErrPointer;
    if (s.camera.synthetic) s.camera.synthetic->start();
    if (s.audioSource.synthetic) s.audioSource.synthetic->start();
    const int hr = WaitForState(gst_element_set_state(s.graph.get(), GST_STATE_PLAYING));
    if (capture::Succeeded(hr)) s.runState = kStateRunning;
    return hr;
}

int CueAndRunCaptureGraph() {
    State& s = S();
    if (!s.graph) return kErrPointer;
    // PAUSED first lets the pipeline preroll before it runs.
    const int hr = WaitForState(gst_element_set_state(s.graph.get(), GST_STATE_PAUSED));
    if (capture::Failed(hr)) return hr;
    return RunCaptureGraph();
}

int StopCaptureGraph() {
    State& s = S();
    if (!s.graph) return kErrPointer;
    // READY keeps the camera open, as a stopped graph keeps its filters.
    const int hr = WaitForState(gst_element_set_state(s.graph.get(), GST_STATE_READY));
    if (capture::Succeeded(hr)) s.runState = kStateStopped;
    return hr;
}

int GetCaptureGraphState() { return S().runState; }

// The pipeline goes to NULL before references are dropped, and the watcher, which reads the
// pipeline's bus, is released before the pipeline.
void ReleaseCaptureGraph() {
    State& s = S();
    if (s.graph) gst_element_set_state(s.graph.get(), GST_STATE_NULL);
    s.runState = kStateStopped;
    s.watcher.reset();
    s.effectFilter.reset();
    s.graph.reset();
    s.videoCapture.reset();
    s.smartTee.reset();
    s.grabber = nullptr;
    s.fileWriter.reset();
    s.audioSource.reset();
    s.audioCompressor.reset();
    s.camera.reset();
}

void TearDownCaptureGraph() {
    // The frame grabber is released before the graph holding its element.
    FrameGrabber::ReleaseFrameGrabber();
    ReleaseCaptureGraph();
}

int GetCaptureGraphEvent(std::int32_t* code, std::int32_t* param1, std::int32_t* param2) {
    // Code is zeroed first, so a call without an event reads as code 0 with kOk.
    if (code) *code = 0;
    State& s = S();
    if (!s.watcher) return kErrPointer;
    capture::GraphEvent last;
    // Drain fills last only when it returns true; param1 and param2 keep their earlier values
    // otherwise.
    if (!s.watcher->Drain(&last)) return kOk;
    if (code) *code = last.code;
    if (param1) *param1 = last.param1;
    if (param2) *param2 = last.param2;
    return kOk;
}

void ShowCaptureDeviceProperties(QWidget* owner) {
    State& s = S();
    // Only system devices with a /dev/ path have V4L2 controls; demo and clip cameras and other
    // devices return silently. rfind at position 0 is a prefix test.
    if (!s.camera || s.camera.kind != capture::DeviceKind::System ||
        s.camera.path.rfind("/dev/", 0) != 0) {
        return;
    }
    capture::V4l2Controls controls;
    if (!controls.open(s.camera.path)) return;
    const std::vector<capture::CameraControl> list = controls.list();
    if (list.empty()) return;
    // The setter captures controls by reference, which holds because exec() blocks until the
    // dialog closes while controls is in scope.
    capture::CaptureDevicePropertiesDialog dialog(
        list, [&controls](std::uint32_t id, std::int32_t value) { return controls.set(id, value); },
        owner);
    dialog.setWindowTitle(QString::fromStdString(s.camera.name));
    // Places the dialog 30 px right of and below the owner's top left, in screen coordinates.
    dialog.move(owner ? owner->mapToGlobal(QPoint(30, 30)) : QPoint(30, 30));
    dialog.exec();
}

std::string GetOpenedDeviceName() { return S().camera.name; }

GstElement* GetGraphManager() { return S().graph.get(); }
GstElement* GetVideoCaptureFilter() { return S().videoCapture.get(); }
GstElement* GetSmartTee() { return S().smartTee.get(); }

// Slots are only stored here; ReleaseCaptureGraph drops all three.
void SetRecordingSlot(RecordingSlot slot, capture::ElementRef element) {
    State& s = S();
    switch (slot) {
        case RecordingSlot::EffectFilter:
            s.effectFilter = std::move(element);
            break;
        case RecordingSlot::FileWriter:
            s.fileWriter = std::move(element);
            break;
        case RecordingSlot::AudioCompressor:
            s.audioCompressor = std::move(element);
            break;
    }
}

GstElement* GetRecordingSlot(RecordingSlot slot) {
    State& s = S();
    switch (slot) {
        case RecordingSlot::EffectFilter:
            return s.effectFilter.get();
        case RecordingSlot::FileWriter:
            return s.fileWriter.get();
        case RecordingSlot::AudioCompressor:
            return s.audioCompressor.get();
    }
    return nullptr;
}

void SetAudioSource(capture::CaptureSource source) { S().audioSource = std::move(source); }
GstElement* GetAudioSource() { return S().audioSource.element.get(); }

// Queues a device-lost event with both parameters 1 when present, else 0; before
// CreateCaptureGraph there is no watcher and nothing happens.
void SimulateDeviceEventForTesting(bool present) {
    if (S().watcher) {
        const std::int32_t p = present ? 1 : 0;
        S().watcher->Inject({kEventDeviceLost, p, p});
    }
}

void SetSettleDelayForTesting(std::chrono::milliseconds delay) { S().settleDelay = delay; }

}  // namespace mirla::CaptureGraph
