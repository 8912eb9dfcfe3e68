/*
 * Holds every built-in effect picture: face pictures, full-frame layer pictures and the frames of
 * each animation, each kept at full size and as a thumbnail with a loaded flag. The constructor
 * allocates every picture once at its final size and LoadEffectPictures decodes the files into
 * that storage, so references returned by the accessors stay valid. For animations it also keeps a
 * row-flipped byte copy of each full frame, reached through AnimationFrames as an array of
 * pointers. An index out of range gives an empty picture, false, or an array of null pointers.
 */
#include "effects/EffectCatalogue.h"

#include <cstring>

#include "core/FrameRoutines.h"
#include "core/FrameSizes.h"
#include "effects/PictureLoading.h"

namespace mirla {
namespace {

// The position of a name is the face index used by FacePicturePath and the accessors; the same
// holds for the layer and animation tables below.
constexpr const char* kFaceFiles[kFacePictureCount] = {
    "fireball.png",        "hat.png",          "border_flower.png",
    "border_headache.png", "crown.png",        "border_mountain.png",
    "border_music.png",    "idol.png",         "border_smallpepole.png",
    "border_spire.png",    "mouse.png",        "border_Yankees.png"};

constexpr const char* kLayerFiles[kLayerCount] = {
    "bowbow.png",  "neon_glow.png", "moon.png",      "Love.png",   "tv.png",
    "light02.png", "light01.png",   "sunflower.png", "monkey.png", "lion.png"};

constexpr const char* kAnimationNames[kAnimationCount] = {"Fire", "Lighting"};

// Empty picture returned for bad indexes; its width and height are 0.
const Bitmap32 kNoPicture;

bool InRange(int i, int count) { return i >= 0 && i < count; }

}  // namespace

EffectCatalogue::EffectCatalogue() {
    for (Pair& p : faces_) {
        // Face pictures are square, 240 x 240 with 60 x 60 thumbnails, unlike the frame-sized
        // layers and animations.
        p.full.allocate(240, 240);
        p.thumb.allocate(60, 60);
    }
    for (Pair& p : layers_) {
        p.full.allocate(kFrameWidth, kFrameHeight);
        p.thumb.allocate(kThumbWidth, kThumbHeight);
    }
    for (std::size_t a = 0; a < animations_.size(); ++a) {
        for (std::size_t k = 0; k < animations_[a].size(); ++k) {
            animations_[a][k].full.allocate(kFrameWidth, kFrameHeight);
            animations_[a][k].thumb.allocate(kThumbWidth, kThumbHeight);
            // Animation a, picture k uses flipped_ entry a * kAnimationPictureCount + k.
            std::vector<std::uint8_t>& bytes = flipped_[a * kAnimationPictureCount + k];
            bytes.assign(kFrameBytes, 0);
            // The pointer stays valid because the vector is never resized after this; loading only
            // copies into it.
            frameArrays_[a][k] = bytes.data();
        }
    }
    // The extra last row of null pointers is what AnimationFrames returns for an animation index
    // out of range.
    frameArrays_[kAnimationCount].fill(nullptr);
}

void EffectCatalogue::LoadEffectPictures(const QString& programFolder,
                                         const QString& userEffectsFolder) {
    LoadFacePictures(programFolder);
    LoadLayerPictures(programFolder);
    // Called between the layer pictures and the animations, in this order on each load.
    user_.LoadAtStart(userEffectsFolder);
    LoadAnimations(programFolder);
}

QString EffectCatalogue::FacePicturePath(const QString& programFolder, int index) {
    if (!InRange(index, kFacePictureCount)) return {};
    return programFolder + QStringLiteral("/img/funny pictures/for face/") +
           QString::fromLatin1(kFaceFiles[index]);
}

QString EffectCatalogue::LayerPicturePath(const QString& programFolder, int index) {
    if (!InRange(index, kLayerCount)) return {};
    return programFolder + QStringLiteral("/img/funny pictures/for layer/") +
           QString::fromLatin1(kLayerFiles[index]);
}

QString EffectCatalogue::AnimationPicturePath(const QString& programFolder, int animation,
                                              int picture) {
    if (!InRange(animation, kAnimationCount) || !InRange(picture, kAnimationPictureCount)) {
        return {};
    }
    const QString name = QString::fromLatin1(kAnimationNames[animation]);
    // Pictures are numbered from 1: Fire_0001.png to Fire_0011.png.
    return programFolder + QStringLiteral("/img/funny pictures/for IP/") + name +
           QLatin1Char('/') + name + QStringLiteral("_00%1.png").arg(picture + 1, 2, 10,
                                                                     QLatin1Char('0'));
}

void EffectCatalogue::LoadFacePictures(const QString& programFolder) {
    for (int k = 0; k < kFacePictureCount; ++k) {
        Pair& p = faces_[static_cast<std::size_t>(k)];
        Bitmap32 decoded;
        // loaded records only whether decoding succeeded; the picture is rendered into both sizes
        // either way.
        p.loaded = DecodePicture(FacePicturePath(programFolder, k), decoded);
        RenderStretched(decoded, 240, 240, 240, 240, p.full);
        RenderStretched(decoded, 60, 60, 60, 60, p.thumb);
        // The outline is drawn over what was rendered, in both the full picture and the thumbnail.
        if (!p.loaded) {
            // A red square shows the user which picture is missing, in the list and on the face.
            DrawMissingOutline(p.full);
            DrawMissingOutline(p.thumb);
        }
    }
}

void EffectCatalogue::LoadLayerPictures(const QString& programFolder) {
    for (int k = 0; k < kLayerCount; ++k) {
        Pair& p = layers_[static_cast<std::size_t>(k)];
        Bitmap32 decoded;
        p.loaded = DecodePicture(LayerPicturePath(programFolder, k), decoded);
        RenderStretched(decoded, kThumbWidth, kThumbHeight, kThumbWidth, kThumbHeight, p.thumb);
        RenderStretched(decoded, kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight, p.full);
        if (!p.loaded) {
            const QString text = QStringLiteral("Image not found");
            DrawMissingText(p.thumb, text, 6.0, 40, 23);
            DrawMissingText(p.full, text, 16.0, 160, 110);
        }
    }
}

void EffectCatalogue::LoadAnimations(const QString& programFolder) {
    for (int a = 0; a < kAnimationCount; ++a) {
        for (int k = 0; k < kAnimationPictureCount; ++k) {
            Pair& p = animations_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
            Bitmap32 decoded;
            // A picture that does not load stays clear: the animation shows
            // nothing for it and goes on with the others.
            p.loaded = DecodePicture(AnimationPicturePath(programFolder, a, k), decoded);
            RenderStretched(decoded, kThumbWidth, kThumbHeight, kThumbWidth, kThumbHeight,
                            p.thumb);
            RenderStretched(decoded, kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight,
                            p.full);
            std::vector<std::uint8_t>& bytes =
                flipped_[static_cast<std::size_t>(a * kAnimationPictureCount + k)];
            // The buffer is kFrameBytes long, the size of a full frame, so the whole frame is
            // copied before its rows are reversed; the frame arrays therefore hold each picture
            // bottom row first.
            p.full.getBits(bytes.data(), bytes.size());
            FlipRows(bytes.data(), kFrameWidth, kFrameHeight, 4);
        }
    }
}

const Bitmap32& EffectCatalogue::FacePicture(int index) const {
    return InRange(index, kFacePictureCount) ? faces_[static_cast<std::size_t>(index)].full
                                             : kNoPicture;
}

const Bitmap32& EffectCatalogue::FaceThumbSource(int index) const {
    return InRange(index, kFacePictureCount) ? faces_[static_cast<std::size_t>(index)].thumb
                                             : kNoPicture;
}

const Bitmap32& EffectCatalogue::LayerPicture(int index) const {
    return InRange(index, kLayerCount) ? layers_[static_cast<std::size_t>(index)].full
                                       : kNoPicture;
}

const Bitmap32& EffectCatalogue::LayerThumbSource(int index) const {
    return InRange(index, kLayerCount) ? layers_[static_cast<std::size_t>(index)].thumb
                                       : kNoPicture;
}

const Bitmap32& EffectCatalogue::AnimationPicture(int animation, int picture) const {
    if (!InRange(animation, kAnimationCount) || !InRange(picture, kAnimationPictureCount)) {
        return kNoPicture;
    }
    return animations_[static_cast<std::size_t>(animation)][static_cast<std::size_t>(picture)].full;
}

const Bitmap32& EffectCatalogue::AnimationThumb(int animation, int picture) const {
    if (!InRange(animation, kAnimationCount) || !InRange(picture, kAnimationPictureCount)) {
        return kNoPicture;
    }
    return animations_[static_cast<std::size_t>(animation)][static_cast<std::size_t>(picture)]
        .thumb;
}

const std::array<const std::uint8_t*, kAnimationPictureCount>& EffectCatalogue::AnimationFrames(
    int animation) const {
    // An animation index out of range selects the null row, so callers get null pointers rather
    // than a reference outside the array.
    return frameArrays_[static_cast<std::size_t>(
        InRange(animation, kAnimationCount) ? animation : kAnimationCount)];
}

bool EffectCatalogue::FaceLoaded(int index) const {
    return InRange(index, kFacePictureCount) && faces_[static_cast<std::size_t>(index)].loaded;
}

bool EffectCatalogue::LayerLoaded(int index) const {
    return InRange(index, kLayerCount) && layers_[static_cast<std::size_t>(index)].loaded;
}

bool EffectCatalogue::AnimationLoaded(int animation, int picture) const {
    // All three checks must pass; a bad animation or picture index reads as not loaded.
    return InRange(animation, kAnimationCount) && InRange(picture, kAnimationPictureCount) &&
           animations_[static_cast<std::size_t>(animation)][static_cast<std::size_t>(picture)]
               .loaded;
}

}  // namespace mirla
