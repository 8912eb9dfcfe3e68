#pragma once
// The frame grabber at the end of the capture graph's preview branch, and
// the conversion of its newest frame into the 320 x 240 frame buffer.
//
// The grabber's element converts the camera stream to packed 24-bit BGR with
// the rows stored bottom row first, and its sink keeps the newest sample.
// The frame tick polls it (GetNewestFrame); no program code runs on the
// pipeline's streaming threads, and the program's buffers are touched only
// by the main thread.
//
// Process-wide module state; every function runs on the main thread. The
// module owns its copy of the newest sample (reallocated only when the
// sample size changes) and its references to the grabber element.
#include <cstddef>
#include <cstdint>

#include "capture/GstPtr.h"

namespace mirla::FrameGrabber {

// Creates the grabber element and adds it to `graph` as "Sample Grabber".
int CreateFrameGrabber(GstElement* graph);
// Accept packed 24-bit BGR only, rows bottom-up; keep the newest sample.
int ConfigureFrameGrabber();
// Reads width, height and bytes per pixel of the negotiated format. A live
// camera negotiates when it starts, so before that the values stay 0 and
// the first polled frame fills them in. kErrNotFound when the grabber's
// input is not linked.
int ReadGrabbedFormat();

// The newest frame, copied into the module's buffer, or null (no grabber,
// no sample yet, a stopped graph, a failed copy). The grabbed format is
// updated from the frame's own format.
const std::uint8_t* GetNewestFrame();

int GetGrabbedWidth();
int GetGrabbedHeight();
int GetGrabbedBytesPerPixel();
// Bytes of the newest frame, and how often the buffer had to be
// (re)allocated since the grabber was created.
std::size_t GetFrameBufferSize();
int GetFrameBufferAllocations();
// The newest frame's pipeline timestamp in nanoseconds (-1 when unknown):
// lets a caller tell a new frame from one it has already seen.
std::int64_t GetNewestFrameTime();

void ReleaseFrameGrabber();

// 640 x 480 and 320 x 240 frames in the grabbed layout become the 320 x 240
// frame buffer (blue, green, red, 255, top row first); any other grabbed size
// writes nothing and gives false.
bool ConvertGrabbedFrame(const std::uint8_t* newestFrame, std::uint8_t* frameBuffer);
// The same for a frame of the given size (the grabbed size is not consulted).
bool ConvertFrame(const std::uint8_t* frame, int width, int height, std::uint8_t* frameBuffer);

// Box-average scaling by the whole factor f = srcWidth / dstWidth from
// packed 24-bit bottom-up rows to the frame layout, top row first: each
// output byte is the truncated mean of an f x f block; the fourth byte is
// 255.
void ScaleToFrameBuffer(const std::uint8_t* src, std::uint8_t* dst, int srcWidth, int srcHeight,
                        int dstWidth, int dstHeight);

// The grabber's element in the graph (not counted), for tools that measure
// it; null without a grabber.
GstElement* GrabberElement();

}  // namespace mirla::FrameGrabber
