/*
 * Starts the Aravis fake camera as a child process and polls register 0 over GVCP until a read
 * succeeds or 50 attempts have failed. The namespace runner takes the whole test body, which
 * starts the camera itself.
 */
#include "FakeCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gvcp/GvcpModule.h"

namespace ecltest {

bool start_fake_camera(std::unique_ptr<ChildProcess>& camera, const char* failure)
{
    // The new process is created before the assignment destroys an old one, so a caller replacing
    // a running camera must reset the pointer first.
    camera = std::make_unique<ChildProcess>(std::vector<std::string>{kFakeCamera, "-i", "lo"});
    if (wait_for_camera_answer())
        return true;
    ADD_FAILURE() << failure;
    return false;
}

bool wait_for_camera_answer()
{
    CGvcpModule probe("127.0.0.1");
    probe.gvcp_timeout_ms.store(100);
    probe.gvcp_retry_times.store(1);
    for (int i = 0; i < 50; ++i) {
        uint32_t version = 0;
        if (probe.read_reg(0x0000, &version) == 0)
            return true;
    }
    return false;
}

void run_with_fake_camera_or_skip(const std::function<int()>& body, int timeout_seconds)
{
    // GTEST_SKIP returns from this function, so the body does not run.
    if (!program_available(kFakeCamera) || !program_available(kArvTool))
        GTEST_SKIP() << "Aravis tools (" << kFakeCamera << ", " << kArvTool << ") are not installed";
    run_scenario_in_private_netns(body, "GVCP peer tests", timeout_seconds);
}

} // namespace ecltest
