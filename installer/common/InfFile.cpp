/*
 * Parses INF text held in memory into named sections of lines and reads them back as field lists
 * with the same signature and layout as the setup reader's readLine. The constructor cuts the text
 * into physical lines, removes comments, joins continued lines and passes each logical line to
 * parseLine, which files it under the current lower-cased section. Each stored line starts with
 * its key, empty when the line has no '=', followed by its comma-separated values. readLine finds
 * a section case-insensitively and returns its fields after %name% replacement from the Strings
 * section.
 */
#include "InfFile.h"

#include <algorithm>

namespace mirla::installer {
namespace {

constexpr std::uint32_t kSectionNotFound = 0xE0000101;
constexpr std::uint32_t kLineNotFound = 0xE0000102;

// Only ASCII A to Z are folded, which is all that section and string-key lookups compare.
std::wstring Lower(std::wstring_view s) {
    std::wstring out(s);
    for (wchar_t& c : out) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return out;
}

std::wstring_view Trim(std::wstring_view s) {
    // '\r' counts as blank so CRLF lines lose their carriage return.
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at commas outside double quotes (when `split`) and removes the
// quotes ("" inside quotes stands for one quote). Blanks around each piece
// are dropped.
std::vector<std::wstring> SplitFields(std::wstring_view text, bool split) {
    const wchar_t sep = L',';
    std::vector<std::wstring> out;
    std::wstring cur;
    bool quoted = false, sawQuote = false;
    std::size_t pendingBlanks = 0;  // blanks after unquoted text, kept only if more text follows
    // One step past the end, where the end acts as a separator that flushes the last field; empty
    // text gives one empty field.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        const wchar_t c = atEnd ? sep : text[i];
        if (quoted) {
            // Checks i + 1 so a quote at the very end is not paired with anything beyond it.
            if (c == L'"' && i + 1 < text.size() && text[i + 1] == L'"') {
                cur += L'"';
                ++i;
            } else if (c == L'"' || atEnd) {
                quoted = false;
                // Steps back so the next pass sees the end again unquoted and flushes the field.
                if (atEnd) --i;  // unterminated: end the field here
            } else {
                cur += c;
            }
        } else if (atEnd || (split && c == sep)) {
            out.push_back(std::move(cur));
            cur.clear();
            sawQuote = false;
            pendingBlanks = 0;
        } else if (c == L'"') {
            quoted = sawQuote = true;
            cur.append(pendingBlanks, L' ');
            pendingBlanks = 0;
        } else if (c == L' ' || c == L'\t') {
            // Leading blanks are dropped; blanks after text wait in pendingBlanks and are kept
            // only if text follows, so " a  b " gives "a  b".
            if (!cur.empty() || sawQuote) ++pendingBlanks;
        } else {
            cur.append(pendingBlanks, L' ');
            pendingBlanks = 0;
            cur += c;
        }
    }
    return out;
}

// Position of the first `what` outside double quotes, or npos.
std::size_t FindUnquoted(std::wstring_view s, wchar_t what) {
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Every quote toggles the state, so a ';' or '=' inside quotes is not found.
        if (s[i] == L'"') quoted = !quoted;
        if (!quoted && s[i] == what) return i;
    }
    return std::wstring_view::npos;
}

}  // namespace

InfFile::InfFile(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::wstring section;
    std::wstring pending;  // a line continued with '\'
    std::size_t start = 0;
    // The <= also handles a final line without a newline; a trailing newline yields one empty
    // line, which parseLine skips.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::wstring line;
        // Each byte becomes one character with its byte value; multi-byte sequences are not
        // combined.
        for (std::size_t i = start; i < end; ++i) line += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
        start = end + 1;

        const std::size_t comment = FindUnquoted(line, L';');
        if (comment != std::wstring::npos) line.resize(comment);
        std::wstring_view trimmed = Trim(line);
        // The backslash is removed and the piece joined to the next line with no blank in between.
        if (!trimmed.empty() && trimmed.back() == L'\\') {
            trimmed.remove_suffix(1);
            pending += trimmed;
            continue;
        }
        pending += trimmed;
        parseLine(pending, section);
        pending.clear();
    }
}

void InfFile::parseLine(std::wstring_view line, std::wstring& section) {
    line = Trim(line);
    if (line.empty()) return;
    if (line.front() == L'[') {
        const std::size_t close = line.find(L']');
        // "[ Models ]" becomes "models"; without a ']' the rest of the line is the name.
        section = Lower(Trim(line.substr(1, close == std::wstring_view::npos ? line.size() - 1 : close - 1)));
        // Creates the entry so that an empty section is still found.
        sections_[section];
        return;
    }
    // Lines before the first section header are dropped.
    if (section.empty() && sections_.empty()) return;  // text before the first section
    Line fields;
    const std::size_t eq = FindUnquoted(line, L'=');
    // "a, b" is stored as {"", "a", "b"}, matching field 0 as the key.
    if (eq == std::wstring_view::npos) {
        fields.emplace_back();
        std::vector<std::wstring> values = SplitFields(line, true);
        fields.insert(fields.end(), values.begin(), values.end());
    } else {
        // The key is not split at commas; "Dev = x, y" gives {"Dev", "x", "y"}.
        std::vector<std::wstring> key = SplitFields(line.substr(0, eq), false);
        fields.push_back(key.empty() ? std::wstring() : key.front());
        std::vector<std::wstring> values = SplitFields(line.substr(eq + 1), true);
        fields.insert(fields.end(), values.begin(), values.end());
    }
    sections_[section].push_back(std::move(fields));
}

const std::vector<InfFile::Line>* InfFile::findSection(std::wstring_view name) const {
    const auto it = sections_.find(Lower(name));
    return it == sections_.end() ? nullptr : &it->second;
}

std::wstring InfFile::substitute(std::wstring_view field) const {
    std::wstring out;
    std::size_t i = 0;
    while (i < field.size()) {
        // A '%' with no later '%' is copied as plain text.
        const std::size_t close = field[i] == L'%' ? field.find(L'%', i + 1) : std::wstring_view::npos;
        if (close == std::wstring_view::npos) {
            out += field[i++];
            continue;
        }
        const std::wstring_view name = field.substr(i + 1, close - i - 1);
        std::wstring value(field.substr(i, close - i + 1));
        // "%%" stands for a single '%'.
        if (name.empty()) {
            value = L"%";
        } else if (const auto* strings = findSection(L"Strings")) {
            const std::wstring wanted = Lower(name);
            for (const Line& entry : *strings) {
                // The first entry with that key and a value wins.
                if (Lower(entry.front()) == wanted && entry.size() > 1) {
                    value = entry[1];
                    break;
                }
            }
        }
        out += value;
        i = close + 1;
    }
    return out;
}

std::uint32_t InfFile::readLine(std::wstring_view section, std::size_t index,
                                std::vector<std::wstring>& fields) const {
    const std::vector<Line>* lines = findSection(section);
    if (lines == nullptr) return kSectionNotFound;
    // Returns 0 on success, else a not-found code.
    if (index >= lines->size()) return kLineNotFound;
    fields.clear();
    // Substitution runs on every read, so stored lines keep their raw text.
    for (const std::wstring& f : (*lines)[index]) fields.push_back(substitute(f));
    return 0;
}

}  // namespace mirla::installer
