#pragma once
// Pictures with ground truth for faceeval: OTB-style sequences (img/*.jpg and
// groundtruth_rect.txt) scaled to 320 x 240, and still pictures with face
// boxes (dlib's imglab XML) or with no faces at all.
#include <cstdint>
#include <string>
#include <vector>

namespace faceeval {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // 0-based pixels of the picture as searched
};

double IoU(const Box& a, const Box& b);

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> planar;  // blue, green, red planes of width x height
    std::vector<Box> truth;
    const std::uint8_t* green() const { return planar.data() + static_cast<std::size_t>(width) * height; }
};

struct PictureSet {
    std::string name;
    bool sequence = false;  // frames in order, one face each
    std::vector<Picture> pictures;
};

// A sequence folder; every frame becomes 320 x 240 and its box is scaled with it.
bool LoadSequence(const std::string& folder, const std::string& name, PictureSet& out,
                  std::string& error);
// Still pictures from an imglab XML file (boxes) or, with an empty XML name,
// every picture of the folder with no faces; each picture is scaled by `scale`.
bool LoadStills(const std::string& folder, const std::string& xmlName, const std::string& name,
                double scale, PictureSet& out, std::string& error);

}  // namespace faceeval
