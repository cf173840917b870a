// Fuzzing harness: bytes from the objective turret's serial port, fed to the
// reply parser in the pieces the port hands over (the first byte sets the
// piece length), the way the magnification manager collects them.
#include <QByteArray>

#include "MagnificationProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = size_t(data[0] % 16) + 1;
    QByteArray buffer;
    for (size_t at = 1; at < size; at += piece) {
        buffer.append(reinterpret_cast<const char*>(data + at), int(std::min(piece, size - at)));
        for (int hole : MagnificationProtocol::TakeReplies(buffer))
            (void)hole;
        if (buffer.size() > 2 * MagnificationProtocol::kReplyLength + int(piece))
            __builtin_trap(); // the parser must not keep what it cannot use
    }
    return 0;
}
