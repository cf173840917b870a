#pragma once
// Display frames for the drawing benchmark: 16-bit frames of the simulated
// camera through the live display conversion, as the acquisition loop makes
// them.
#include <QImage>
#include <QVector>

// `count` 2048 x 2048 grey display frames; empty when the simulated camera
// cannot deliver.
QVector<QImage> SimulatedDisplayFrames(int count);
// Makes a simulated camera current (the GL item paints only with a camera);
// false when none opens. Closed by CloseBenchCamera.
bool OpenBenchCamera();
void CloseBenchCamera();
