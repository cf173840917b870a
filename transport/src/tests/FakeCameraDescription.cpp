/*
 * Extends the camera's own description with a bounded packet size feature and starts the camera
 * with it. A first, temporary camera supplies the original text through arv-tool; the result is
 * kept in camera.xml, so later starts in the same folder go straight to the final process. A
 * separate check compares received pixels with the expected picture.
 */
#include "FakeCameraDescription.h"

namespace ecltest {

namespace {
// These names repeat the ones in FakeCamera.h, which decide whether a test is skipped, so both
// places must change together.
constexpr const char* kCameraProgram = "arv-fake-gv-camera-0.8";
constexpr const char* kToolProgram = "arv-tool-0.8";
} // namespace

std::string description_with_packet_size(const std::string& xml)
{
    const std::string addition =
        "<Integer Name=\"GevSCPSPacketSize\"><pValue>EclScpsRegister</pValue>"
        "<Min>1400</Min><Max>16404</Max><Inc>4</Inc></Integer>\n"
        "<IntReg Name=\"EclScpsRegister\"><Address>0xD04</Address><Length>4</Length>"
        "<AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign>"
        "<Endianess>BigEndian</Endianess></IntReg>\n";
    // The last closing tag is searched for, so the new nodes land inside the root element. Empty
    // tool output has no such tag and yields an empty string, which the caller takes as a reason
    // to try again.
    const std::size_t end = xml.rfind("</RegisterDescription>");
    if (end == std::string::npos)
        return std::string();
    return xml.substr(0, end) + addition + xml.substr(end);
}

bool start_camera_with_packet_size_bounds(std::unique_ptr<ChildProcess>& camera,
                                          const std::vector<std::string>& extra)
{
    if (!file_exists("camera.xml")) {
        camera = std::make_unique<ChildProcess>(std::vector<std::string>{kCameraProgram, "-i", "127.0.0.1"});
        std::string extended;
        for (int round = 0; round < 20 && extended.empty(); ++round) // until the camera answers
            extended = description_with_packet_size(
                run_command(std::string(kToolProgram) + " -a 127.0.0.1 genicam 2>/dev/null"));
        // The temporary camera has to go before the second one starts on the same address.
        camera.reset();
        if (extended.empty())
            return false;
        write_file("camera.xml", extended);
    }
    std::vector<std::string> argv = {kCameraProgram, "-i", "127.0.0.1", "-g", "camera.xml"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    camera = std::make_unique<ChildProcess>(argv);
    return true;
}

// Example: block 300 at x = 10, y = 5 gives 315 mod 255 = 60. Bytes between width and stride are
// not looked at.
bool follows_fake_camera_pattern(const unsigned char* pixels, unsigned width, unsigned height,
                                 std::size_t stride, unsigned block)
{
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            if (pixels[y * stride + x] != (block + x + y) % 255)
                return false;
    return true;
}

} // namespace ecltest
