// Hand-edited settings files are outside input: parsing, looking up and
// rewriting any text must stay within bounds and keep what it was given.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    mirla::IniDocument doc(text);
    for (const char* key : {"cap", "shootnum", "savepath"}) {
        if (auto v = doc.value("Main", key)) (void)mirla::ParseProfileInt(*v);
    }
    doc.setValue("Main", "cap", "3");
    mirla::IniDocument again(doc.serialize());
    if (again.value("Main", "cap") != std::string("3")) __builtin_trap();
    return 0;
}
