/*
 * Runs the welcome program as a child process from a worker thread and kills it once
 * initialisation has finished or the launcher is destroyed. Start launches Run at most once per
 * object; Run polls the child every 500 ms, sharing the atomic finished_ flag and pid_ with the
 * main thread. StartResetProgram is separate and starts the reset program through pkexec without
 * waiting.
 */
#include "app/WelcomeLauncher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <chrono>

extern char** environ;

namespace mirla {

WelcomeLauncher::~WelcomeLauncher() {
    // Setting the flag before join makes Run leave its polling loop within one 500 ms sleep, kill
    // and reap the child, and return, so join does not wait on the child by itself.
    finished_ = true;
    if (worker_.joinable()) worker_.join();
}

void WelcomeLauncher::Start(const std::string& programFolder) {
    // A worker that has already ended is still joinable until destruction, so Start does nothing
    // after the first call.
    if (worker_.joinable()) return;
    worker_ = std::thread(&WelcomeLauncher::Run, this, programFolder);
}

void WelcomeLauncher::Run(std::string programFolder) {
    const std::string path = programFolder + "Welcome_OEM";
    char arg0[] = "Welcome_OEM";
    char arg1[] = " tarn";
    char* argv[] = {arg0, arg1, nullptr};
    pid_t pid = 0;
    if (::access(path.c_str(), X_OK) != 0 ||
        ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return;
    }
    pid_ = pid;
    // Poll the way the window's initialisation expects: twice a second.
    while (!finished_) {
        // With WNOHANG, waitpid returns 0 while the child runs; getting pid back means the child
        // exited and was reaped, so no kill follows.
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {  // it ended by itself
            pid_ = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid_ = 0;
}

bool StartResetProgram(const std::string& programFolder) {
    const QString program = QString::fromStdString(programFolder) + QStringLiteral("Quorvel");
    const QString elevate = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (elevate.isEmpty() || !QFileInfo::exists(program)) return false;
    return QProcess::startDetached(elevate, {program});
}

}  // namespace mirla
