// Commands of the control socket: each user action has its command, so the
// program can be driven from outside the window.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/ControlServer.h"
#include "app/MainDlg.h"
#include "app/WindowMessage.h"

using namespace mirla;

QString CTarn_MirlaDlg::HandleControlCommand(const QString& line) {
    const auto [name, arg] = SplitCommand(line);
    if (name == QLatin1String("vcam")) {
        bool ok = false;
        const long long value = arg.toLongLong(&ok);
        if (!ok) return QStringLiteral("error vcam takes a number");
        // Exactly the virtual camera side's message: on for 1, off otherwise.
        WindowMessage message(kMsgVirtualCameraControl, 0, static_cast<qintptr>(value));
        QCoreApplication::sendEvent(this, &message);
        return st_.outputFlag ? QStringLiteral("ok vcam on") : QStringLiteral("ok vcam off");
    }
    if (name == QLatin1String("snapshot")) {
        OnSnapshot();
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("burst")) {
        if (!controlsEnabled_) return QStringLiteral("error controls are disabled");
        OnSnapshots();
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("quit")) {
        QMetaObject::invokeMethod(this, [this] { accept(); }, Qt::QueuedConnection);
        return QStringLiteral("ok");
    }
    if (name == QLatin1String("status")) {
        return QStringLiteral("ok ") + StatusJson();
    }
    return QStringLiteral("error unknown command: ") + name;
}

QString CTarn_MirlaDlg::StatusJson() const {
    QJsonObject face{{"x", 0}, {"y", 0}, {"size", 0}};
    QJsonObject o{
        {"compact", compact_},
        {"deviceLost", st_.deviceLost},
        {"output", st_.outputFlag},
        {"device", currentDeviceName_},
        {"shownCategory", st_.shownCategory},
        {"appliedCategory", st_.appliedCategory},
        {"selectedEffect", st_.selectedEffect},
        {"effectLevel", st_.effectLevel},
        {"faceFound", st_.faceFound},
        {"face", face},
        {"tickMs", st_.tickPeriodMs},
        {"ticks", ticks_},
        {"ticksWithFace", ticksWithFace_},
        {"firstFrameMs", firstFrameMs_},
        {"photos", static_cast<qint64>(photos_.size())},
        {"lastPhoto", photos_.empty() ? QString() : photos_.back()},
        {"burstActive", st_.burstActive},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
