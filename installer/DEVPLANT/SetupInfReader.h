#pragma once
// Lines of an INF opened by the setup interface, for the models search.
// Borrows the INF handle from its owner (InfHandle) for one search; main
// thread only.
#include <windows.h>
#include <setupapi.h>

#include "ModelsSearch.h"

namespace mirla::installer {

class SetupInfReader final : public InfLineSource {
public:
    explicit SetupInfReader(HINF inf) : inf_(inf) {}
    std::uint32_t readLine(std::wstring_view section, std::size_t index,
                           std::vector<std::wstring>& fields) const override;

private:
    HINF inf_;
};

}  // namespace mirla::installer
