#pragma once
// The effect commands of the control socket, so that effects can be driven
// from outside the window the way a user drives them:
//   category N   show category N (0 layers, 1 face, 2 image, 3 user-defined)
//   select I     click item I of the shown list
//   clear        the Clear Effect button
//   level P      move the effect slider to P (0..100)
// Parsing and range checks only; the window runs the command with its own
// operations (ShowCategory, SelectEffect, ClearEffect, the slider).
#include <QString>
#include <optional>

namespace mirla {

struct EffectCommand {
    enum Kind { kCategory, kSelect, kClear, kLevel };
    Kind kind = kClear;
    int value = 0;
};

struct EffectCommandParse {
    bool isEffectCommand = false;           // the name is one of the four
    std::optional<EffectCommand> command;   // set when the arguments are good
    QString error;                          // why not, for the "error ..." answer
};

// name and argument as split by the control socket; shownItemCount is the
// number of items in the shown list (select must name one of them).
EffectCommandParse ParseEffectCommand(const QString& name, const QString& argument,
                                      int shownItemCount);

}  // namespace mirla
