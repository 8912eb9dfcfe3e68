#pragma once
// The self-running demonstration (--demo): with the camera of the settings
// (the built-in demo camera when there is no webcam) it goes through effects
// of every category, takes a photo of each, feeds the virtual camera, ends
// after about 15 seconds and prints a summary. It drives the window through
// the same operations a user's clicks reach. Main thread only; a child of the
// window.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class CTarn_MirlaDlg;

namespace mirla {

class DemoRun : public QObject {
    Q_OBJECT
public:
    explicit DemoRun(CTarn_MirlaDlg& dlg, int stepMs = 1000);
    void Start();
    // The summary lines printed at the end.
    QString Summary() const;

private:
    struct Step {
        QString what;
        std::function<void()> act;
    };
    void Next();

    CTarn_MirlaDlg& dlg_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    qint64 startTicks_ = 0;
    qint64 startMs_ = 0;
    std::vector<QString> shown_;
};

}  // namespace mirla
