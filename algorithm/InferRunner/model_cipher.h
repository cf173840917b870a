#pragma once
// Deciphers a model file (AES-256-CBC, PKCS#7 padding) in memory.
#include "key_material.h"

#include <string>
#include <vector>

namespace tintnet {

enum class DecipherStatus { Ok, CannotOpen };

// Reads the whole file at `path` and deciphers it with `keys` into `plain`.
// Returns CannotOpen when the file does not open; throws std::runtime_error
// with the failing step's text when the cipher refuses.
DecipherStatus decipherFile(const std::string& path, const KeyMaterial& keys, std::vector<unsigned char>& plain);

}  // namespace tintnet
