#pragma once
// Stand-in for the maker's multi-image file library: frames of one geometry
// appended to multi-page TIFF files (one file per stack), in numbered slots
// (0 to 7). Thread-safe.
//
// Init_StackStore prepares a slot for stacks of `stackSize` frames and
// answers whether it can: the frame geometry must be valid and a whole stack
// must stay below 4 GB (a file that every TIFF reader opens). Open_StackStore
// starts the next file; Append_FileBuffer adds one frame of raw pixels
// (rows packed, colour in blue, green, red order); `swap` of the open call
// writes colour as red, green, blue. Close_StackStore syncs the file to the
// disk and closes it: false when a frame could not be written or the disk
// refused the file at the sync.
#include "stackstore_export.h"

#include <cstdint>

STACKSTORE_EXPORT bool Init_StackStore(const char* path, int width, int height, int channels, int bits,
                                       int stackSize, int mode, int slot);
STACKSTORE_EXPORT bool Open_StackStore(const char* path, bool swap, int slot);
STACKSTORE_EXPORT bool Append_FileBuffer(const uint8_t* pixels, int size, int slot);
STACKSTORE_EXPORT bool Close_StackStore(int slot);
STACKSTORE_EXPORT void Uninit_StackStore(int slot);
