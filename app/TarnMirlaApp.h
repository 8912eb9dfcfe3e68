#pragma once
// The application object: single instance, texts, the main window's life.
// Fields the dialogs read (the main window rectangle, the panel hidden flag,
// the gallery toggle buttons) live here. Main thread only.
#include <QRect>
#include <QStringList>

#include "app/InstanceLock.h"

class QWidget;

namespace mirla {

class CTarn_MirlaApp {
public:
    // Runs the program: returns the process exit code.
    int Run(const QStringList& arguments);

    // True when another instance of the main program runs.
    bool IsAnotherInstanceRunning();

    int panelHidden = 1;
    QRect mainWindowRect;
    QWidget* photoToggle = nullptr;
    QWidget* videoToggle = nullptr;

private:
    InstanceLock lock_;
};

CTarn_MirlaApp& theApp();

}  // namespace mirla
