#pragma once

#include <QtGlobal>

namespace formatbridge {

// Bytes of physical memory the system can still hand out (MemAvailable);
// 0 when it cannot be read, so that nothing large is decoded blindly.
qint64 AvailableMemoryBytes();

} // namespace formatbridge
