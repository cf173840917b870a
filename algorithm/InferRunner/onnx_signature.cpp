/*
 * Extracts the names, element types and shapes of a model's inputs and outputs straight from its
 * protobuf bytes, without building the network. Each nested message gets its own Reader, cut to
 * that message's length, and is handed down from model to graph to value info to tensor type to
 * dimension. Fields that are not needed are skipped by wire type. Malformed bytes raise
 * std::runtime_error from the Reader, which setUpSession catches to refuse the model.
 */
#include "onnx_signature.h"

#include <algorithm>
#include <stdexcept>

namespace tintnet {

namespace {

// Field numbers of the ONNX protobuf messages read here.
constexpr uint32_t kModelGraph = 7;
constexpr uint32_t kGraphInitializer = 5;
constexpr uint32_t kGraphInput = 11;
constexpr uint32_t kGraphOutput = 12;
constexpr uint32_t kTensorName = 8;
constexpr uint32_t kValueInfoName = 1;
constexpr uint32_t kValueInfoType = 2;
constexpr uint32_t kTypeTensor = 1;
constexpr uint32_t kTensorElemType = 1;
constexpr uint32_t kTensorShape = 2;
constexpr uint32_t kShapeDim = 1;
constexpr uint32_t kDimValue = 1;

enum WireType : uint32_t { Varint = 0, Fixed64 = 1, Bytes = 2, Fixed32 = 5 };

// A bounds-checked view over one protobuf message.
class Reader {
public:
    // Holds two pointers and owns nothing: the model bytes must outlive every Reader over them.
    // Passing a Reader by value copies its position, so the callee's reading does not move the
    // caller's.
    Reader(const unsigned char* data, size_t size) : p_(data), end_(data + size) {}

    bool atEnd() const { return p_ >= end_; }

    uint64_t varint()
    {
        uint64_t value = 0;
        // Seven bits per byte, lowest group first, with the top bit set while more follow: 0xAC
        // 0x02 gives 44 + (2 << 7) = 300. Ten bytes are the most a 64-bit value takes.
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ >= end_)
                throw std::runtime_error("model bytes end inside a number");
            const unsigned char byte = *p_++;
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        throw std::runtime_error("model bytes hold an overlong number");
    }

    // Reads the next field's key; returns false at the end of the message.
    bool next(uint32_t& field, uint32_t& wire)
    {
        if (atEnd())
            return false;
        // The low three bits are the wire type and the rest the field number: 0x3A is 58, so field
        // 7 with wire type 2, the model's graph.
        const uint64_t key = varint();
        field = static_cast<uint32_t>(key >> 3);
        wire = static_cast<uint32_t>(key & 7);
        return true;
    }

    Reader bytes()
    {
        const uint64_t length = varint();
        // Comparing with the bytes left, instead of advancing the pointer first, keeps a huge
        // length from overflowing it.
        if (length > static_cast<uint64_t>(end_ - p_))
            throw std::runtime_error("model bytes end inside a field");
        Reader inner(p_, static_cast<size_t>(length));
        // This reader moves past the whole nested message at once, however much of it the returned
        // one consumes.
        p_ += length;
        return inner;
    }

    std::string text()
    {
        Reader r = bytes();
        // The copy lets names outlive the model bytes, which setUpSession wipes before it uses the
        // signature.
        return std::string(reinterpret_cast<const char*>(r.p_), static_cast<size_t>(r.end_ - r.p_));
    }

    void skip(uint32_t wire)
    {
        switch (wire) {
        case Varint:
            varint();
            return;
        case Fixed64:
            advance(8);
            return;
        case Bytes:
            // The returned Reader is dropped; the call matters for its bounds check and its step
            // forward.
            bytes();
            return;
        case Fixed32:
            advance(4);
            return;
        default:
            throw std::runtime_error("model bytes hold an unknown field kind");
        }
    }

private:
    void advance(size_t n)
    {
        if (n > static_cast<size_t>(end_ - p_))
            throw std::runtime_error("model bytes end inside a field");
        p_ += n;
    }

    const unsigned char* p_;
    const unsigned char* end_;
};

int64_t readDim(Reader r)
{
    // Stays -1 when the dimension carries no number, as with a symbolic batch axis; setUpSession
    // then counts it as 1. An explicit 0 is kept as 0.
    int64_t value = -1;
    uint32_t field, wire;
    while (r.next(field, wire)) {
        if (field == kDimValue && wire == Varint)
            value = static_cast<int64_t>(r.varint());
        else
            r.skip(wire);
    }
    return value;
}

void readTensorType(Reader r, TensorSignature& t)
{
    uint32_t field, wire;
    while (r.next(field, wire)) {
        if (field == kTensorElemType && wire == Varint) {
            t.elementType = static_cast<int>(r.varint());
        } else if (field == kTensorShape && wire == Bytes) {
            Reader shape = r.bytes();
            uint32_t f, w;
            while (shape.next(f, w)) {
                if (f == kShapeDim && w == Bytes)
                    t.dims.push_back(readDim(shape.bytes()));
                else
                    shape.skip(w);
            }
        } else {
            r.skip(wire);
        }
    }
}

TensorSignature readValueInfo(Reader r)
{
    TensorSignature t;
    uint32_t field, wire;
    while (r.next(field, wire)) {
        if (field == kValueInfoName && wire == Bytes) {
            t.name = r.text();
        } else if (field == kValueInfoType && wire == Bytes) {
            Reader type = r.bytes();
            uint32_t f, w;
            while (type.next(f, w)) {
                if (f == kTypeTensor && w == Bytes)
                    readTensorType(type.bytes(), t);
                else
                    type.skip(w);
            }
        } else {
            r.skip(wire);
        }
    }
    return t;
}

// Only the name is copied; the tensor's weights are stepped over, so large models stay cheap to
// scan.
std::string readInitializerName(Reader r)
{
    uint32_t field, wire;
    std::string name;
    while (r.next(field, wire)) {
        if (field == kTensorName && wire == Bytes)
            name = r.text();
        else
            r.skip(wire);
    }
    return name;
}

}  // namespace

ModelSignature readModelSignature(const unsigned char* data, size_t size)
{
    Reader model(data, size);
    ModelSignature signature;
    // Collected during the scan and compared after it, because protobuf fields may come in any
    // order and an initializer can follow the input it belongs to.
    std::vector<std::string> initializers;
    bool sawGraph = false;
    uint32_t field, wire;
    while (model.next(field, wire)) {
        if (field != kModelGraph || wire != Bytes) {
            model.skip(wire);
            continue;
        }
        sawGraph = true;
        Reader graph = model.bytes();
        uint32_t f, w;
        while (graph.next(f, w)) {
            if (f == kGraphInput && w == Bytes)
                signature.inputs.push_back(readValueInfo(graph.bytes()));
            else if (f == kGraphOutput && w == Bytes)
                signature.outputs.push_back(readValueInfo(graph.bytes()));
            else if (f == kGraphInitializer && w == Bytes)
                initializers.push_back(readInitializerName(graph.bytes()));
            else
                graph.skip(w);
        }
    }
    if (!sawGraph)
        throw std::runtime_error("model bytes hold no graph");
    auto& in = signature.inputs;
    // Some models list their weights as inputs too. With inputs "image" and "w1" and an
    // initializer "w1", only "image" remains. The order of the rest is kept, which matters because
    // setUpSession feeds the first one.
    in.erase(std::remove_if(in.begin(), in.end(),
                            [&](const TensorSignature& t) {
                                return std::find(initializers.begin(), initializers.end(), t.name) !=
                                       initializers.end();
                            }),
             in.end());
    return signature;
}

}  // namespace tintnet
