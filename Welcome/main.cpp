// Welcome_OEM: the short animation shown while the main program comes up.
// The main program starts it with " tarn" and ends its process when its own
// window is ready; it never ends by itself.
#include <QApplication>

#include "WelcomeCommandLine.h"
#include "WelcomeWindow.h"

int main(int argc, char** argv) {
    // Checked before anything touches the display, so a start by hand ends
    // at once and shows nothing.
    if (!mirla::welcome::ShouldRun(mirla::welcome::CommandLineOf(argc, argv))) return 0;

    QApplication app(argc, argv);
    mirla::welcome::WelcomeWindow window;
    if (!window.loaded()) return 1;  // the built-in pictures did not decode
    window.show();
    return app.exec();
}
