#pragma once
// The image library with the options this program uses: no display of its
// own, PNG through libpng, no messages on the console. Marked as a system
// header so the library's own style (C casts in its option macros) does not
// trip our warning set.
#pragma GCC system_header
#define cimg_display 0
#define cimg_use_png 1
#define cimg_verbosity 0
#include <CImg.h>
