// Compile-time proof that the error-name table carries the platform header's
// values: a wrong code in the table stops the Windows build.
#include <windows.h>
#include <setupapi.h>

#define MIRLA_SETUP_ERROR(name, code) \
    static_assert(static_cast<unsigned long>(name) == code##ul, #name);
#include "SetupErrorNames.inc"
#undef MIRLA_SETUP_ERROR
static_assert(static_cast<unsigned long>(ERROR_IN_WOW64) == 0xE0000235ul, "ERROR_IN_WOW64");
static_assert(ERROR_NO_MORE_ITEMS == 259, "ERROR_NO_MORE_ITEMS");

#include "ErrorReport.h"
#include "ModelsSearch.h"
static_assert(mirla::installer::kErrorInWow64 == ERROR_IN_WOW64, "kErrorInWow64");
static_assert(mirla::installer::kErrorNoMoreItems == ERROR_NO_MORE_ITEMS, "kErrorNoMoreItems");
