#pragma once
// Colour temperature and colour-correction matrix of an 8-bit image from an
// enciphered neural-network model.
//
// tintnet::load deciphers the model file, sets the network up and warms it
// up; run() then turns one image (already in the model input's element
// order, one byte per element) into 12 floats: the colour temperature, the
// two corrected model outputs and the row-normalised 3 x 3 matrix, row by
// row. Diagnostics go to standard output with the prefix "[HALVANE]:"; no
// exception leaves the library.
//
// The key of the model files is read once per process from the file named by
// the environment variable TINTNET_KEY_FILE (96 hexadecimal digits: the
// 32-byte AES key, then the 16-byte initialisation vector); without it the
// library's built-in key block is used.

#include "inferrunner_export.h"

#include <memory>

namespace tintnet {

class INFERRUNNER_EXPORT Infer {
public:
    Infer() = default;
    Infer(const Infer&) = default;
    Infer(Infer&&) = default;
    Infer& operator=(const Infer&) = default;
    Infer& operator=(Infer&&) = default;

    // Estimates the colour temperature and matrix of `size` bytes of image
    // data into result[0..11]. Returns false, leaving result untouched, when
    // size is not the model input's element count or the inference fails.
    // One thread at a time per engine.
    virtual bool run(const unsigned char* data, int size, float* result) = 0;

protected:
    // Engines are destroyed through the shared pointer that load returns.
    ~Infer() = default;
};

// Sets up an engine for the model at `path` (null or empty: the default
// "./halvane_engine/tintnet.halvane") on GPU `device` (below 0: the CPU).
// Returns an empty pointer when the set-up fails. Thread-safe.
INFERRUNNER_EXPORT std::shared_ptr<Infer> load(const char* path, int device);

}  // namespace tintnet
