// Pad-level helpers that the live graph and the recording branch are put
// together with.
#include <gtest/gtest.h>

#include <string>

#include "capture/CaptureResult.h"
#include "capture/GraphUtils.h"

using namespace mirla::capture;

namespace {

// Fixture holding an empty pipeline. Add puts new elements into it, and Contains checks by name
// whether an element is still in it.
class GraphUtils : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGstInit();
        graph_ = ElementRef::adopt(gst_pipeline_new("g"));
    }
    GstElement* Add(const char* factory, const char* name) {
        ElementRef e = MakeElement(factory, name);
        EXPECT_TRUE(e) << factory;
        gst_bin_add(GST_BIN(graph_.get()), e.get());
        // The raw pointer stays valid after e goes out of scope because the bin holds its own
        // reference.
        return e.get();  // the graph keeps it alive
    }
    bool Contains(const char* name) {
        // gst_bin_get_by_name returns a new reference, which adopt takes over so it is released.
        ElementRef e = ElementRef::adopt(gst_bin_get_by_name(GST_BIN(graph_.get()), name));
        return static_cast<bool>(e);
    }
    ElementRef graph_;
};

TEST_F(GraphUtils, FindNamedPinRejectsLongNamesAndReportsMissingOnes) {
    GstElement* q = Add("queue", "q");
    PadRef pad;
    EXPECT_EQ(FindNamedPin(q, "src", &pad), kOk);
    ASSERT_TRUE(pad);
    EXPECT_EQ(GST_PAD_DIRECTION(pad.get()), GST_PAD_SRC);
    EXPECT_EQ(FindNamedPin(q, "Preview", &pad), kErrNotFound);
    // Names of up to 127 characters are looked up and simply not found; 128 or more is refused as
    // an invalid argument.
    EXPECT_EQ(FindNamedPin(q, std::string(127, 'a'), &pad), kErrNotFound);
    EXPECT_EQ(FindNamedPin(q, std::string(128, 'a'), &pad), kErrInvalidArg);
}

TEST_F(GraphUtils, LinkFiltersUsesFreePadsAndRequestsMuxerInputs) {
    GstElement* a = Add("audiotestsrc", "a");
    GstElement* q = Add("queue", "q");
    GstElement* conv = Add("audioconvert", "conv");
    GstElement* mux = Add("matroskamux", "mux");
    // Links the test source's single output to the queue's input.
    EXPECT_EQ(LinkFilters(graph_.get(), a, q), kOk);
    // Both of the queue's pads... the input is taken now.
    PadRef pad;
    // The bool decides whether linked pads count: with false, the queue's now linked input is not
    // found, and with true it is.
    EXPECT_EQ(FindFreePin(q, GST_PAD_SINK, false, &pad), kErrNotFound);
    EXPECT_EQ(FindFreePin(q, GST_PAD_SINK, true, &pad), kOk);
    // The source's only output is taken, so a second link from it fails as not found.
    EXPECT_EQ(LinkFilters(graph_.get(), a, conv), kErrNotFound);  // no free output left
    EXPECT_EQ(LinkFilters(graph_.get(), q, conv), kOk);
    // Matroskamux has no fixed inputs, so this link needs a newly requested audio pad.
    EXPECT_EQ(LinkFilters(graph_.get(), conv, mux), kOk);  // a requested audio input
    EXPECT_TRUE(gst_pad_is_linked(gst_element_get_static_pad(conv, "src")));
}

TEST_F(GraphUtils, ElementsOutsideTheGraphAreRefused) {
    GstElement* q = Add("queue", "q");
    ElementRef stray = MakeElement("queue", "stray");
    // Either end outside the graph is an invalid argument, and a null element is a pointer error.
    EXPECT_EQ(LinkFilters(graph_.get(), stray.get(), q), kErrInvalidArg);
    EXPECT_EQ(LinkFilters(graph_.get(), q, stray.get()), kErrInvalidArg);
    EXPECT_EQ(LinkFilters(graph_.get(), nullptr, q), kErrPointer);
}

TEST_F(GraphUtils, StripDownstreamRemovesEveryDownstreamElementButKeepsTheStart) {
    GstElement* src = Add("videotestsrc", "src");
    GstElement* tee = Add("tee", "tee");
    GstElement* q1 = Add("queue", "q1");
    GstElement* s1 = Add("fakesink", "s1");
    GstElement* q2 = Add("queue", "q2");
    GstElement* s2 = Add("fakesink", "s2");
    ASSERT_TRUE(gst_element_link_many(src, tee, q1, s1, nullptr));
    ASSERT_TRUE(gst_element_link_many(tee, q2, s2, nullptr));
    // Starting at the tee removes everything downstream along both branches, but the tee and the
    // link from src into it remain.
    EXPECT_EQ(StripDownstream(graph_.get(), tee), kOk);
    for (const char* gone : {"q1", "s1", "q2", "s2"}) EXPECT_FALSE(Contains(gone)) << gone;
    EXPECT_TRUE(Contains("tee"));
    EXPECT_TRUE(Contains("src"));
    EXPECT_TRUE(gst_pad_is_linked(gst_element_get_static_pad(src, "src")));
}

}  // namespace
