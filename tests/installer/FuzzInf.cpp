// Reads arbitrary bytes as an INF and searches it, the way DEVPLANT's logic
// reads the INF it is given.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "InfFile.h"
#include "ModelsSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mirla::installer::InfFile inf(text);
    (void)mirla::installer::SearchDevice(inf, L"");
    (void)mirla::installer::SearchDevice(inf, L"Root\\TarnLiveVirtualCamera");
    return 0;
}
