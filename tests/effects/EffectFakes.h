/*
 * FakeView keeps the last value given to each setter and counts list shows. FakeSink appends one
 * readable text line per call, so a test can compare the whole sequence as a QStringList, and it
 * copies the picture bytes it is handed. EnglishText supplies label texts by id, so expected
 * labels can be written as plain English strings.
 */
#pragma once
// Fakes of the window side and of the recording side, recording what the
// effect engine asked of them.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "effects/EffectSelectionView.h"
#include "effects/RecordingEffectSink.h"

struct FakeView : mirla::EffectSelectionView {
    int sliderPosition = 0;
    bool sliderShown = true;
    bool percentageShown = true;
    QString label;
    QString levelLabel;
    int listCategory = -1;
    int listItems = -1;
    bool userButtons = false;
    // Counts ShowEffectList calls, so a test can tell whether the list was drawn again at all.
    int listShows = 0;

    void ShowEffectList(int category, int itemCount, bool userButtonsVisible) override {
        listCategory = category;
        listItems = itemCount;
        userButtons = userButtonsVisible;
        ++listShows;
    }
    void SetSliderPosition(int position) override { sliderPosition = position; }
    void SetSliderShown(bool s, bool p) override {
        sliderShown = s;
        percentageShown = p;
    }
    void SetSliderLabel(const QString& text) override { label = text; }
    void DrawLevelLabel(const QString& text) override { levelLabel = text; }
};

struct FakeSink : mirla::RecordingEffectSink {
    bool recording = false;
    QStringList sent;  // one line per command
    std::vector<std::uint8_t> lastOverlay;
    std::vector<std::uint8_t> lastFace;
    const std::uint8_t* const* lastFrames = nullptr;

    bool IsRecording() const override { return recording; }
    void SetOverlayPicture(const std::uint8_t* picture, int strength) override {
        // Copies a full 320 x 240 frame of four-byte pixels, so the picture handed in must be at
        // least that big; tests then read it at 1280 bytes per row.
        lastOverlay.assign(picture, picture + 320 * 240 * 4);
        sent << QStringLiteral("overlay %1").arg(strength);
    }
    void SetImageEffect(int effect, int strength) override {
        sent << QStringLiteral("image %1 %2").arg(effect).arg(strength);
    }
    void SetFaceOverlay(const std::uint8_t* picture, int strength, int w, int h, int left,
                        int top) override {
        // Copies w * h four-byte pixels, widened to size_t before multiplying.
        lastFace.assign(picture, picture + static_cast<std::size_t>(w) * h * 4);
        sent << QStringLiteral("face %1 %2x%3 at %4,%5").arg(strength).arg(w).arg(h).arg(left).arg(top);
    }
    void SetEffectValue(int kind, int value) override {
        sent << QStringLiteral("value %1 %2").arg(kind).arg(value);
    }
    void SetAnimationFrames(const std::uint8_t* const* frames, int index) override {
        // Keeps only the pointer, so tests compare it with the catalogue's frame table rather than
        // comparing the frame contents.
        lastFrames = frames;
        sent << QStringLiteral("frames %1").arg(index);
    }
};

// The English texts the selection shows.
inline QString EnglishText(int id) {
    switch (id) {
        case 249: return QStringLiteral("Transparency");
        case 250: return QStringLiteral("Tint");
        case 251: return QStringLiteral("Contrast");
        case 252: return QStringLiteral("Brightness");
        case 253: return QStringLiteral("Mirror");
        case 254: return QStringLiteral("Mosaic");
        case 255: return QStringLiteral("Color");
        case 256: return QStringLiteral("Kaleidoscope");
        case 257: return QStringLiteral("Firework");
        case 258: return QStringLiteral("Lighting");
        // Any other id comes back as "?" and the number, so an unexpected id shows up plainly in a
        // failing label comparison.
        default: return QStringLiteral("?%1").arg(id);
    }
}
