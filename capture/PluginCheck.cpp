/*
 * Finds which required GStreamer element factories are absent from the registry and phrases the
 * result for the user. Where the table below knows it, the package that ships each element is
 * named. MissingCaptureElements checks a fixed list plus any names the caller adds.
 * DescribeMissingElements turns that result into one sentence.
 */
#include "capture/PluginCheck.h"

#include <map>

#include "capture/GstPtr.h"

namespace mirla::capture {

namespace {

const std::map<std::string, std::string>& Packages() {
    // Built once on first use. A name not in the table is reported with an empty package.
    static const std::map<std::string, std::string> packages = {
        {"tee", "libgstreamer1.0-0"},
        {"queue", "libgstreamer1.0-0"},
        {"capsfilter", "libgstreamer1.0-0"},
        {"fakesink", "libgstreamer1.0-0"},
        {"filesrc", "libgstreamer1.0-0"},
        {"appsrc", "gstreamer1.0-plugins-base"},
        {"appsink", "gstreamer1.0-plugins-base"},
        {"videoconvert", "gstreamer1.0-plugins-base"},
        {"decodebin", "gstreamer1.0-plugins-base"},
        {"audioconvert", "gstreamer1.0-plugins-base"},
        {"audioresample", "gstreamer1.0-plugins-base"},
        {"audiotestsrc", "gstreamer1.0-plugins-base"},
        {"videoflip", "gstreamer1.0-plugins-good"},
        {"jpegdec", "gstreamer1.0-plugins-good"},
        {"v4l2src", "gstreamer1.0-plugins-good"},
        {"asfmux", "gstreamer1.0-plugins-bad"},
        {"asfdemux", "gstreamer1.0-plugins-ugly"},
        {"avenc_wmv2", "gstreamer1.0-libav"},
        {"avenc_wmav2", "gstreamer1.0-libav"},
        {"avdec_wmv2", "gstreamer1.0-libav"},
    };
    return packages;
}

}  // namespace

std::vector<MissingElement> MissingCaptureElements(const std::vector<std::string>& extra) {
    EnsureGstInit();
    std::vector<std::string> wanted = {"tee",       "queue",        "capsfilter",    "fakesink",
                                       "filesrc",   "appsrc",       "appsink",       "videoconvert",
                                       "decodebin", "audioconvert", "audioresample", "videoflip",
                                       "jpegdec",   "v4l2src"};
    // Extras are appended as given, so a repeated name that is missing is reported twice.
    wanted.insert(wanted.end(), extra.begin(), extra.end());
    std::vector<MissingElement> missing;
    for (const std::string& name : wanted) {
        GstElementFactory* factory = gst_element_factory_find(name.c_str());
        if (factory) {
            // The lookup returns a reference that is dropped straight away; only its presence
            // counts.
            gst_object_unref(factory);
            continue;
        }
        const auto it = Packages().find(name);
        missing.push_back({name, it == Packages().end() ? std::string() : it->second});
    }
    return missing;
}

std::string DescribeMissingElements(const std::vector<MissingElement>& missing) {
    if (missing.empty()) return {};
    std::string text = "Missing GStreamer elements: ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += ", ";
        text += missing[i].element;
        // For example, a missing jpegdec adds "jpegdec (package gstreamer1.0-plugins-good)".
        if (!missing[i].package.empty()) text += " (package " + missing[i].package + ")";
    }
    text += ". Please install them and start again.";
    return text;
}

}  // namespace mirla::capture
