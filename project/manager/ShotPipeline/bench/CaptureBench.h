#pragma once
// The capture pipeline's disk bench (needs a running QApplication).
void RunCaptureBench(int rounds = 3);
// One live stitching turn and the hand-over (needs a running QApplication).
void RunLiveStitchBench();
