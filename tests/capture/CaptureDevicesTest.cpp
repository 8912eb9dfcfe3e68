// Microphones, the friendly-name search and the start-up plugin check.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <cstdlib>

#include "CaptureTestSupport.h"
#include "capture/CaptureDevices.h"
#include "capture/CaptureResult.h"
#include "capture/PluginCheck.h"

namespace cd = mirla::CaptureDevices;
using namespace mirla::capture;

namespace {

// Plays 20 buffers of a test tone through a WAV encoder into path and waits up to 10 s. It returns
// true only on end of stream, and the pipeline is set to NULL before returning either way.
bool WriteTone(const std::string& path) {
    EnsureGstInit();
    GError* error = nullptr;
    ElementRef pipeline = ElementRef::adopt(
        gst_parse_launch("audiotestsrc num-buffers=20 ! wavenc ! filesink name=out", &error));
    // gst_parse_launch can report an error and still return a pipeline. The error is freed, and
    // only a null pipeline counts as failure.
    if (error) g_error_free(error);
    if (!pipeline) return false;
    ElementRef out = ElementRef::adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
    g_object_set(out.get(), "location", path.c_str(), nullptr);
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    BusRef bus = BusRef::adopt(gst_element_get_bus(pipeline.get()));
    MessagePtr msg(gst_bus_timed_pop_filtered(
        bus.get(), 10 * GST_SECOND,
        static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return msg && GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_EOS;
}

// Only the microphones named in MIRLA_EXTRA_MICROPHONES are visible, and that list is cleared
// before and after each test. Message ids are collected through the handler. TearDown removes the
// handler because it captures this fixture.
class Microphones : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("MIRLA_NO_SYSTEM_DEVICES", "1", 1);
        unsetenv("MIRLA_EXTRA_MICROPHONES");
        cd::SetMessageHandler([this](int id) { messages_.push_back(id); });
    }
    void TearDown() override {
        unsetenv("MIRLA_EXTRA_MICROPHONES");
        cd::SetMessageHandler(nullptr);
    }
    QTemporaryDir dir_;
    std::vector<int> messages_;
};

// With no microphone the call fails and message kMsgNoAudioDevice is shown once. A null
// destination gives kErrPointer.
TEST_F(Microphones, NoMicrophoneAtAllShowsMessage301) {
    CaptureSource mic;
    EXPECT_LT(cd::FindAudioCaptureDevice(&mic, 1), 0);
    EXPECT_EQ(messages_, std::vector<int>{cd::kMsgNoAudioDevice});
    EXPECT_EQ(cd::FindAudioCaptureDevice(nullptr, 1), kErrPointer);
}

TEST_F(Microphones, EveryMicrophoneIsListedAndBindsByPosition) {
    const std::string a = dir_.filePath("a.wav").toStdString();
    const std::string b = dir_.filePath("b.wav").toStdString();
    ASSERT_TRUE(WriteTone(a));
    ASSERT_TRUE(WriteTone(b));
    // The format is "name=path" pairs, separated by commas.
    const std::string text = "Virtual Mic=" + a + ",USB Mic=" + b;
    setenv("MIRLA_EXTRA_MICROPHONES", text.c_str(), 1);
    EXPECT_EQ(cd::AudioDeviceNames(), (std::vector<std::string>{"Virtual Mic", "USB Mic"}));
    QComboBox combo;
    cd::FillAudioDeviceList(&combo);
    EXPECT_EQ(combo.count(), 2);

    CaptureSource mic;
    // Device numbers count from 1, so 2 is "USB Mic". Number 3 is beyond the list and gives
    // kErrFail without a message.
    ASSERT_EQ(cd::FindAudioCaptureDevice(&mic, 2), kOk);
    EXPECT_EQ(mic.name, "USB Mic");
    EXPECT_EQ(cd::FindAudioCaptureDevice(&mic, 3), kErrFail);
    EXPECT_TRUE(messages_.empty()) << "too few microphones is not 'no microphone'";

    CaptureSource byName;
    EXPECT_EQ(cd::FindFilterByFriendlyName("USB Mic", cd::Category::AudioInput, &byName), kOk);
    EXPECT_EQ(byName.name, "USB Mic");
    // Friendly names are matched case-sensitively.
    EXPECT_EQ(cd::FindFilterByFriendlyName("usb mic", cd::Category::AudioInput, &byName),
              kErrNotFound);

    // The bound microphone really delivers sound.
    ElementRef pipeline = ElementRef::adopt(gst_pipeline_new("mic"));
    ElementRef sink = MakeElement("fakesink", nullptr);
    // The sink keeps its last sample so it can be read back, and it doesn't wait on the clock.
    g_object_set(sink.get(), "enable-last-sample", TRUE, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline.get()), mic.element.get(), sink.get(), nullptr);
    ASSERT_TRUE(gst_element_link(mic.element.get(), sink.get()));
    mic.synthetic->start();
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    // A non-null last sample within 3 s means at least one buffer reached the sink.
    const bool heard = capture_test::WaitUntil(
        [&] {
            GstSample* s = nullptr;
            g_object_get(sink.get(), "last-sample", &s, nullptr);
            SamplePtr sample(s);
            return sample != nullptr;
        },
        std::chrono::seconds(3));
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    EXPECT_TRUE(heard);
}

// With no arguments, MissingCaptureElements checks its own element list, which must be complete on
// the test machine. Given names, it returns those not found. DescribeMissingElements writes
// "element (package p)", still names an element that has no package, and gives "" for an empty
// list.
TEST(PluginCheck, NamesWhatIsMissingAndItsPackage) {
    EXPECT_TRUE(MissingCaptureElements().empty())
        << DescribeMissingElements(MissingCaptureElements());
    const auto missing = MissingCaptureElements({"mirla_no_such_element"});
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].element, "mirla_no_such_element");
    const std::string text =
        DescribeMissingElements({{"videoflip", "gstreamer1.0-plugins-good"}, {"odd", ""}});
    EXPECT_NE(text.find("videoflip (package gstreamer1.0-plugins-good)"), std::string::npos)
        << text;
    EXPECT_NE(text.find("odd"), std::string::npos) << text;
    EXPECT_EQ(DescribeMissingElements({}), "");
}

}  // namespace
