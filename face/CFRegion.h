#pragma once
// The face record: where the face square is in the 320 x 240 frame. The
// main window owns the record that the effects read; the face step owns a
// second one for the tracker. Plain value, copied freely.
#include <array>

#include "face/CMCRegion.h"
#include "face/FD.h"

class CFRegion {
public:
    static constexpr int kChannels = CMCRegion::kChannels;

    // Takes a finder cluster: the square of its size centred on its centre.
    void SetFromRegion(const CMCRegion& region) {
        position = FD::CPoint(region.centre.x - region.size / 2,
                              region.centre.y - region.size / 2);
        size = region.size;
        votes = region.votes;
    }

    FD::CPoint position;                // top-left corner
    int size = 0;                       // side of the square
    std::array<int, kChannels> votes{}; // carried from the finder, read by nobody
};
