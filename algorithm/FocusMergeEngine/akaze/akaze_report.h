#pragma once
// The two report forms of the feature detector's device calls.
#include <string>

namespace akaze {

// A guarded runtime call failed: "safeCall() Runtime API error in file
// <unit>, line <site> : <text>." on standard error. The detector then stops
// using the device (it never ends the process).
void reportSafeCall(const char* unit, int site, const std::string& text);

// A pending device error after a stage: "Cuda error <text>. at <unit>:<site>"
// on standard output; processing continues.
void reportCudaError(const char* unit, int site, const std::string& text);

}  // namespace akaze
