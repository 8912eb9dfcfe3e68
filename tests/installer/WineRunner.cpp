/*
 * Starts programs under wine64 as child processes with a fixed environment and collects their
 * standard output. It reads the root device keys back out of wine's registry by running its reg
 * tool and parsing the listing. Run does every launch; RootDevices and DevicesWithHardwareId build
 * on it. MissingReason lets a test skip before anything is started.
 */
#include "WineRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

extern char** environ;

namespace wine {

const std::string& Wine64() {
    static const std::string path = "/usr/lib/wine/wine64";
    return path;
}

const std::string& Prefix() {
    static const std::string path = MIRLA_WINE_PREFIX;
    return path;
}

// The checks run in order and the first failure is returned: wine64 must be executable, the prefix
// must carry its ready marker file, and every listed program must exist.
std::string MissingReason(const std::vector<std::filesystem::path>& programs) {
    if (access(Wine64().c_str(), X_OK) != 0) {
        return "wine64 is not installed (Debian package wine64)";
    }
    if (!std::filesystem::exists(std::filesystem::path(Prefix()) / "mirla-prefix-ready")) {
        return "no wine prefix in " + Prefix() + ": run these tests through ctest (fixture wine_prefix)";
    }
    for (const auto& p : programs) {
        if (!std::filesystem::exists(p)) return p.string() + " was not built (mingw-w64 missing?)";
    }
    return {};
}

namespace {

// Inherited display and wine variables are dropped and then set again, so the child never opens a
// display, never uses the caller's prefix, and always sends message texts to standard output.
std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // An entry without = gives npos, so the whole entry is taken as the name.
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "WINEPREFIX" ||
            name == "WINEDEBUG" || name == "WINEDLLOVERRIDES" || name == "MIRLA_MESSAGES_TO_STDOUT") {
            continue;
        }
        env.push_back(entry);
    }
    env.push_back("WINEPREFIX=" + Prefix());
    env.push_back("WINEDEBUG=-all");
    env.push_back("WINEDLLOVERRIDES=mscoree,mshtml=");
    env.push_back("MIRLA_MESSAGES_TO_STDOUT=1");
    return env;
}

// The pointers point into the strings, so the vector must outlive their use and must not be
// changed meanwhile; Run keeps both vectors alive until execve.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

Result Run(const std::vector<std::string>& args, const std::filesystem::path& cwd,
           std::chrono::seconds limit) {
    // execve does not search PATH, so the first argument is wine64's full path.
    std::vector<std::string> argv{Wine64()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment();
    std::vector<char*> argp = Pointers(argv), envp = Pointers(env);

    int pipeFd[2];
    // If no pipe can be made, the default Result comes back, with exitCode -1 and no output.
    if (pipe2(pipeFd, O_CLOEXEC) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // dup2 gives the copy no close-on-exec flag, so only standard output keeps the write end
        // across execve.
        dup2(pipeFd[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDERR_FILENO);
        // A failed chdir ends the child with 127, the same code as a failed exec.
        if (chdir(cwd.c_str()) != 0) _exit(127);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    // The parent drops its own write end. Otherwise its copy alone would keep the pipe from ever
    // reaching end of file.
    close(pipeFd[1]);
    // Read until the program ends, not until the pipe closes: wine's own
    // services, started on the way, inherit the pipe and outlive the program.
    Result result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    bool ended = false, eof = false;
    for (;;) {
        pollfd fd{pipeFd[0], POLLIN, 0};
        // While the child runs, poll waits up to 100 ms. Once the child has ended, the timeout is
        // 0, so output already written is drained without waiting for wine's services to close the
        // pipe.
        const bool readable = !eof && poll(&fd, 1, ended ? 0 : 100) > 0 && (fd.revents & POLLIN) != 0;
        if (readable) {
            char buffer[4096];
            const ssize_t n = read(pipeFd[0], buffer, sizeof buffer);
            if (n > 0) {
                result.out.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            eof = true;
        } else if (eof && !ended) {
            // Once the pipe is closed, poll is no longer called, so this pause keeps the loop from
            // spinning on waitpid.
            usleep(50 * 1000);
        }
        // This is reached on the pass after the child ended, when no more data is ready to read.
        if (ended) break;  // drained
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            close(pipeFd[0]);
            return result;
        }
    }
    close(pipeFd[0]);
    // A child ended by a signal also leaves exitCode at -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// Example: /tmp/a b becomes Z:\tmp\a b, because wine's drive Z: is the Unix root.
std::string WinPath(const std::filesystem::path& path) {
    std::string out = "Z:" + std::filesystem::absolute(path).string();
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    return out;
}

// Each line that starts with HKEY_ opens a key, which is recorded even if it has no values. A
// value line is cut at the four spaces before REG_: "    HardwareID    REG_SZ    X" gives the name
// HardwareID and the value X.
std::map<std::string, Values> RootDevices() {
    const Result r = Run({"reg", "query", "HKLM\\System\\CurrentControlSet\\Enum\\Root", "/s"},
                         std::filesystem::temp_directory_path());
    std::map<std::string, Values> devices;
    std::istringstream lines(r.out);
    std::string line, key;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("HKEY_", 0) == 0) {
            key = line;
            devices[key];
            continue;
        }
        // "    Name    REG_TYPE    value"
        const std::size_t type = line.find("    REG_");
        // Lines before the first key, and lines with no type column such as blanks, are skipped.
        if (key.empty() || type == std::string::npos) continue;
        const std::string name = line.substr(line.find_first_not_of(' '), type - line.find_first_not_of(' '));
        const std::size_t value = line.find("    ", type + 4);
        // A value with nothing after its type is stored as an empty string.
        devices[key][name] = value == std::string::npos ? "" : line.substr(value + 4);
    }
    return devices;
}

// The whole value text must equal id. A list with a second ID would not match.
std::vector<std::string> DevicesWithHardwareId(const std::string& id) {
    std::vector<std::string> keys;
    for (const auto& [key, values] : RootDevices()) {
        const auto it = values.find("HardwareID");
        if (it != values.end() && it->second == id) keys.push_back(key);
    }
    return keys;
}

}  // namespace wine
