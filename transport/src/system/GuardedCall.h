// The boundary of the library object's methods: nothing they raise leaves
// as an exception.
#pragma once

#include <cstdint>

#include "EtherCamLink.h"

// Runs f; a raised GEV_ERROR becomes its value, anything else GEV_ERR_UNEXPECTED.
template <typename F> int32_t guarded(F&& f)
{
    try {
        return f();
    } catch (GEV_ERROR code) {
        return static_cast<int32_t>(code);
    } catch (...) {
        return GEV_ERR_UNEXPECTED;
    }
}
