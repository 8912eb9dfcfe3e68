// The live-picture graph end to end, with the demo camera and clip cameras
// standing in for webcams (no real device is touched).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "CaptureTestSupport.h"
#include "capture/CaptureDevices.h"
#include "capture/CaptureGraph.h"
#include "capture/CaptureResult.h"
#include "capture/FrameGrabber.h"
#include "core/FrameSizes.h"

namespace cg = mirla::CaptureGraph;
namespace cd = mirla::CaptureDevices;
namespace fg = mirla::FrameGrabber;
using capture_test::WaitUntil;
using namespace std::chrono_literals;

namespace {

// Clip colours as 0xRRGGBB. The clips are red in the upper half and blue in the lower half.
constexpr std::uint32_t kRed = 0xC03020;
constexpr std::uint32_t kBlue = 0x2040C0;

// Only clip cameras from MIRLA_EXTRA_CAMERAS and the demo camera are visible. The settle delay is
// cut to 20 ms, and TearDown tears the graph down, then puts the delay back to 1000 ms and removes
// the handler that captures this fixture.
class CaptureGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("MIRLA_NO_SYSTEM_DEVICES", "1", 1);
        unsetenv("MIRLA_EXTRA_CAMERAS");
        unsetenv("MIRLA_EXTRA_MICROPHONES");
        unsetenv("MIRLA_NO_DEMO_CAMERA");
        cd::SetProgramFolder(MIRLA_BIN_DIR);
        cd::SetMessageHandler([this](int id) { messages_.push_back(id); });
        cg::SetSettleDelayForTesting(20ms);
    }
    void TearDown() override {
        cg::TearDownCaptureGraph();
        cg::SetSettleDelayForTesting(1000ms);
        cd::SetMessageHandler(nullptr);
        unsetenv("MIRLA_EXTRA_CAMERAS");
        unsetenv("MIRLA_NO_DEMO_CAMERA");
    }

    std::string Clip(const std::string& name, int w, int h) {
        const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
        // EXPECT rather than ASSERT: a failed write still returns the path, and later steps fail
        // on the missing clip.
        EXPECT_TRUE(capture_test::WriteClip(path, w, h, 20, kRed, kBlue)) << path;
        return path;
    }
    void SetCameras(const std::vector<std::pair<std::string, std::string>>& cams) {
        std::string text;
        // Builds "name=path" pairs joined by commas.
        for (const auto& [name, path] : cams) text += (text.empty() ? "" : ",") + name + "=" + path;
        setenv("MIRLA_EXTRA_CAMERAS", text.c_str(), 1);
    }
    bool WaitForFrame() {
        return WaitUntil([] { return fg::GetNewestFrame() != nullptr; }, 5s);
    }
    // Builds and runs device `number`, then waits for its first frame.
    void StartLive(int number) {
        // These fatal assertions leave only the helper, so tests that call it can carry on after a
        // failure.
        ASSERT_EQ(cg::BuildPreviewGraph(&window_, number), mirla::capture::kOk);
        ASSERT_EQ(cg::RunCaptureGraph(), mirla::capture::kOk);
        ASSERT_EQ(cg::GetCaptureGraphState(), cg::kStateRunning);
        ASSERT_TRUE(WaitForFrame());
    }

    QTemporaryDir dir_;
    capture_test::EventCounter window_;
    std::vector<int> messages_;
};

// "Desk Virtual Camera" and "Video Filter X" are left out of the list, and the demo camera follows
// the clips.
TEST_F(CaptureGraphTest, VirtualAndFilterDevicesAreSkippedAndDemoCameraComesLast) {
    SetCameras({{"USB Camera", Clip("usb.avi", 320, 240)},
                {"Desk Virtual Camera", Clip("virtual.avi", 320, 240)},
                {"Video Filter X", Clip("filter.avi", 320, 240)},
                {"HD Webcam", Clip("hd.avi", 640, 480)}});
    const std::vector<std::string> expected = {"USB Camera", "HD Webcam", "Demo Camera"};
    EXPECT_EQ(cd::VideoDeviceNames(), expected);
    QComboBox combo;
    combo.addItem("old entry");
    // The old entry is replaced, not kept, and the first device is selected.
    cd::FillVideoDeviceList(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "HD Webcam");
    EXPECT_EQ(combo.currentIndex(), 0);

    // Number 2 is the second listed device, "HD Webcam", which delivers 640-wide frames.
    StartLive(2);
    EXPECT_EQ(cg::GetOpenedDeviceName(), "HD Webcam");
    EXPECT_EQ(cd::GetRecordedDeviceName(), "HD Webcam");
    EXPECT_EQ(fg::GetGrabbedWidth(), 640);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(CaptureGraphTest, AClipThatIsNotThereIsAnUnpluggedCamera) {
    SetCameras({{"Gone", dir_.filePath("nothing.avi").toStdString()},
                {"Here", Clip("here.avi", 320, 240)}});
    // A clip path with no file behind it is left out of the list.
    EXPECT_EQ(cd::VideoDeviceNames(), (std::vector<std::string>{"Here", "Demo Camera"}));
}

TEST_F(CaptureGraphTest, DemoCameraGivesAMovingLivePicture) {
    // Building leaves the graph stopped, and no frame exists until it runs.
    ASSERT_EQ(cg::BuildPreviewGraph(&window_, nullptr, 1), mirla::capture::kOk);
    EXPECT_EQ(cg::GetOpenedDeviceName(), cd::kDemoCameraName);
    EXPECT_EQ(cg::GetCaptureGraphState(), cg::kStateStopped);
    EXPECT_EQ(fg::GetNewestFrame(), nullptr) << "no frame before the graph runs";
    ASSERT_EQ(cg::RunCaptureGraph(), mirla::capture::kOk);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_EQ(fg::GetGrabbedWidth(), 320);
    EXPECT_EQ(fg::GetGrabbedHeight(), 240);
    EXPECT_EQ(fg::GetGrabbedBytesPerPixel(), 3);

    std::vector<std::uint8_t> first(mirla::kFrameBytes), later(mirla::kFrameBytes);
    ASSERT_TRUE(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), first.data()));
    const std::int64_t firstTime = fg::GetNewestFrameTime();
    // Poll like the tick for a while: new frames keep coming, the buffer is
    // allocated once.
    ASSERT_TRUE(WaitUntil(
        [&] { return fg::GetNewestFrame() && fg::GetNewestFrameTime() > firstTime + 300'000'000; },
        3s));
    ASSERT_TRUE(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), later.data()));
    EXPECT_NE(first, later) << "the demo scene should move";
    // Many frames have passed, yet the frame buffer was allocated only once.
    EXPECT_EQ(fg::GetFrameBufferAllocations(), 1);
    // A portrait, not a flat colour: plenty of different values.
    std::map<int, int> histogram;
    // From index 1 in steps of 4 reads the second byte of each 4-byte pixel. More than 100
    // distinct values show a varied picture.
    for (std::size_t i = 1; i < first.size(); i += 4) ++histogram[first[i]];
    EXPECT_GT(histogram.size(), 100u);

    // Stopping clears the newest frame, and the graph can be run again.
    EXPECT_EQ(cg::StopCaptureGraph(), mirla::capture::kOk);
    EXPECT_EQ(cg::GetCaptureGraphState(), cg::kStateStopped);
    EXPECT_EQ(fg::GetNewestFrame(), nullptr) << "a stopped graph has no newest frame";
    EXPECT_EQ(cg::RunCaptureGraph(), mirla::capture::kOk);
    EXPECT_TRUE(WaitForFrame());
}

TEST_F(CaptureGraphTest, OnlyFullAndQuarterVgaClipsGiveALivePicture) {
    struct Case {
        int w, h;
        bool live;
    };
    // 640 × 480 and 320 × 240 convert into the 320 × 240 frame. 352 × 288 runs but fails to
    // convert and leaves the 0x11 fill untouched.
    for (const Case c : {Case{640, 480, true}, Case{320, 240, true}, Case{352, 288, false}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetCameras({{"Clip", Clip("clip" + std::to_string(c.w) + ".avi", c.w, c.h)}});
        StartLive(1);
        EXPECT_EQ(fg::GetGrabbedWidth(), c.w);
        EXPECT_EQ(fg::GetGrabbedHeight(), c.h);
        std::vector<std::uint8_t> frame(mirla::kFrameBytes, 0x11);
        ASSERT_EQ(fg::ConvertGrabbedFrame(fg::GetNewestFrame(), frame.data()), c.live);
        if (c.live) {
            // Upper half red, lower half blue: the picture is the right way up
            // and the colours in the right bytes (JPEG leaves small errors).
            const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
            // Pixel (160, 40) sits at byte 51840 and pixel (160, 200) at byte 256640. Their bytes
            // run blue, green, red, alpha, so index 2 holds red.
            const std::uint8_t* top = frame.data() + (40 * 320 + 160) * 4;
            const std::uint8_t* bottom = frame.data() + (200 * 320 + 160) * 4;
            EXPECT_TRUE(near(top[2], 0xC0) && near(top[1], 0x30) && near(top[0], 0x20))
                << int(top[2]) << "," << int(top[1]) << "," << int(top[0]);
            EXPECT_TRUE(near(bottom[2], 0x20) && near(bottom[1], 0x40) && near(bottom[0], 0xC0))
                << int(bottom[2]) << "," << int(bottom[1]) << "," << int(bottom[0]);
            EXPECT_EQ(top[3], 255);
        } else {
            EXPECT_EQ(frame, std::vector<std::uint8_t>(mirla::kFrameBytes, 0x11));
        }
        // The graph is torn down between cases so each clip is built fresh.
        cg::TearDownCaptureGraph();
    }
}

TEST_F(CaptureGraphTest, NoVideoDeviceAtAllShowsMessage300) {
    // With the demo camera off and no clips, the device list is empty.
    setenv("MIRLA_NO_DEMO_CAMERA", "1", 1);
    EXPECT_LT(cg::BuildPreviewGraph(&window_, 1), 0);
    EXPECT_EQ(messages_, std::vector<int>{cd::kMsgNoVideoDevice});
    EXPECT_EQ(cd::GetRecordedDeviceName(), "");
}

TEST_F(CaptureGraphTest, DeviceNumberBeyondTheRealDevicesFailsSilently) {
    SetCameras({{"Only", Clip("only.avi", 320, 240)}});
    // One clip plus the demo camera makes two devices. 3 is beyond them and 0 and -2 are below 1,
    // and each build fails without a message.
    for (int number : {3, 0, -2}) {
        EXPECT_LT(cg::BuildPreviewGraph(&window_, number), 0) << number;
        EXPECT_EQ(cd::GetRecordedDeviceName(), "") << number;
        cg::TearDownCaptureGraph();
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(CaptureGraphTest, UnpluggedCameraIsReportedAndItsReturnToo) {
    const std::string path = Clip("cam.avi", 320, 240);
    SetCameras({{"Cam", path}});
    StartLive(1);

    // Moving the clip away makes the graph notify the window, and the event reads as
    // kEventDeviceLost with p1 0. Moving it back sends the same code with a non-zero p1.
    std::filesystem::rename(path, path + ".away");
    ASSERT_TRUE(WaitUntil([&] { return window_.count >= 1; }, 3s)) << "no 0x8001 event";
    std::int32_t code = -1, p1 = -1, p2 = -1;
    EXPECT_EQ(cg::GetCaptureGraphEvent(&code, &p1, &p2), mirla::capture::kOk);
    EXPECT_EQ(code, cg::kEventDeviceLost);
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 0);
    // Nothing new arrives from a camera that is gone (once the few frames
    // already on their way have passed).
    WaitUntil([] { return false; }, 300ms);
    fg::GetNewestFrame();
    const std::int64_t lastTime = fg::GetNewestFrameTime();
    WaitUntil([] { return false; }, 400ms);
    fg::GetNewestFrame();
    EXPECT_EQ(fg::GetNewestFrameTime(), lastTime);

    std::filesystem::rename(path + ".away", path);
    ASSERT_TRUE(WaitUntil([&] { return window_.count >= 2; }, 3s));
    EXPECT_EQ(cg::GetCaptureGraphEvent(&code, &p1, &p2), mirla::capture::kOk);
    EXPECT_EQ(code, cg::kEventDeviceLost);
    EXPECT_NE(p1, 0);
    // The window then rebuilds the graph, which gives a live picture again.
    cg::TearDownCaptureGraph();
    // After a return event, rebuilding the graph gives a live picture from the same camera.
    StartLive(1);
    EXPECT_EQ(cg::GetOpenedDeviceName(), "Cam");
}

// Three simulated events notify the window three times. The queue keeps only the last one (p1 0
// for false) and then reads as code 0.
TEST_F(CaptureGraphTest, OnlyTheLastOfSeveralQueuedEventsIsSeen) {
    ASSERT_EQ(cg::BuildPreviewGraph(&window_, 1), mirla::capture::kOk);
    cg::SimulateDeviceEventForTesting(false);
    cg::SimulateDeviceEventForTesting(true);
    cg::SimulateDeviceEventForTesting(false);
    std::int32_t code = -1, p1 = -1, p2 = -1;
    EXPECT_EQ(cg::GetCaptureGraphEvent(&code, &p1, &p2), mirla::capture::kOk);
    EXPECT_EQ(code, cg::kEventDeviceLost);
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(cg::GetCaptureGraphEvent(&code, &p1, &p2), mirla::capture::kOk);
    EXPECT_EQ(code, 0) << "the queue was drained";
    EXPECT_TRUE(WaitUntil([&] { return window_.count == 3; }, 2s));
}

// Without a graph, teardown can repeat. The event call gives kErrPointer for null p1 and p2 yet
// still sets code to 0, and run and stop both fail.
TEST_F(CaptureGraphTest, OperationsWithoutAGraphFailCleanlyAndTeardownRepeats) {
    cg::TearDownCaptureGraph();
    cg::TearDownCaptureGraph();
    std::int32_t code = 5;
    EXPECT_EQ(cg::GetCaptureGraphEvent(&code, nullptr, nullptr), mirla::capture::kErrPointer);
    EXPECT_EQ(code, 0);
    EXPECT_LT(cg::RunCaptureGraph(), 0);
    EXPECT_LT(cg::StopCaptureGraph(), 0);
    EXPECT_EQ(cg::GetCaptureGraphState(), cg::kStateStopped);
    EXPECT_EQ(fg::GetNewestFrame(), nullptr);
    EXPECT_EQ(cg::GetOpenedDeviceName(), "");
    cg::ShowCaptureDeviceProperties(nullptr);  // no camera: nothing happens
}

TEST_F(CaptureGraphTest, BuildWaitsASecondForTheCameraToSettle) {
    // The full 1000 ms delay is put back for this test only. TearDown sets it again.
    cg::SetSettleDelayForTesting(1000ms);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(cg::BuildPreviewGraph(&window_, 1), mirla::capture::kOk);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
}

TEST_F(CaptureGraphTest, TheTeesCaptureBranchIsLeftFree) {
    ASSERT_EQ(cg::BuildPreviewGraph(&window_, 1), mirla::capture::kOk);
    GstElement* tee = cg::GetSmartTee();
    ASSERT_NE(tee, nullptr);
    // Static pads come back referenced and are released below.
    GstPad* preview = gst_element_get_static_pad(tee, "Preview");
    GstPad* capturePad = gst_element_get_static_pad(tee, "Capture");
    ASSERT_TRUE(preview && capturePad);
    EXPECT_TRUE(gst_pad_is_linked(preview));
    // Only the tee's Preview pad is linked, and the live picture runs with Capture left unlinked.
    EXPECT_FALSE(gst_pad_is_linked(capturePad));
    gst_object_unref(preview);
    gst_object_unref(capturePad);
    // The live picture runs with the capture branch unlinked.
    ASSERT_EQ(cg::RunCaptureGraph(), mirla::capture::kOk);
    EXPECT_TRUE(WaitForFrame());
}

}  // namespace
