#pragma once
// The capture pipeline's disk bench (needs a running QApplication).
void RunCaptureBench(int rounds = 3);
// One live stitching turn and the hand-over (needs a running QApplication).
void RunLiveStitchBench();
// The capture's hand-over with every processor busy, with and without the
// capture's lowest-priority populator: the time the hand-over sleeps
// (waiting for the capture's lock), `seconds` per run, `rounds` of each.
void RunHandOverBench(int seconds = 10, int rounds = 2);
// What a frame of each simulated camera takes: its block in memory before
// (room for three channels) and now, the frames a capture to memory holds
// and the frames a capture of 1000 TIFF frames takes on a 20 GB disk.
void RunSizingBench();
