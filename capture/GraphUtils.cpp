/*
 * Helpers that find pads on an element, link elements within a pipeline, and strip everything
 * downstream of an element, all returning the library's status codes. Pads snapshots an element's
 * pads as owned references, so callers loop over a plain vector instead of an iterator. InGraph
 * checks that the pipeline is an element's direct parent before any link or removal is made.
 */
#include "capture/GraphUtils.h"

#include <vector>

#include "capture/CaptureResult.h"

namespace mirla::capture {

namespace {

std::vector<PadRef> Pads(GstElement* element) {
    std::vector<PadRef> pads;
    GstIterator* it = gst_element_iterate_pads(element);
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done) {
        switch (gst_iterator_next(it, &item)) {
            case GST_ITERATOR_OK:
                pads.push_back(PadRef::ref(GST_PAD(g_value_get_object(&item))));
                // Resetting drops the value's reference; the PadRef pushed just before holds its
                // own.
                g_value_reset(&item);
                break;
            case GST_ITERATOR_RESYNC:
                // The pad list changed under the iterator. Starting over with an empty list keeps
                // any pad from appearing twice.
                pads.clear();
                gst_iterator_resync(it);
                break;
            default:
                // Both DONE and ERROR end the walk; on ERROR the pads gathered so far are
                // returned.
                done = true;
                break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return pads;
}

bool InGraph(GstElement* graph, GstElement* element) {
    if (!graph || !element) return false;
    GstObject* parent = gst_object_get_parent(GST_OBJECT(element));
    // Only a direct child counts; an element inside a nested bin is not InGraph.
    const bool inside = parent == GST_OBJECT(graph);
    if (parent) gst_object_unref(parent);
    return inside;
}

}  // namespace

int FindFreePin(GstElement* filter, GstPadDirection direction, bool connected, PadRef* out) {
    if (!filter || !out) return kErrPointer;
    for (PadRef& pad : Pads(filter)) {
        if (gst_pad_get_direction(pad.get()) != direction) continue;
        // gst_pad_is_linked gives a gboolean, so it is turned into a bool before comparing with
        // connected.
        if ((gst_pad_is_linked(pad.get()) != FALSE) == connected) {
            *out = std::move(pad);
            return kOk;
        }
    }
    return kErrNotFound;
}

int FindNamedPin(GstElement* filter, const std::string& name, PadRef* out) {
    if (!filter || !out) return kErrPointer;
    if (name.size() >= 128) return kErrInvalidArg;
    for (PadRef& pad : Pads(filter)) {
        GCharPtr padName(gst_pad_get_name(pad.get()));
        if (padName && name == padName.get()) {
            *out = std::move(pad);
            return kOk;
        }
    }
    return kErrNotFound;
}

int LinkPinToFilter(GstElement* graph, GstPad* pin, GstElement* to) {
    if (!graph || !pin || !to) return kErrPointer;
    if (!InGraph(graph, to)) return kErrInvalidArg;
    PadRef sink;
    if (Failed(FindFreePin(to, GST_PAD_SINK, false, &sink))) {
        // Muxers and similar elements only make an input when asked for one
        // that suits the stream.
        sink = PadRef::adopt(gst_element_get_compatible_pad(to, pin, nullptr));
        if (!sink) return kErrNotFound;
    }
    // Any link result other than OK, such as formats that do not meet, gives kErrFail.
    return gst_pad_link(pin, sink.get()) == GST_PAD_LINK_OK ? kOk : kErrFail;
}

int LinkFilters(GstElement* graph, GstElement* from, GstElement* to) {
    if (!graph || !from || !to) return kErrPointer;
    if (!InGraph(graph, from)) return kErrInvalidArg;
    PadRef source;
    const int found = FindFreePin(from, GST_PAD_SRC, false, &source);
    if (Failed(found)) return found;
    return LinkPinToFilter(graph, source.get(), to);
}

int StripDownstream(GstElement* graph, GstElement* filter) {
    if (!graph || !filter) return kErrPointer;
    for (PadRef& pad : Pads(filter)) {
        if (gst_pad_get_direction(pad.get()) != GST_PAD_SRC) continue;
        PadRef peer = PadRef::adopt(gst_pad_get_peer(pad.get()));
        if (!peer) continue;
        ElementRef downstream = ElementRef::adopt(gst_pad_get_parent_element(peer.get()));
        if (downstream) {
            // Depth first, so the farthest elements are unlinked and removed before the ones
            // nearer filter. A failure deeper down returns at once, and whatever was already
            // stripped stays removed.
            const int stripped = StripDownstream(graph, downstream.get());
            if (Failed(stripped)) return stripped;
        }
        gst_pad_unlink(pad.get(), peer.get());
        // A downstream element outside the graph is only unlinked, not removed.
        if (downstream && InGraph(graph, downstream.get())) {
            // Brought to NULL before removal so that it stops working on data first.
            gst_element_set_state(downstream.get(), GST_STATE_NULL);
            if (!gst_bin_remove(GST_BIN(graph), downstream.get())) return kErrFail;
        }
    }
    return kOk;
}

}  // namespace mirla::capture
