/*
 * Holds the fixed table of the main window's controls and gives read-only access to it:
 * MainControls returns the whole table as a span and FindMainControl looks up one entry by
 * identifier. Each entry carries the identifier, object name, kind and tooltip string id, and for
 * the normal and compact layouts a rectangle and four picture numbers. Controls that are absent
 * from a layout use kHidden for their rectangle, and controls without pictures use kNone.
 */
#include "app/MainLayout.h"

namespace mirla {
namespace {

using K = MainControlKind;
// A default QRect is zero-sized, which the layout rules treat as hidden.
constexpr QRect kHidden{};
// Four zero picture numbers, used for controls that are drawn without bitmaps in a layout.
constexpr std::array<int, 4> kNone{0, 0, 0, 0};

// clang-format off
constexpr MainControlSpec kControls[] = {
    {1027, "snapshot", K::Push, 271, {39, 31, 48, 38}, {159, 161, 160, 281}, {34, 105, 49, 29}, {210, 211, 212, 308}},
    {1028, "snapshots", K::Push, 276, {39, 69, 48, 39}, {162, 164, 163, 282}, kHidden, kNone},
    {1030, "record", K::Toggle, 287, {39, 108, 48, 39}, {165, 167, 166, 290}, kHidden, kNone},
    {1029, "settings", K::Push, 277, {39, 147, 48, 39}, {168, 171, 169, 289}, {92, 105, 49, 29}, {213, 214, 215, 309}},
    {1082, "help", K::Push, 285, {39, 186, 48, 39}, {310, 312, 313, 311}, kHidden, kNone},
    {1034, "backgroundEffect", K::Radio, 280, {39, 353, 48, 39}, {150, 152, 151, 280}, {150, 43, 49, 27}, {199, 208, 209, 208}},
    {1033, "imageEffect", K::Radio, 279, {39, 392, 48, 39}, {153, 155, 154, 285}, {92, 43, 49, 27}, {205, 206, 207, 206}},
    {1032, "faceEffect", K::Radio, 278, {39, 431, 48, 39}, {147, 149, 148, 284}, {34, 43, 49, 27}, {202, 203, 204, 348}},
    {1035, "userEffect", K::Radio, 282, {39, 470, 48, 39}, {315, 317, 318, 316}, {34, 70, 49, 27}, {337, 339, 340, 338}},
    {1013, "photoGallery", K::Toggle, 272, {489, 114, 63, 55}, {139, 141, 140, 286}, kHidden, kNone},
    {1014, "videoGallery", K::Toggle, 273, {489, 169, 62, 54}, {226, 227, 228, 287}, kHidden, kNone},
    {1015, "effectDownload", K::Push, 274, {489, 223, 62, 55}, {277, 278, 279, 288}, kHidden, kNone},
    {1016, "minimize", K::Push, 275, {471, 8, 33, 14}, {143, 144, 142, 292}, {190, 6, 23, 25}, {216, 217, 218, 307}},
    {1038, "exit", K::Push, 270, {506, 8, 33, 14}, {180, 181, 182, 291}, {213, 6, 23, 25}, {219, 220, 221, 306}},
    {1045, "clearEffect", K::Push, 281, {392, 320, 48, 34}, {269, 270, 271, 283}, {150, 105, 49, 29}, {222, 223, 224, 223}},
    {1073, "addEffect", K::Push, 283, {297, 320, 48, 34}, {302, 304, 305, 303}, {92, 70, 49, 27}, {329, 331, 332, 330}},
    {1074, "deleteEffect", K::Push, 284, {345, 320, 47, 33}, {319, 321, 322, 320}, {150, 70, 49, 27}, {333, 335, 336, 334}},
    {1004, "videoArea", K::Static, 0, {96, 33, 320, 240}, kNone, kHidden, kNone},
    {1007, "effectList", K::List, 0, {87, 354, 363, 156}, kNone, {18, 139, 211, 267}, kNone},
    {1069, "effectListScrollBar", K::ScrollBar, 0, {435, 354, 15, 156}, kNone, kHidden, kNone},
    {1020, "effectSlider", K::Slider, 0, {175, 295, 241, 8}, {145, 146, 0, 0}, {26, 431, 198, 8}, {272, 273, 0, 0}},
    {1022, "levelLabel", K::Picture, 0, {160, 305, 20, 20}, kNone, kHidden, kNone},
};
// clang-format on

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const MainControlSpec> MainControls() { return kControls; }

const MainControlSpec* FindMainControl(int id) {
    // A linear search over the table; every identifier in the table is distinct, so the first
    // match is the only one.
    for (const auto& c : kControls) {
        if (c.id == id) return &c;
    }
    // An identifier that is not in the table gives nullptr, which callers must check.
    return nullptr;
}

}  // namespace mirla
