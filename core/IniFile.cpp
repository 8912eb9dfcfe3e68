/*
 * Implements the INI document and the profile-style file helpers. IniDocument keeps the file as
 * its text lines; value and setValue scan them top to bottom and know the current section only
 * from the last header seen, so a section written twice is searched in both parts. Each IniFile
 * call reads the whole file into a fresh document, and WriteString rewrites the whole file from
 * the serialized lines.
 */
#include "core/IniFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>

namespace mirla {
namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" -> name; otherwise nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    // A header must start with '['; a line such as "[abc" without ']' is neither a header nor a
    // key.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first ']' is ignored: "[ Video ] ;x" names the section Video.
    return Trim(line.substr(1, close - 1));
}

// "key=value" -> key (trimmed); comments and other lines give nothing.
std::optional<std::string_view> KeyOf(std::string_view line, std::string_view* valueOut) {
    const std::string_view t = Trim(line);
    // Lines starting with ';' are comments, and a line starting with '[' is never read as a key,
    // even when it holds '='.
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    // The first '=' splits the line, so "a=b=c" gives key a and value b=c.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (valueOut) *valueOut = Trim(line.substr(eq + 1));
    return Trim(line.substr(0, eq));
}

std::string ReadFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void IniDocument::parse(std::string_view text) {
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        // Text ending with a line break gives no extra empty line, and empty text gives no lines.
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Stripping a trailing CR lets files with CRLF and LF line ends both parse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        // Every line, including the last, is written with CRLF.
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const auto& l : lines_) {
        if (auto name = SectionName(l)) {
            inSection = EqualNoCase(*name, section);
            continue;
        }
        if (!inSection) continue;
        std::string_view v;
        // The first matching key in the section wins; later duplicates are never read.
        if (auto k = KeyOf(l, &v); k && EqualNoCase(*k, key)) {
            // One pair of matching quotes is removed: 'x' reads as x, while a lone quote character
            // stays as it is.
            if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') ||
                                  (v.front() == '\'' && v.back() == '\''))) {
                v = v.substr(1, v.size() - 2);
            }
            return std::string(v);
        }
    }
    return std::nullopt;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside a value would start a new key of the caller's choosing.
    std::string line = std::string(key) + "=";
    for (char c : value) {
        if (c != '\r' && c != '\n') line += c;
    }
    bool inSection = false;
    // Points after the last non-blank line of the matching section, so a new key goes in before
    // trailing blank lines.
    std::optional<std::size_t> sectionEnd;  // index after the last line of the section
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = SectionName(lines_[i])) {
            inSection = EqualNoCase(*name, section);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (auto k = KeyOf(lines_[i], nullptr); k && EqualNoCase(*k, key)) {
            // The whole line is replaced, so spacing around '=' in the old line is not kept.
            lines_[i] = std::move(line);
            return;
        }
        if (!Trim(lines_[i]).empty()) sectionEnd = i + 1;
    }
    if (sectionEnd) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), std::move(line));
        return;
    }
    // With no such section, a new header and the key are appended at the end of the file.
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(line));
}

int ParseProfileInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // Accumulation stops once v passes INT_MAX + 1, which keeps the long long from overflowing
        // and still lets "-2147483648" read exactly as INT_MIN; "99999999999" saturates to
        // INT_MAX.
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

namespace IniFile {

int GetInt(const std::string& path, std::string_view section, std::string_view key, int def) {
    bool ok = false;
    const std::string text = ReadFile(path, &ok);
    if (!ok) return def;
    const auto v = IniDocument(text).value(section, key);
    // A key that exists but holds no digits gives 0, not def.
    return v ? ParseProfileInt(*v) : def;
}

std::string GetString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view def, std::size_t maxChars) {
    bool ok = false;
    const std::string text = ReadFile(path, &ok);
    std::string v = ok ? IniDocument(text).value(section, key).value_or(std::string(def))
                       : std::string(def);
    // maxChars counts bytes of the string, so multi-byte text can be cut inside a character.
    if (v.size() > maxChars) v.resize(maxChars);
    return v;
}

bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
    bool ok = false;
    // A file that cannot be read parses as empty, so the write creates it holding only this
    // section and key.
    IniDocument doc(ReadFile(path, &ok));
    doc.setValue(section, key, value);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << doc.serialize();
    // The result is the stream state after the flush, so a failed write also gives false.
    return static_cast<bool>(out.flush());
}

bool WriteInt(const std::string& path, std::string_view section, std::string_view key, int value) {
    return WriteString(path, section, key, std::to_string(value));
}

}  // namespace IniFile
}  // namespace mirla
