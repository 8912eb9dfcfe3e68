#include "CamprepCommand.h"

namespace mirla::installer {

std::wstring_view CamprepCommandLine(bool runsUnderWow64) {
    return runsUnderWow64 ? kCamprepCommand64 : kCamprepCommand32;
}

}  // namespace mirla::installer
