#pragma once
// Triple buffer of one kind of spectrum curve, published by the spectrum
// manager to the spectrum views.
//
// The manager writes the back buffer without the lock, then, under `mutex`,
// stores the minimum and maximum and exchanges back and front. A reader
// takes `mutex`, exchanges front and spare, unlocks and draws its spare
// buffer. Released buffers are null: a reader that finds a null spare skips.
#include <QMutex>

struct SPECTRUM_CURVE_BUFFERS
{
    int* back = nullptr;  // written by the manager
    int* front = nullptr; // the newest complete result
    int* spare = nullptr; // the reader's own copy
    QMutex mutex;         // guards the three pointers, minimum and maximum
    int minimum = 0;      // of the last result
    int maximum = 0;
    int width = 0;        // ints per curve row (the largest frame width)
};
