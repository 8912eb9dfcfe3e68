/*
 * Turns a grabbed frame of three bytes per pixel into the frame buffer's four-byte layout by
 * averaging square blocks of source pixels and flipping the rows. ConvertGrabbedFrame first checks
 * the grabber's reported pixel size and buffer size. ConvertFrame then accepts only two source
 * sizes. ScaleToFrameBuffer does the averaging.
 */
#include "capture/FrameGrabber.h"
#include "core/FrameSizes.h"

namespace mirla::FrameGrabber {

void ScaleToFrameBuffer(const std::uint8_t* src, std::uint8_t* dst, int srcWidth, int srcHeight,
                        int dstWidth, int dstHeight) {
    if (dstWidth <= 0 || dstHeight <= 0) return;
    // f is the integer shrink factor, taken from the widths alone. For example, a 640-wide source
    // into a 320-wide buffer gives f = 2, so each output pixel averages a 2 x 2 block; equal
    // widths give f = 1, a plain copy.
    const int f = srcWidth / dstWidth;
    // Rejects a source too short to hold dstHeight rows of f source rows each, so every read stays
    // inside the source.
    if (f < 1 || dstHeight * f > srcHeight) return;
    const unsigned area = static_cast<unsigned>(f * f);
    const std::size_t srcStride = static_cast<std::size_t>(srcWidth) * 3;
    for (int j = 0; j < dstHeight; ++j) {
        // Source rows run from the bottom of the picture; the frame buffer
        // is written top row first.
        const std::uint8_t* block = src + static_cast<std::size_t>(j) * f * srcStride;
        std::uint8_t* out = dst + static_cast<std::size_t>(dstHeight - 1 - j) * dstWidth * 4;
        for (int i = 0; i < dstWidth; ++i) {
            unsigned sum0 = 0;
            unsigned sum1 = 0;
            unsigned sum2 = 0;
            for (int r = 0; r < f; ++r) {
                const std::uint8_t* p = block + r * srcStride + static_cast<std::size_t>(i) * f * 3;
                for (int c = 0; c < f; ++c, p += 3) {
                    sum0 += p[0];
                    sum1 += p[1];
                    sum2 += p[2];
                }
            }
            // Integer division gives the mean rounded down. With f = 2 and values 10, 11, 12 and
            // 13, the sum 46 gives 11.
            out[0] = static_cast<std::uint8_t>(sum0 / area);
            out[1] = static_cast<std::uint8_t>(sum1 / area);
            out[2] = static_cast<std::uint8_t>(sum2 / area);
            // The fourth byte is always opaque.
            out[3] = 255;
            out += 4;
        }
    }
}

bool ConvertFrame(const std::uint8_t* frame, int width, int height, std::uint8_t* frameBuffer) {
    if (!frame || !frameBuffer) return false;
    if ((width == 640 && height == 480) || (width == kFrameWidth && height == kFrameHeight)) {
        ScaleToFrameBuffer(frame, frameBuffer, width, height, kFrameWidth, kFrameHeight);
        return true;
    }
    return false;
}

bool ConvertGrabbedFrame(const std::uint8_t* newestFrame, std::uint8_t* frameBuffer) {
    if (GetGrabbedBytesPerPixel() != 3) return false;
    // A frame shorter than its format says (a renegotiation mid-copy) must
    // not be read past its end.
    const std::size_t needed = static_cast<std::size_t>(GetGrabbedWidth()) * GetGrabbedHeight() * 3;
    if (GetFrameBufferSize() < needed) return false;
    return ConvertFrame(newestFrame, GetGrabbedWidth(), GetGrabbedHeight(), frameBuffer);
}

}  // namespace mirla::FrameGrabber
