/*
 * Turns a control-socket command name and its argument into an EffectCommandParse. The three
 * numeric commands go through Ranged, which parses a base-10 whole number and checks it against an
 * inclusive range, while clear accepts only a blank argument. Any other name returns a parse with
 * isEffectCommand false, so the caller can hand the command to its other handlers.
 */
#include "effects/EffectCommand.h"

#include "effects/kernels/EffectRules.h"

namespace mirla {
namespace {

// Whitespace around the number is trimmed, so " 7 " gives 7, while "7x", "1.5", empty text or a
// value beyond int range give nullopt.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

EffectCommandParse Ranged(EffectCommand::Kind kind, const QString& name, const QString& argument,
                          int lo, int hi, const QString& what) {
    EffectCommandParse out;
    out.isEffectCommand = true;
    const std::optional<int> v = WholeNumber(argument);
    if (!v) {
        out.error = name + QStringLiteral(" takes a number");
    } else if (*v < lo || *v > hi) {
        // An empty range (hi below lo) can only come from select with no shown items, giving
        // 0..-1; then the caller's text is the whole message.
        out.error = hi < lo ? what
                            : QStringLiteral("%1 must be between %2 and %3").arg(what).arg(lo).arg(hi);
    } else {
        out.command = EffectCommand{kind, *v};
    }
    return out;
}

}  // namespace

EffectCommandParse ParseEffectCommand(const QString& name, const QString& argument,
                                      int shownItemCount) {
    if (name == QLatin1String("category")) {
        return Ranged(EffectCommand::kCategory, name, argument, 0, kCategoryCount - 1,
                      QStringLiteral("category"));
    }
    if (name == QLatin1String("select")) {
        // With three shown items, select accepts 0, 1 and 2.
        return Ranged(EffectCommand::kSelect, name, argument, 0, shownItemCount - 1,
                      shownItemCount > 0 ? QStringLiteral("item")
                                         : QStringLiteral("the shown list is empty"));
    }
    if (name == QLatin1String("level")) {
        return Ranged(EffectCommand::kLevel, name, argument, 0, kSliderMax,
                      QStringLiteral("level"));
    }
    // Left with isEffectCommand false unless the name is clear.
    EffectCommandParse out;
    if (name == QLatin1String("clear")) {
        out.isEffectCommand = true;
        if (argument.trimmed().isEmpty()) {
            out.command = EffectCommand{EffectCommand::kClear, 0};
        } else {
            out.error = QStringLiteral("clear takes no argument");
        }
    }
    return out;
}

}  // namespace mirla
