#pragma once
// The still-image document the image panes act on: the coordinator's current
// one, asked again for each action (null before the image view exists).
#include "Coordinator.h"
#include "PictureStore.h"

inline PictureStore* CurrentImageDocument()
{
    return Coordinator::GetInstance()->GetPictureStore();
}
