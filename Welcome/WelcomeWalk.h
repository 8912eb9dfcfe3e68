#pragma once
// The walking figure's state: position, frame and direction, advanced once
// per timer tick. Plain data owned by the welcome window; main thread only.
namespace mirla::welcome {

inline constexpr int kFrameCount = 9;   // pictures 144 to 152
inline constexpr int kFigureTop = 25;   // the frames stand at y = 25
inline constexpr int kTurnMargin = 50;  // turn once x passes background width - 50
inline constexpr int kStep = 3;         // pixels per tick
inline constexpr int kTickMs = 200;

struct WelcomeWalk {
    int x = 0;
    int frame = 0;
    bool walkingLeft = false;

    // One tick: next frame (after 8 comes 0), turn at the ends, move three
    // pixels. The turn is decided before the move, so the figure overshoots
    // by one step on either side (0..210 and back to -3 on a 258-pixel
    // background).
    void tick(int backgroundWidth) {
        frame = (frame + 1) % kFrameCount;
        if (x > backgroundWidth - kTurnMargin) {
            walkingLeft = true;
        } else if (x < 0) {
            walkingLeft = false;
        }
        x += walkingLeft ? -kStep : kStep;
    }
};

}  // namespace mirla::welcome
