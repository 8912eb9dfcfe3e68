#pragma once
// Starts the welcome animation ("Welcome_OEM tarn" from the program folder)
// on a worker thread and ends its process once the main window's
// initialisation has finished. The worker only reads the finished flag,
// which the main thread sets once.
#include <atomic>
#include <string>
#include <thread>

namespace mirla {

class WelcomeLauncher {
public:
    WelcomeLauncher() = default;
    ~WelcomeLauncher();
    WelcomeLauncher(const WelcomeLauncher&) = delete;
    WelcomeLauncher& operator=(const WelcomeLauncher&) = delete;

    // Starts the worker (once). Nothing happens when the program is missing.
    void Start(const std::string& programFolder);
    void SetInitialisationFinished() { finished_ = true; }

    // The process id of the started welcome program, 0 while none runs.
    int welcomePid() const { return pid_; }

private:
    void Run(std::string programFolder);

    std::atomic<bool> finished_{false};
    std::atomic<int> pid_{0};
    std::thread worker_;
};

// Starts the virtual camera's reset program with elevation, without waiting.
// False when it or the elevation tool cannot be found.
bool StartResetProgram(const std::string& programFolder);

}  // namespace mirla
