#pragma once
// One window that passed the face finder's cascade, or, after merging, one
// cluster of such windows. Plain value kept in the finder's detection store.
#include <array>

#include "face/FD.h"

class CMCRegion {
public:
    static constexpr int kChannels = 5;

    int size = 0;                       // side of the square in pixels
    std::array<int, kChannels> votes{}; // per channel: windows it accepted
    FD::CPoint topLeft;
    FD::CPoint bottomRight;
    float realSize = 0.0f;              // running average while clusters grow
    FD::CPoint centre;
    int count = 0;                      // detections in the cluster
};
