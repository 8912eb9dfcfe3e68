#pragma once
// The window sizes of the face finder. The model is trained on a 24 x 24
// window; the finder looks at 18 sizes growing by 1.25, and the model's
// per-scale tables and the search must use exactly the same numbers, so both
// take them from here.

namespace FaceScales {

inline constexpr int kBaseSize = 24;   // side of the window the model was trained on
inline constexpr int kScaleCount = 18; // scale indices run 1..kScaleCount

// Rounds a non-negative value to the nearest integer, halves going up:
// t = v truncated; v - t >= 0.5 gives t + 1. Values outside the int range
// (or NaN) are pinned so that the conversion stays defined.
int Nearest(float v);

// Window side n(i), scale factor s(i) = n(i) / 24 and whole offset
// o(i) = trunc(s(i)) + 1, for scale index i in 1..18. Indices outside that
// range give 0 so that a caller's mistake cannot index past a table.
int WindowSize(int scale);
float ScaleFactor(int scale);
int Offset(int scale);

}  // namespace FaceScales
