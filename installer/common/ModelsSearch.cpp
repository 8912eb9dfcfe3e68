/*
 * Finds the device in an INF through an InfLineSource. Field 1 of the first Manufacturer line
 * names the models section, whose lines are read from index 0 until readLine fails. A failed
 * Manufacturer read is returned as it is, and no match gives kErrorNoMoreItems.
 */
#include "ModelsSearch.h"

namespace mirla::installer {
namespace {

std::wstring FieldOrEmpty(const std::vector<std::wstring>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::wstring();
}

}  // namespace

DeviceSearchResult SearchDevice(const InfLineSource& inf, std::wstring_view wantedId) {
    DeviceSearchResult result;
    std::vector<std::wstring> fields;
    result.error = inf.readLine(L"Manufacturer", 0, fields);
    if (result.error != 0) return result;
    result.manufacturer = FieldOrEmpty(fields, 0);
    result.modelsSection = FieldOrEmpty(fields, 1);

    for (std::size_t line = 0; inf.readLine(result.modelsSection, line, fields) == 0; ++line) {
        // Fields from 2 on are IDs, and a shorter line still gets one pass, where FieldOrEmpty
        // yields an empty ID.
        const std::size_t idCount = fields.size() > 2 ? fields.size() - 2 : 1;
        for (std::size_t i = 0; i < idCount; ++i) {
            std::wstring id = FieldOrEmpty(fields, 2 + i);
            if (wantedId.empty() || id == wantedId) {
                result.description = FieldOrEmpty(fields, 0);
                result.hardwareId = std::move(id);
                return result;
            }
        }
    }
    result.error = kErrorNoMoreItems;
    return result;
}

}  // namespace mirla::installer
