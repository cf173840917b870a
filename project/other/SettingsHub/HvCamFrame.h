#pragma once
// The camera frame record shared between the acquisition loop, the frame
// pipeline, the spectrometer and the settings: the first part of every frame
// block. Defined with the image record and the sequence header in one place.
#include "HvImage.h"
