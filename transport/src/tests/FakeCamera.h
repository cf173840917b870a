// Aravis' fake camera as a GigE Vision peer for the tests: started on the
// loopback of a private network namespace, with arv-tool to compare against.
#pragma once

#include <functional>
#include <memory>

#include "TestSupport.h"

namespace ecltest {

constexpr const char* kFakeCamera = "arv-fake-gv-camera-0.8";
constexpr const char* kArvTool = "arv-tool-0.8";

// Starts the fake camera on lo and waits (bounded) until it answers; a test
// failure with the given text when it does not.
bool start_fake_camera(std::unique_ptr<ChildProcess>& camera,
                       const char* failure = "the fake camera did not answer");

// Waits (bounded) until a camera on 127.0.0.1 answers a register read.
bool wait_for_camera_answer();

// Runs body in a private network namespace and checks its result; skips the
// test where the Aravis tools are not installed or no namespace can be made.
// The bound leaves a loaded machine the time a camera process needs.
void run_with_fake_camera_or_skip(const std::function<int()>& body, int timeout_seconds = 110);

} // namespace ecltest
