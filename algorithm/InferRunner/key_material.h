#pragma once
// The 48-byte key block of the model files: a 32-byte AES-256 key followed by
// a 16-byte initialisation vector. Built once per process (thread-safe) from
// the file named by TINTNET_KEY_FILE or, without it, from the built-in block.
#include "inferrunner_export.h"

#include <array>
#include <string>

namespace tintnet {

struct KeyMaterial {
    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> iv{};
    // Empty when the block is usable; otherwise why the setting was refused.
    std::string error;
};

const KeyMaterial& keyMaterial();

// Parses 96 hexadecimal digits (surrounding white space allowed) into a block;
// sets error on anything else.
INFERRUNNER_EXPORT KeyMaterial parseKeyText(const std::string& text);

}  // namespace tintnet
