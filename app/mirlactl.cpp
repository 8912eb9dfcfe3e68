// mirlactl COMMAND...: sends one command to the running Mirla and prints its
// answer. Exit code 0 for "ok ...", 1 for "error ...", 2 when no Mirla runs.
#include <QCoreApplication>
#include <QLocalSocket>
#include <QStringList>
#include <cstdio>

#include "app/InstanceLock.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: mirlactl COMMAND [ARG...]\n");
        return 2;
    }
    QLocalSocket socket;
    socket.connectToServer(mirla::ControlSocketPath());
    if (!socket.waitForConnected(3000)) {
        std::fprintf(stderr, "mirlactl: Mirla is not running (%s)\n",
                     qPrintable(socket.errorString()));
        return 2;
    }
    socket.write(args.join(QLatin1Char(' ')).toUtf8() + '\n');
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(10000)) break;
        answer += socket.readAll();
    }
    answer = answer.left(answer.indexOf('\n'));
    if (answer.isEmpty()) {
        std::fprintf(stderr, "mirlactl: no answer\n");
        return 2;
    }
    std::printf("%s\n", answer.constData());
    return answer.startsWith("ok") ? 0 : 1;
}
