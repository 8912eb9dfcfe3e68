#pragma once
// Finding the device to install in an INF: the first line of "Manufacturer"
// names the models section, whose lines give a description, an install
// section and hardware IDs. Reading the lines is left to an InfLineSource so
// that Windows reads them through the setup interface and tests through the
// plain InfFile.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirla::installer {

// The platform's "no more items" code, given when no models line matches.
inline constexpr std::uint32_t kErrorNoMoreItems = 259;

// Read access to the lines of an opened INF. Owned by the caller, used from
// one thread for the length of one search.
class InfLineSource {
public:
    virtual ~InfLineSource() = default;
    // Fields of line `index` of `section` (field 0 is the key, empty when the
    // line has none). Returns 0, or the platform's error code when there is
    // no such section or line.
    virtual std::uint32_t readLine(std::wstring_view section, std::size_t index,
                                   std::vector<std::wstring>& fields) const = 0;
};

struct DeviceSearchResult {
    std::uint32_t error = 0;   // 0 on success
    std::wstring manufacturer;  // field 0 of the first "Manufacturer" line
    std::wstring modelsSection; // field 1 of it, used as written
    std::wstring description;   // of the chosen models line
    std::wstring hardwareId;    // the chosen ID
};

// An empty wantedId takes the first ID of the first models line; otherwise the
// first ID equal to wantedId (case-sensitive). Only the first manufacturer is
// searched. A line without IDs counts as having one empty ID.
DeviceSearchResult SearchDevice(const InfLineSource& inf, std::wstring_view wantedId);

}  // namespace mirla::installer
