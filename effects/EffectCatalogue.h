#pragma once
// Every effect picture of the program, prepared once at its display sizes so
// that a frame tick only blends, copies and runs kernels:
//   - 12 face pictures: a 240 x 240 effect picture and a 60 x 60 thumbnail
//     source (a red outline when the file does not decode);
//   - 10 background layers: 320 x 240 and 80 x 60 ("Image not found" in red
//     when the file does not decode);
//   - the Firework and Lighting animations, 11 pictures each: 320 x 240,
//     80 x 60, and the 320 x 240 bytes with the rows flipped for the
//     recording filter (empty pictures when a file does not load);
//   - the user-defined effects (UserEffectLibrary).
// All pictures are premultiplied 32-bit. The catalogue owns them, and the
// main window owns the catalogue from construction to destruction. It is
// loaded and changed on the main thread; the frame tick only reads it.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Bitmap32.h"
#include "effects/UserEffectLibrary.h"
#include "effects/kernels/EffectRules.h"

namespace mirla {

class EffectCatalogue {
public:
    // Animation numbers: Firework is image effect 8, Lighting 9.
    static constexpr int kFirework = 0;
    static constexpr int kLighting = 1;

    // Allocates the fixed pictures (all transparent until loaded).
    EffectCatalogue();

    // Loads everything in the program's order: face pictures, layers, user
    // pictures, animations. programFolder holds img/; userEffectsFolder is
    // the "user effects" folder of the user's data folder.
    void LoadEffectPictures(const QString& programFolder, const QString& userEffectsFolder);
    void LoadFacePictures(const QString& programFolder);
    void LoadLayerPictures(const QString& programFolder);
    void LoadAnimations(const QString& programFolder);

    // Paths of the built-in pictures below the program folder.
    static QString FacePicturePath(const QString& programFolder, int index);
    static QString LayerPicturePath(const QString& programFolder, int index);
    static QString AnimationPicturePath(const QString& programFolder, int animation, int picture);

    // Pictures by category and index; an empty picture for an index out of range.
    const Bitmap32& FacePicture(int index) const;       // 240 x 240
    const Bitmap32& FaceThumbSource(int index) const;   // 60 x 60
    const Bitmap32& LayerPicture(int index) const;      // 320 x 240
    const Bitmap32& LayerThumbSource(int index) const;  // 80 x 60
    const Bitmap32& AnimationPicture(int animation, int picture) const;  // 320 x 240
    const Bitmap32& AnimationThumb(int animation, int picture) const;    // 80 x 60
    // The 11 bottom-up 320 x 240 x 4 byte pictures of an animation, for the
    // recording filter (null pointers for an unknown animation).
    const std::array<const std::uint8_t*, kAnimationPictureCount>& AnimationFrames(
        int animation) const;

    // Whether the file of a built-in picture decoded (for status and tests).
    bool FaceLoaded(int index) const;
    bool LayerLoaded(int index) const;
    bool AnimationLoaded(int animation, int picture) const;

    UserEffectLibrary& userEffects() { return user_; }
    const UserEffectLibrary& userEffects() const { return user_; }

private:
    struct Pair {
        Bitmap32 full;
        Bitmap32 thumb;
        bool loaded = false;
    };
    std::array<Pair, kFacePictureCount> faces_;
    std::array<Pair, kLayerCount> layers_;
    std::array<std::array<Pair, kAnimationPictureCount>, kAnimationCount> animations_;
    std::array<std::vector<std::uint8_t>, kAnimationCount * kAnimationPictureCount> flipped_;
    std::array<std::array<const std::uint8_t*, kAnimationPictureCount>, kAnimationCount + 1>
        frameArrays_{};
    UserEffectLibrary user_;
};

}  // namespace mirla
