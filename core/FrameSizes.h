#pragma once
// The two picture sizes the whole program works with.
#include <cstddef>

namespace mirla {

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 240;
inline constexpr int kThumbWidth = 80;
inline constexpr int kThumbHeight = 60;
inline constexpr std::size_t kFrameBytes = 320 * 240 * 4;     // frame layout
inline constexpr std::size_t kThumbBytes = 80 * 60 * 4;       // frame layout
inline constexpr std::size_t kRawFrameBytes = 320 * 240 * 3;  // packed 24-bit

}  // namespace mirla
