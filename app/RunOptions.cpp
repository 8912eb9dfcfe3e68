/*
 * Turns the argument list into RunOptions in a single pass and tests the first argument for
 * compact mode.
 */
#include "app/RunOptions.h"

namespace mirla {

RunOptions ParseRunOptions(const QStringList& arguments) {
    RunOptions o;
    if (!arguments.isEmpty()) o.firstArgument = arguments.first();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // An option that needs a value but comes last is ignored.
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--quit-after") && hasValue) {
            bool ok = false;
            // The value is consumed even when it is not a usable number, so "--quit-after x" sets
            // nothing and "x" is skipped.
            const int ms = arguments[++i].toInt(&ok);
            if (ok && ms >= 0) o.quitAfterMs = ms;
        } else if (a == QLatin1String("--screenshot") && hasValue) {
            o.screenshotFile = arguments[++i];
        } else if (a == QLatin1String("--demo")) {
            o.demo = true;
        }
    }
    return o;
}

bool IsCompactModeArgument(const QString& firstArgument) {
    // For example " -MSN " matches.
    return firstArgument.trimmed().toLower() == QLatin1String("-msn");
}

}  // namespace mirla
