#pragma once
// A small reader of INF text: "[Section]" headers, "key = field, field"
// lines, ';' comments, double-quoted fields, '\' line continuation and
// %name% substitution from [Strings]. On Windows the setup interface reads
// INFs itself; this reader lets the installer's logic and the shipped INFs be
// checked on any system. The object owns its copy of the text and is used
// from one thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ModelsSearch.h"

namespace mirla::installer {

class InfFile final : public InfLineSource {
public:
    // Bytes are read as Latin-1; a UTF-8 byte order mark is skipped.
    explicit InfFile(std::string_view text);

    std::uint32_t readLine(std::wstring_view section, std::size_t index,
                           std::vector<std::wstring>& fields) const override;

    // The text of a [Strings] entry, or the %name% itself when undefined.
    std::wstring substitute(std::wstring_view field) const;

    std::size_t sectionCount() const { return sections_.size(); }

private:
    using Line = std::vector<std::wstring>;  // field 0 = key (may be empty)
    void parseLine(std::wstring_view line, std::wstring& section);
    const std::vector<Line>* findSection(std::wstring_view name) const;

    std::map<std::wstring, std::vector<Line>> sections_;  // keyed by lower-case name
};

}  // namespace mirla::installer
