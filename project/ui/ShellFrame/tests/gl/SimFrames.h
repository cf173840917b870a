#pragma once
// Display frames of a simulated camera: its frames through the live display
// conversion (16-bit samples keep their high byte), as the acquisition loop
// shows them. Shared by the OpenGL tests and the drawing benchmark.
#include <QImage>
#include <QVector>

// Captures `count` frames of camera `index` of the running simulated SDK;
// fewer (or none) when the camera does not deliver.
QVector<QImage> CaptureDisplayFrames(int index, int count);
