#pragma once
// Owning handles for GStreamer and GLib references, so that every early
// return releases what it took. Each handle holds exactly one reference;
// adopt() takes over a reference the caller already owns (the usual "transfer
// full" result), ref() adds one. Floating references (fresh elements) are
// sunk on adoption so that adding the element to a bin later does not steal
// the handle's reference.
#include <gst/gst.h>

#include <memory>
#include <utility>

namespace mirla::capture {

struct GstObjectUnref {
    void operator()(gpointer p) const {
        if (p) gst_object_unref(p);
    }
};
struct GstCapsUnref {
    void operator()(GstCaps* p) const {
        if (p) gst_caps_unref(p);
    }
};
struct GstSampleUnref {
    void operator()(GstSample* p) const {
        if (p) gst_sample_unref(p);
    }
};
struct GstMessageUnref {
    void operator()(GstMessage* p) const {
        if (p) gst_message_unref(p);
    }
};
struct GstBufferUnref {
    void operator()(GstBuffer* p) const {
        if (p) gst_buffer_unref(p);
    }
};
struct GErrorFree {
    void operator()(GError* p) const {
        if (p) g_error_free(p);
    }
};
struct GFree {
    void operator()(gpointer p) const { g_free(p); }
};

// Any GstObject subclass (elements, pads, buses, devices, monitors).
template <typename T>
class GstRef {
public:
    GstRef() = default;
    static GstRef adopt(T* p) {
        GstRef r;
        if (p) {
            // A floating reference becomes ours; a normal one is taken over.
            if (g_object_is_floating(p)) gst_object_ref_sink(p);
        }
        r.ptr_.reset(p);
        return r;
    }
    static GstRef ref(T* p) {
        GstRef r;
        if (p) r.ptr_.reset(static_cast<T*>(gst_object_ref(p)));
        return r;
    }
    T* get() const { return ptr_.get(); }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { ptr_.reset(); }
    T* release() { return ptr_.release(); }

private:
    std::unique_ptr<T, GstObjectUnref> ptr_;
};

using ElementRef = GstRef<GstElement>;
using PadRef = GstRef<GstPad>;
using BusRef = GstRef<GstBus>;
using CapsPtr = std::unique_ptr<GstCaps, GstCapsUnref>;
using SamplePtr = std::unique_ptr<GstSample, GstSampleUnref>;
using MessagePtr = std::unique_ptr<GstMessage, GstMessageUnref>;
using BufferPtr = std::unique_ptr<GstBuffer, GstBufferUnref>;
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using GCharPtr = std::unique_ptr<gchar, GFree>;

// gst_init once for the process; every entry point of the capture library
// calls it so that callers need not know about GStreamer.
void EnsureGstInit();

// gst_element_factory_make with a checked, owned result (empty when the
// element is not installed).
ElementRef MakeElement(const char* factory, const char* name);

}  // namespace mirla::capture
