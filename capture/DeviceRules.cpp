/*
 * Applies plain string rules to device lists. FindVideoPosition counts video devices from 1,
 * skipping readable names that IsFilteredVideoName rejects while still counting unreadable ones.
 * VideoListNames and AudioListNames build the names a list shows, and FindByFriendlyName looks a
 * name up. ParseExtraDevices splits a comma-separated "name=path" text into pairs.
 */
#include "capture/DeviceRules.h"

#include <algorithm>
#include <cctype>

namespace mirla::capture {

namespace {

// Lower-cases byte by byte; the cast to unsigned char keeps bytes above 127 from reaching
// std::tolower as negative values.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Matches anywhere in the name regardless of case, so "Studio FILTER cam" and "virtualcam" are
// both rejected.
bool IsFilteredVideoName(std::string_view name) {
    const std::string lower = Lower(name);
    return lower.find("virtual") != std::string::npos || lower.find("filter") != std::string::npos;
}

int FindVideoPosition(const std::vector<DeviceRecord>& records, int number,
                      std::string* recordedName) {
    if (recordedName) recordedName->clear();
    // Numbers below 1 only come from a hand-edited settings file; they match
    // nothing rather than binding whatever happens to come first.
    if (number < 1) return -1;
    int counted = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DeviceRecord& r = records[i];
        // Only readable names can be rejected, so an unreadable record takes a number. Example:
        // records [A, "Virtual X", B] with number 2 gives A as 1, skips "Virtual X", and returns
        // index 2 for B.
        if (r.readable && IsFilteredVideoName(r.name)) continue;
        ++counted;
        if (counted == number) {
            // When the bound record is unreadable its index is still returned, but recordedName
            // stays empty.
            if (recordedName && r.readable) *recordedName = r.name;
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::string> VideoListNames(const std::vector<DeviceRecord>& records) {
    std::vector<std::string> names;
    for (const DeviceRecord& r : records) {
        if (r.readable && !IsFilteredVideoName(r.name)) names.push_back(r.name);
    }
    return names;
}

std::vector<std::string> AudioListNames(const std::vector<DeviceRecord>& records) {
    std::vector<std::string> names;
    for (const DeviceRecord& r : records) {
        if (r.readable) names.push_back(r.name);
    }
    return names;
}

// The loop does not stop at a match, so with duplicate names the last index wins; unreadable
// records never match.
int FindByFriendlyName(const std::vector<DeviceRecord>& records, std::string_view name) {
    int found = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].readable && records[i].name == name) found = static_cast<int>(i);
    }
    return found;
}

std::vector<std::pair<std::string, std::string>> ParseExtraDevices(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    // Example: "Cam = /a.mp4,,bad,X=" gives only (Cam, /a.mp4). The empty entry and "bad" have no
    // '=', and "X=" has an empty path. A trailing comma leaves the text empty and ends the loop.
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t eq = entry.find('=');
        // Only the first '=' splits the entry, so "A=/x=y" keeps the path "/x=y".
        if (eq == std::string_view::npos) continue;
        const std::string_view name = Trim(entry.substr(0, eq));
        const std::string_view path = Trim(entry.substr(eq + 1));
        if (name.empty() || path.empty()) continue;
        out.emplace_back(std::string(name), std::string(path));
    }
    return out;
}

}  // namespace mirla::capture
