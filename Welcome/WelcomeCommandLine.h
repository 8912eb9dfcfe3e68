#pragma once
// The welcome program only runs when the main program starts it: its command
// line, after leading blanks, must begin with "tarn". Started by hand it ends
// at once, before it touches the display.
#include <string>
#include <string_view>

namespace mirla::welcome {

// The command line after the program name, as the arguments joined by blanks.
inline std::string CommandLineOf(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

inline bool ShouldRun(std::string_view commandLine) {
    const std::size_t start = commandLine.find_first_not_of(" \t");
    return start != std::string_view::npos && commandLine.substr(start).starts_with("tarn");
}

}  // namespace mirla::welcome
