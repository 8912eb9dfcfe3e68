#pragma once
// Choosing the camera's format: 320 x 240 when the camera offers that size
// in any format, otherwise the camera's own size. Raw formats are preferred
// over compressed ones at the chosen size. Plain functions on caps; no
// thread restrictions.
#include <string>

#include "capture/GstPtr.h"

namespace mirla::capture {

struct FormatChoice {
    CapsPtr filter;       // what the camera is asked for
    std::string decoder;  // element factory that decodes it, empty for raw video
};

// kOk and the choice, or kErrNoInterface when the camera offers no format
// the program can show (no raw video, no JPEG).
int ChooseCaptureFormat(const GstCaps* cameraCaps, FormatChoice* choice);

// Adds the choice behind `source` inside `bin` and exposes the result as
// the bin's "src" pad.
int ApplyCaptureFormat(GstElement* bin, GstElement* source, FormatChoice choice);

}  // namespace mirla::capture
