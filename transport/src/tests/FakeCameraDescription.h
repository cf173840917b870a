// The description the tests give Aravis' fake camera (its -g option): its own
// plus GevSCPSPacketSize on SCPS0 with constant bounds, so that the packet
// size is negotiated within them instead of falling back to the minimum.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace ecltest {

// The camera's description `xml` with the feature added; empty when `xml` is
// not a description.
std::string description_with_packet_size(const std::string& xml);

// Starts the fake camera on the loopback serving that description (written
// once to camera.xml in the working directory, fetched from a first run of the
// camera with arv-tool); extra arguments, such as a loss ratio, are passed on.
// False when the description cannot be had. Does not wait for the camera.
bool start_camera_with_packet_size_bounds(std::unique_ptr<ChildProcess>& camera,
                                          const std::vector<std::string>& extra = {});

// Whether a Mono8 image is the fake camera's picture of block `block` at its
// default exposure and gain: pixel (x, y) = (block + x + y) mod 255.
bool follows_fake_camera_pattern(const unsigned char* pixels, unsigned width, unsigned height,
                                 std::size_t stride, unsigned block);

} // namespace ecltest
