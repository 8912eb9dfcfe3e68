#pragma once
// Planar 8-bit pictures of the image library: `planes` planes of width x
// height bytes, one after another, top row first in each. The main window
// owns two of them for its whole life (the face detection picture, planes
// blue/green/red, and the default still picture, planes red/green/blue);
// they are allocated once and only read or overwritten afterwards.
// Main thread only (no internal locking).
//
// The image library itself stays inside PlanarPicture.cpp: its header is
// very large and nothing else needs it.
#include <cstdint>
#include <memory>
#include <string>

namespace mirla::capture {

class PlanarPicture {
public:
    PlanarPicture();
    PlanarPicture(int width, int height, int planes);  // zero-filled
    ~PlanarPicture();
    PlanarPicture(PlanarPicture&&) noexcept;
    PlanarPicture& operator=(PlanarPicture&&) noexcept;
    PlanarPicture(const PlanarPicture&) = delete;
    PlanarPicture& operator=(const PlanarPicture&) = delete;

    void allocate(int width, int height, int planes);  // zero-filled

    int width() const;
    int height() const;
    int planes() const;
    bool empty() const;
    std::uint8_t* data();
    const std::uint8_t* data() const;
    std::uint8_t* plane(int c);
    const std::uint8_t* plane(int c) const;

    // Replaces the picture with a PNG file at its own size, three planes
    // red, green, blue (a grey file gives three equal planes; alpha is
    // dropped). False, picture unchanged, when the file cannot be read.
    bool loadPng(const std::string& path);

    // Linear resampling to a new size, in place (load time only).
    void resize(int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Loads the default still picture: always leaves a 320 x 240 picture with
// planes red, green, blue. A file of another size is resized; a missing or
// unreadable file gives a plain mid-grey picture. True when the file was read.
bool LoadStillPicture(const std::string& path, PlanarPicture& still);

// The planar copy for face detection: from a 320 x 240 frame-layout buffer
// (blue, green, red, 255) byte 0 goes to plane 0, byte 1 to plane 1, byte 2
// to plane 2; the fourth byte is dropped. `planar` must be 320 x 240 x 3.
void CopyFrameToPlanar(const std::uint8_t* frame, PlanarPicture& planar);

// The fill from the default still picture (planes red, green, blue) into a
// 320 x 240 frame-layout buffer: plane 2, plane 1, plane 0, 255 per pixel.
// A picture that is not 320 x 240 x 3 leaves the frame untouched and gives
// false, so the 307200-byte frame buffer is never overrun.
bool FillFrameFromStill(const PlanarPicture& still, std::uint8_t* frame);

}  // namespace mirla::capture
