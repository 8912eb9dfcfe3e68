/*
 * Starts Qt and passes the arguments, without the program name, to the application object.
 */
#include <QApplication>

#include "app/TarnMirlaApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirla"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return mirla::theApp().Run(arguments);
}
