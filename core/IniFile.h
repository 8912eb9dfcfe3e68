#pragma once
// A small INI reader and writer with the semantics of the platform's private
// profile functions: "[Section]" headers and "key=value" lines, section and
// key names compared without regard to case, integers as decimal text, a
// missing file or key gives the default, and writing creates the file but
// never its folder. Other lines of the file are kept as they are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirla {

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { parse(text); }

    void parse(std::string_view text);
    std::string serialize() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    std::vector<std::string> lines_;  // without line ends
};

// Leading decimal integer of a profile value: optional blanks and sign, then
// digits; text without digits reads as 0; values beyond 32 bits saturate.
int ParseProfileInt(std::string_view text);

namespace IniFile {

// The key's integer, or def when the file, section or key is missing.
int GetInt(const std::string& path, std::string_view section, std::string_view key, int def);

// The key's text (surrounding blanks and one pair of quotes removed), cut to
// maxChars characters, or def when missing.
std::string GetString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view def, std::size_t maxChars = 260);

// Writes key=value into the section; false when the file cannot be written
// (for example because its folder does not exist).
bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);
bool WriteInt(const std::string& path, std::string_view section, std::string_view key, int value);

}  // namespace IniFile
}  // namespace mirla
