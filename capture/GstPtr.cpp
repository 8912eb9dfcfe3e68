/*
 * Runs gst_init at most once per process, skipping it when already initialised, and builds owned
 * elements only after that.
 */
#include "capture/GstPtr.h"

#include <mutex>

namespace mirla::capture {

void EnsureGstInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    });
}

ElementRef MakeElement(const char* factory, const char* name) {
    EnsureGstInit();
    return ElementRef::adopt(gst_element_factory_make(factory, name));
}

}  // namespace mirla::capture
