#pragma once
// Names, element types and dimensions of an ONNX model's graph inputs and
// outputs, read straight from the model bytes (the network library does not
// report an input's shape).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tintnet {

struct TensorSignature {
    std::string name;
    int elementType = 0;          // ONNX TensorProto.DataType; 1 is float
    std::vector<int64_t> dims;    // a symbolic or missing dimension reads as -1
};

struct ModelSignature {
    std::vector<TensorSignature> inputs;  // initializers listed as inputs are left out
    std::vector<TensorSignature> outputs;
};

// Throws std::runtime_error on bytes that are not a well-formed model.
ModelSignature readModelSignature(const unsigned char* data, size_t size);

}  // namespace tintnet
