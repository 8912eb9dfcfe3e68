// faceconv: writes the face finder's model files (fea_M, num_M, thr_M) from
// a trained Haar cascade in OpenCV's XML format.
//   faceconv [--xml CASCADE.xml] [--out FOLDER]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "CascadeXml.h"
#include "ModelConverter.h"

namespace {

// Cascade read when no --xml is given; the output folder defaults to the current directory.
constexpr const char* kDefaultXml =
    "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";

// True only when the file opened and the text was written and flushed: a failed open leaves the
// stream failed, so the flushed stream converts to false.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::string xmlPath = kDefaultXml;
    std::string outFolder = ".";
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // Each option needs a following value; an unknown argument, or an option given last
        // without its value, prints usage and exits with 2.
        if (arg == "--xml" && k + 1 < argc) {
            xmlPath = argv[++k];
        } else if (arg == "--out" && k + 1 < argc) {
            outFolder = argv[++k];
        } else {
            std::fprintf(stderr, "usage: faceconv [--xml CASCADE.xml] [--out FOLDER]\n");
            return 2;
        }
    }
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "faceconv: cannot read %s\n", xmlPath.c_str());
        return 1;
    }
    std::stringstream xml;
    xml << in.rdbuf();
    std::string error;
    const auto cascade = faceconv::ParseCascade(xml.str(), error);
    // Conversion runs only on a parsed cascade, and either step leaves its message in error, so
    // both failures reach the same report below.
    const auto model = cascade ? faceconv::ConvertCascade(*cascade, error) : std::nullopt;
    if (!model) {
        std::fprintf(stderr, "faceconv: %s: %s\n", xmlPath.c_str(), error.c_str());
        return 1;
    }
    const std::string base = outFolder + "/";
    // The writes stop at the first failure, so files written before it are left in place.
    if (!WriteFile(base + "fea_M", model->features) || !WriteFile(base + "num_M", model->counts) ||
        !WriteFile(base + "thr_M", model->thresholds)) {
        std::fprintf(stderr, "faceconv: cannot write into %s\n", outFolder.c_str());
        return 1;
    }
    // Stumps are counted over all stages only for the summary line.
    std::size_t stumps = 0;
    for (const auto& stage : cascade->stages) stumps += stage.stumps.size();
    std::printf("faceconv: %zu stages, %zu stumps -> %s{fea_M,num_M,thr_M}\n",
                cascade->stages.size(), stumps, base.c_str());
    return 0;
}
