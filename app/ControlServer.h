#pragma once
// The control socket: a per-user local socket beside the instance lock that
// takes one text command per line and answers one line per command. It
// carries the virtual camera side's on/off message and lets users and tests
// drive the program. Lives on the main thread; connections from other users
// are refused.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace mirla {

class ControlServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QString(const QString& command)>;

    explicit ControlServer(Handler handler, QObject* parent = nullptr);
    ~ControlServer() override;

    // Listens on path (a stale socket file is replaced: the caller holds the
    // instance lock). False when the socket cannot be made.
    bool Listen(const QString& path);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    Handler handler_;
    QLocalServer* server_ = nullptr;
};

// Splits "name arg..." into the lower-case name and the rest (trimmed).
std::pair<QString, QString> SplitCommand(const QString& line);

}  // namespace mirla
