// Commands of the control socket: each user action has its command, so the
// program can be driven from outside the window.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/ControlServer.h"
#include "app/EffectList.h"
#include "app/MainDlg.h"
#include "app/WindowMessage.h"
#include "controls/BitmapSlider.h"
#include "effects/EffectCommand.h"

using namespace mirla;

// Splits the line into a name and an argument, and always answers with one line that begins "ok"
// or "error". The fixed commands are tried first. Every other name goes to the effect parser,
// which gets the number of items the list now shows.
QString CTarn_MirlaDlg::HandleControlCommand(const QString& line) {
    const auto [name, arg] = SplitCommand(line);
    if (name == QLatin1String("vcam")) {
        bool ok = false;
        // The argument must parse as an integer, so "vcam on" is refused here.
        const long long value = arg.toLongLong(&ok);
        if (!ok) return QStringLiteral("error vcam takes a number");
        // Exactly the virtual camera side's message: on for 1, off otherwise.
        WindowMessage message(kMsgVirtualCameraControl, 0, static_cast<qintptr>(value));
        // sendEvent delivers the message before returning, so outputFlag already shows its effect
        // when the answer is built.
        QCoreApplication::sendEvent(this, &message);
        return st_.outputFlag ? QStringLiteral("ok vcam on") : QStringLiteral("ok vcam off");
    }
    if (name == QLatin1String("snapshot")) {
        OnSnapshot();
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("burst")) {
        // Unlike snapshot, burst is refused while controls are disabled, for example during a
        // running burst, whose counters OnSnapshots would otherwise reset.
        if (!controlsEnabled_) return QStringLiteral("error controls are disabled");
        OnSnapshots();
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("quit")) {
        // Accepting is queued so that this "ok" answer goes out before the modal loop ends.
        QMetaObject::invokeMethod(this, [this] { accept(); }, Qt::QueuedConnection);
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("status")) {
        return QStringLiteral("ok ") + StatusJson();
    }
    // Without a list model the shown item count is zero.
    const int shownItems = effectModel_ ? effectModel_->rowCount() : 0;
    const EffectCommandParse effect = ParseEffectCommand(name, arg, shownItems);
    if (effect.isEffectCommand) {
        // A name the parser recognises but could not turn into a command carries the parser's
        // error text.
        if (!effect.command) return QStringLiteral("error ") + effect.error;
        const int v = effect.command->value;
        switch (effect.command->kind) {
            case EffectCommand::kCategory: ShowCategory(v); break;
            case EffectCommand::kSelect: SelectEffect(v); break;
            case EffectCommand::kClear: ClearEffect(); break;
            case EffectCommand::kLevel:
                // As if the user let go of the slider there.
                if (slider_) slider_->setPosition(v);
                OnEffectLevelChanged(v);
                DrawLevelLabel(QStringLiteral("%1%").arg(v));
                break;
        }
        return QStringLiteral("ok");
    }
    return QStringLiteral("error unknown command: ") + name;
}

// Builds one JSON object and writes it in compact form, so it fits on the single answer line.
// lastPhoto is an empty string when no photo exists, and the face region is reported even when no
// face is found.
QString CTarn_MirlaDlg::StatusJson() const {
    const CFRegion& r = faceStep_.region();
    const QJsonObject face{{"x", r.position.x}, {"y", r.position.y}, {"size", r.size}};
    const EffectSelectionState& e = selection_->state();
    const QJsonObject o{
        {"compact", compact_},
        {"deviceLost", st_.deviceLost},
        {"output", st_.outputFlag},
        {"device", currentDeviceName_},
        {"shownCategory", e.shownCategory},
        {"appliedCategory", e.appliedCategory},
        {"selectedEffect", e.selectedEffect},
        {"effectLevel", static_cast<int>(e.effectLevel)},
        {"sliderPosition", e.sliderPosition},
        {"sliderLabel", e.sliderLabel},
        {"faceFound", st_.faceFound},
        {"face", face},
        {"tickMs", st_.tickPeriodMs},
        {"ticks", ticks_},
        {"ticksWithFace", ticksWithFace_},
        {"faceStepTicks", faceStepTicks_},
        {"firstFrameMs", firstFrameMs_},
        {"photos", static_cast<qint64>(photos_.size())},
        {"lastPhoto", photos_.empty() ? QString() : photos_.back()},
        {"burstActive", st_.burstActive},
        {"userEffects", catalogue_.userEffects().count()},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
