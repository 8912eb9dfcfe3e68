/*
 * Implements the planar picture over the image library's CImg type, kept behind an Impl pointer,
 * plus conversions to and from the four-byte frame layout. LoadStillPicture always leaves a usable
 * picture, grey when the PNG cannot be read. CopyFrameToPlanar and FillFrameFromStill move pixels
 * between the interleaved frame and separate planes. Both refuse any picture that is not
 * frame-sized with at least three planes.
 */
#include "capture/PlanarPicture.h"

#include <algorithm>
#include <cstring>

#include "capture/CImgInclude.h"
#include "core/FrameSizes.h"

namespace mirla::capture {

struct PlanarPicture::Impl {
    cimg_library::CImg<unsigned char> img;
};

PlanarPicture::PlanarPicture() : impl_(std::make_unique<Impl>()) {}
PlanarPicture::PlanarPicture(int width, int height, int planes) : PlanarPicture() {
    allocate(width, height, planes);
}
PlanarPicture::~PlanarPicture() = default;
PlanarPicture::PlanarPicture(PlanarPicture&&) noexcept = default;
PlanarPicture& PlanarPicture::operator=(PlanarPicture&&) noexcept = default;

void PlanarPicture::allocate(int width, int height, int planes) {
    // Negative sizes are clamped to zero; depth is fixed at 1 and every byte is set to 0.
    impl_->img.assign(static_cast<unsigned>(std::max(width, 0)),
                      static_cast<unsigned>(std::max(height, 0)), 1,
                      static_cast<unsigned>(std::max(planes, 0)), 0);
}

int PlanarPicture::width() const { return impl_->img.width(); }
int PlanarPicture::height() const { return impl_->img.height(); }
int PlanarPicture::planes() const { return impl_->img.spectrum(); }
bool PlanarPicture::empty() const { return impl_->img.is_empty(); }
std::uint8_t* PlanarPicture::data() { return impl_->img.data(); }
const std::uint8_t* PlanarPicture::data() const { return impl_->img.data(); }
std::uint8_t* PlanarPicture::plane(int c) {
    // Plane c starts width x height bytes after plane c - 1.
    return impl_->img.data(0, 0, 0, static_cast<unsigned>(c));
}
const std::uint8_t* PlanarPicture::plane(int c) const {
    return impl_->img.data(0, 0, 0, static_cast<unsigned>(c));
}

bool PlanarPicture::loadPng(const std::string& path) {
    // In this mode the library reports failures only by throwing, and the throw is caught below.
    cimg_library::cimg::exception_mode(0);  // the library must not print or pop up anything
    cimg_library::CImg<unsigned char> loaded;
    try {
        loaded.load_png(path.c_str());
    } catch (const cimg_library::CImgException&) {
        return false;
    }
    if (loaded.is_empty()) return false;
    if (loaded.spectrum() == 1 || loaded.spectrum() == 2) {
        // Grey (with or without alpha): the grey plane stands for all three.
        loaded = loaded.get_channel(0).resize(-100, -100, -100, 3);
    } else if (loaded.spectrum() > 3) {
        // Keeps planes 0 to 2, dropping alpha.
        loaded.channels(0, 2);
    }
    // The swap happens only after every check, so a failed load leaves the old picture as it was.
    impl_->img.swap(loaded);
    return true;
}

void PlanarPicture::resize(int width, int height) {
    if (impl_->img.is_empty()) return;
    impl_->img.resize(width, height, -100, -100, 3);  // 3 = linear interpolation
}

bool LoadStillPicture(const std::string& path, PlanarPicture& still) {
    const bool read = still.loadPng(path);
    if (!read) {
        still.allocate(kFrameWidth, kFrameHeight, 3);
        // Every byte of all three planes is 128, giving mid grey.
        std::memset(still.data(), 128, static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 3);
        return false;
    }
    if (still.width() != kFrameWidth || still.height() != kFrameHeight) {
        still.resize(kFrameWidth, kFrameHeight);
    }
    return true;
}

void CopyFrameToPlanar(const std::uint8_t* frame, PlanarPicture& planar) {
    if (planar.width() != kFrameWidth || planar.height() != kFrameHeight || planar.planes() < 3) {
        return;
    }
    std::uint8_t* p0 = planar.plane(0);
    std::uint8_t* p1 = planar.plane(1);
    std::uint8_t* p2 = planar.plane(2);
    constexpr int kPixels = kFrameWidth * kFrameHeight;
    for (int i = 0; i < kPixels; ++i) {
        // Frame pixels are four bytes wide, so pixel i starts at byte 4i; pixel 2, for example,
        // reads bytes 8, 9 and 10.
        p0[i] = frame[i * 4 + 0];
        p1[i] = frame[i * 4 + 1];
        p2[i] = frame[i * 4 + 2];
    }
}

bool FillFrameFromStill(const PlanarPicture& still, std::uint8_t* frame) {
    if (still.width() != kFrameWidth || still.height() != kFrameHeight || still.planes() < 3) {
        return false;
    }
    const std::uint8_t* red = still.plane(0);
    const std::uint8_t* green = still.plane(1);
    const std::uint8_t* blue = still.plane(2);
    constexpr int kPixels = kFrameWidth * kFrameHeight;
    for (int i = 0; i < kPixels; ++i) {
        // The plane order is reversed: plane 2 goes to byte 0 and plane 0 to byte 2.
        frame[i * 4 + 0] = blue[i];
        frame[i * 4 + 1] = green[i];
        frame[i * 4 + 2] = red[i];
        frame[i * 4 + 3] = 255;
    }
    return true;
}

}  // namespace mirla::capture
