#pragma once
// Runs Windows programs of the build under wine64 in the tests' throw-away
// prefix, headless, with message texts sent to standard output.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wine {

struct Result {
    int exitCode = -1;  // -1 when the program did not end in time
    std::string out;    // standard output, line ends as the program wrote them
};

const std::string& Wine64();
const std::string& Prefix();

// Why the wine tests cannot run here, or empty when they can.
std::string MissingReason(const std::vector<std::filesystem::path>& programs);

// Runs `wine64 args...` in `cwd` and waits at most `limit`.
Result Run(const std::vector<std::string>& args, const std::filesystem::path& cwd,
           std::chrono::seconds limit = std::chrono::seconds(60));

// The Windows form of a Unix path (wine's drive Z: is the Unix root).
std::string WinPath(const std::filesystem::path& path);

// The devices below HKLM\System\CurrentControlSet\Enum\Root: key -> values.
using Values = std::map<std::string, std::string>;
std::map<std::string, Values> RootDevices();

// Keys of the root devices whose hardware ID list is exactly `id`.
std::vector<std::string> DevicesWithHardwareId(const std::string& id);

}  // namespace wine
