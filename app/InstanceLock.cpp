/*
 * Finds the per-user runtime folder and holds the single-instance lock in it. Acquire opens or
 * creates the lock file and takes an exclusive flock, keeping the descriptor in fd_ until
 * destruction closes it and releases the lock.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

namespace mirla {

QString RuntimeFolder() {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QDir(dir).exists()) return dir;
    dir = QStringLiteral("/tmp/mirla-%1").arg(::getuid());
    ::mkdir(dir.toLocal8Bit().constData(), 0700);
    return dir;
}

QString ControlSocketPath() {
    return RuntimeFolder() + QLatin1Char('/') + QLatin1String(kInstanceName) +
           QStringLiteral(".sock");
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::Acquire() {
    const QByteArray path =
        (RuntimeFolder() + QLatin1Char('/') + QLatin1String(kInstanceName) + QStringLiteral(".lock"))
            .toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // LOCK_NB makes a second instance fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace mirla
