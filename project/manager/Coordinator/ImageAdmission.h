#pragma once
// Admission of still images before they are opened: at most 150,000,000
// pixels (unless large images are allowed) and at most a third of the free
// physical memory. The decision is fed with counts so that it can be tried
// without such files; the coordinator and the update thread feed it.
#include "coordinator_export.h"

#include <QString>
#include <QtGlobal>

namespace ImageAdmission {

constexpr qint64 kMaxPixels = 150000000;

enum Verdict { Admitted = 0, TooLarge = 1, InsufficientMemory = 2 };

// The file check: `pixels` and `bytes` as the header gives them. Memory is
// read through `readMemory(total, free)` only when the pixel count passes.
// Logs every step.
COORDINATOR_EXPORT Verdict CheckFile(const QString& path, qint64 pixels, qint64 bytes, bool allowLarge,
                                     void (*readMemory)(qint64& total, qint64& free));
// The decoded-picture check of the update thread.
COORDINATOR_EXPORT Verdict CheckDecoded(int width, int height, qint64 bytes, bool allowLarge,
                                        void (*readMemory)(qint64& total, qint64& free));

// "1.50 K", "2.00 M", "3.10 B" (decimal divisors; below 1000 the plain count).
COORDINATOR_EXPORT QString FormatCount(qint64 count);
// Two decimals in binary units: " KB" up to 1,048,575 bytes (when
// `withKilobytes`), " MB" up to 1,073,741,823, else " GB".
COORDINATOR_EXPORT QString FormatBytes(qint64 bytes, bool withKilobytes);

} // namespace ImageAdmission
