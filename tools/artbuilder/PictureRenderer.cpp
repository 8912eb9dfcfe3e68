/*
 * Sends one picture-list entry to the painter named by its first word, with the remaining words as
 * arguments. A null result, or one of the wrong size, is turned into a message that carries the
 * entry's line number.
 */
#include "PictureRenderer.h"

#include "AnimationPainter.h"
#include "ButtonPainter.h"
#include "ExtrasPainter.h"
#include "FacePainter.h"
#include "IconSet.h"
#include "LayerPainter.h"
#include "SkinPainter.h"
#include "WelcomePainter.h"

namespace art {

QImage renderPicture(const PictureEntry& entry, const IconSet& icons, QString* error) {
    const QSize size(entry.width, entry.height);
    const QString kind = entry.painter.value(0);
    // args.value(n) gives an empty string for a missing argument, so short lines reach the
    // painters with empty names rather than failing here. The button's third argument defaults to
    // "plain".
    const QStringList args = entry.painter.mid(1);
    QImage img;
    if (kind == QLatin1String("skin")) {
        img = paintSkin(args.value(0), size, icons);
    } else if (kind == QLatin1String("button")) {
        img = paintButton(args.value(0), args.value(1), args.value(2, QStringLiteral("plain")), size,
                          icons);
    } else if (kind == QLatin1String("check")) {
        img = paintCheckBox(args.value(0), size);
    } else if (kind == QLatin1String("slider")) {
        img = paintSliderBar(args.value(0), size);
    } else if (kind == QLatin1String("face")) {
        img = paintFace(args.value(0), size);
    } else if (kind == QLatin1String("layer")) {
        img = paintLayer(args, size);
    } else if (kind == QLatin1String("anim")) {
        bool ok = false;
        // The frame must parse as an integer; "anim spin x" leaves img null and is reported as
        // cannot paint.
        const int frame = args.value(1).toInt(&ok);
        if (ok) img = paintAnimationFrame(args.value(0), frame, size);
    } else if (kind == QLatin1String("welcome")) {
        img = paintWelcome(args, size);
    } else {
        // Any other first word is passed whole to paintExtra.
        img = paintExtra(kind, size, icons);
    }
    if (img.isNull()) {
        if (error)
            *error = QStringLiteral("line %1: cannot paint '%2'")
                         .arg(entry.line)
                         .arg(entry.painter.join(QLatin1Char(' ')));
        return {};
    }
    // This check enforces the header's promise that a returned image always has the entry's size.
    if (img.size() != size) {
        if (error) *error = QStringLiteral("line %1: painter gave the wrong size").arg(entry.line);
        return {};
    }
    return img;
}

}  // namespace art
