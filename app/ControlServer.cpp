/*
 * Serves the control socket. Listen opens a local socket for this user only, OnNewConnection
 * accepts pending clients whose peer user id matches, and OnReadyRead passes each complete
 * non-empty line to the handler and writes its answer back as one line.
 */
#include "app/ControlServer.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

namespace mirla {
namespace {

// The connecting process's credentials come from SO_PEERCRED; any failure to read them counts as
// another user.
bool PeerIsThisUser(QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof cred;
    const int fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

}  // namespace

std::pair<QString, QString> SplitCommand(const QString& line) {
    const QString t = line.trimmed();
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    // For example, " VCam " gives ("vcam", "") and "vcam  1 " gives ("vcam", "1").
    if (space < 0) return {t.toLower(), QString()};
    return {t.left(space).toLower(), t.mid(space + 1).trimmed()};
}

ControlServer::ControlServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &ControlServer::OnNewConnection);
}

ControlServer::~ControlServer() { server_->close(); }

bool ControlServer::Listen(const QString& path) {
    QLocalServer::removeServer(path);
    // Removing first clears a stale socket file, which would otherwise make listen fail.
    if (!server_->listen(path)) return false;
    ::chmod(path.toLocal8Bit().constData(), 0600);
    return true;
}

void ControlServer::OnNewConnection() {
    // One newConnection signal can stand for several clients, so every pending one is taken.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!PeerIsThisUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ControlServer::OnReadyRead(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (line.isEmpty()) continue;
        QString answer = handler_(line);
        // Line breaks inside an answer are flattened so that each command gets exactly one reply
        // line.
        answer.replace(QLatin1Char('\n'), QLatin1Char(' '));
        socket->write(answer.toUtf8() + '\n');
    }
    // A client that never sends a line break must not grow the buffer forever.
    if (socket->bytesAvailable() > 4096) socket->abort();
}

}  // namespace mirla
