/*
 * Decides which caps to ask a camera for and builds the matching capsfilter, plus a JPEG decoder
 * when needed, inside the camera's bin. ChooseCaptureFormat narrows the camera's caps first to 320
 * x 240 when possible, then to raw video, else to JPEG; ApplyCaptureFormat turns that choice into
 * linked elements and a ghost "src" pad.
 */
#include "capture/CaptureFormat.h"

#include "capture/CaptureResult.h"

namespace mirla::capture {

namespace {

// gst_caps_intersect takes non-const pointers but leaves its inputs unchanged; the new caps it
// returns are owned by the CapsPtr.
CapsPtr Intersect(const GstCaps* a, const GstCaps* b) {
    return CapsPtr(gst_caps_intersect(const_cast<GstCaps*>(a), const_cast<GstCaps*>(b)));
}

// Fixes width and height in a copy of every structure and intersects it with the original, so only
// structures whose size range admits 320 x 240 remain; a camera offering only 640 x 480 yields
// empty caps.
CapsPtr AtQvga(const GstCaps* caps) {
    CapsPtr wanted(gst_caps_copy(caps));
    for (guint i = 0; i < gst_caps_get_size(wanted.get()); ++i) {
        gst_structure_set(gst_caps_get_structure(wanted.get(), i), "width", G_TYPE_INT, 320,
                          "height", G_TYPE_INT, 240, nullptr);
    }
    return Intersect(caps, wanted.get());
}

}  // namespace

int ChooseCaptureFormat(const GstCaps* cameraCaps, FormatChoice* choice) {
    if (!cameraCaps || !choice) return kErrPointer;
    if (gst_caps_is_empty(cameraCaps)) return kErrNoInterface;
    if (gst_caps_is_any(cameraCaps)) {
        // A source that will not say what it gives: take it as it comes.
        choice->filter.reset(gst_caps_new_any());
        choice->decoder.clear();
        return kOk;
    }
    CapsPtr qvga = AtQvga(cameraCaps);
    // Falls back to everything the camera offers when no structure admits 320 x 240.
    const GstCaps* chosen = gst_caps_is_empty(qvga.get()) ? cameraCaps : qvga.get();
    CapsPtr rawFilter(gst_caps_new_empty_simple("video/x-raw"));
    CapsPtr raw = Intersect(chosen, rawFilter.get());
    if (!gst_caps_is_empty(raw.get())) {
        choice->filter = std::move(raw);
        choice->decoder.clear();
        return kOk;
    }
    CapsPtr jpegFilter(gst_caps_new_empty_simple("image/jpeg"));
    CapsPtr jpeg = Intersect(chosen, jpegFilter.get());
    if (!gst_caps_is_empty(jpeg.get())) {
        choice->filter = std::move(jpeg);
        // jpegdec turns the filtered JPEG frames into raw video for the elements downstream.
        choice->decoder = "jpegdec";
        return kOk;
    }
    return kErrNoInterface;
}

// Returns at the first failing step; elements added before it stay in the bin.
int ApplyCaptureFormat(GstElement* bin, GstElement* source, FormatChoice choice) {
    if (!bin || !source || !choice.filter) return kErrPointer;
    ElementRef filter = MakeElement("capsfilter", "capture-format");
    if (!filter) return kErrNotFound;
    g_object_set(filter.get(), "caps", choice.filter.get(), nullptr);
    gst_bin_add(GST_BIN(bin), filter.get());
    if (!gst_element_link(source, filter.get())) return kErrFail;
    GstElement* last = filter.get();
    ElementRef decoder;
    if (!choice.decoder.empty()) {
        decoder = MakeElement(choice.decoder.c_str(), nullptr);
        if (!decoder) return kErrNotFound;
        gst_bin_add(GST_BIN(bin), decoder.get());
        if (!gst_element_link(filter.get(), decoder.get())) return kErrFail;
        last = decoder.get();
    }
    // The pad of the last element, the decoder when present, becomes the bin's output.
    PadRef target = PadRef::adopt(gst_element_get_static_pad(last, "src"));
    if (!target) return kErrNotFound;
    GstPad* ghost = gst_ghost_pad_new("src", target.get());
    // gst_element_add_pad takes ownership of the ghost pad on success.
    if (!ghost || !gst_element_add_pad(bin, ghost)) return kErrFail;
    return kOk;
}

}  // namespace mirla::capture
