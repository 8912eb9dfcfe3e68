#pragma once
// The virtual camera feed: the raw frame file "<drive root>/ProgramData/tempraw"
// (320 x 240, blue-green-red, top row first, no header, 230400 bytes) that the
// virtual camera reads. Owned by the main window, used on its thread only.
#include <array>
#include <cstdint>
#include <string>

#include "core/Bitmap32.h"
#include "core/FrameSizes.h"

namespace mirla {

class RawFrameFile {
public:
    RawFrameFile(std::string rawFramePath, std::string standbyPath);

    // True when the raw frame file can be created; the test file is removed
    // again, so the file does not exist until the first write.
    bool TestRawFrameFile() const;

    // Reads the display bitmap back into the frame buffer (307200 bytes), drops
    // the fourth byte of every pixel and replaces the raw frame file with the
    // result. A reader never sees a partial frame: the frame goes to a
    // temporary file in the same folder that is then renamed over the old one.
    // Errors are ignored (the next tick tries again). Allocates nothing.
    bool WriteRawFrame(const Bitmap32& display, std::uint8_t* frameBuffer);

    // Creates "ProgramData" under the drive root and puts the standby picture
    // in place of the raw frame file. Errors are ignored.
    void RestoreStandbyFrame() const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string tempPath_;
    std::string standbyPath_;
    std::array<std::uint8_t, kRawFrameBytes> raw_{};
};

}  // namespace mirla
