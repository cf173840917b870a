#pragma once
// The capture pipeline's disk bench (needs a running QApplication).
void RunCaptureBench();
