#pragma once

#include "MeasureConfigManager.h"

// The measuring configuration the drawing desk follows (tool choice,
// draw/select/delete mode, list notifications).
namespace GaugeDeskDetail {
inline MeasureConfigManager* Config()
{
    return MeasureConfigManager::GetInstance();
}
} // namespace GaugeDeskDetail
