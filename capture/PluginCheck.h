#pragma once
// The GStreamer elements the program cannot work without, checked once at
// start so that a missing plugin package is named instead of surfacing as a
// mysterious "capture device" error later. Any thread, after or without
// gst_init (it is done here when needed).
#include <string>
#include <vector>

namespace mirla::capture {

struct MissingElement {
    std::string element;  // factory name, e.g. "videoflip"
    std::string package;  // the Debian package that ships it
};

// The elements of the capture path, plus `extra` factory names (for the
// parts that add their own, e.g. the recording branch).
std::vector<MissingElement> MissingCaptureElements(const std::vector<std::string>& extra = {});

// One line for the user naming every missing element and its package;
// empty when nothing is missing.
std::string DescribeMissingElements(const std::vector<MissingElement>& missing);

}  // namespace mirla::capture
