#pragma once
// Progress value and stop request, the only state shared with other threads
// (the caller's progress dialog reads the one and its stop button sets the
// other while a deconvolution runs). Both are atomics: lock-free and safe to
// use from any thread.
#include "deblurengine_export.h"

namespace deblur {

// The stop flag, set by setStopCalc and cleared by initStopFlagAndPer.
bool stopRequested();
void requestStop();
void clearStopAndProgress();

// The stages' own progress value. Steps are added by widening to double,
// adding and narrowing back to float. Callers see it through publishedProgress,
// which holds at most 0.99 until finishProgress marks the output as written
// (with four or five outer passes the stages' value climbs past 1).
float progress();
void setProgress(float value);
void addProgress(double step);
void finishProgress();
float publishedProgress();

// Test hook: called on the computing thread with every value published.
using ProgressListener = void (*)(float value, void* context);
DEBLURENGINE_EXPORT void setProgressListener(ProgressListener listener, void* context);

}  // namespace deblur
