/*
 * Emulates a camera that streams: a register device answers the host, while a thread sends
 * generated frames at a fixed rate. The two sides meet in the registers and a few flags. The host
 * writes the stream port, packet size, image size and start command; the thread reads them anew
 * for each frame. Frames flow only while acquisition is on, the port is not 0 and the camera is
 * not silenced. The constructor fills the registers before it starts the thread, and the
 * destructor joins the thread before it removes the write hook.
 */
#include "StreamingCamera.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace ecltest {

namespace {

// The addresses from 0x1000 on are repeated in the description below, where the host learns them,
// so a change here must be made there as well.
constexpr uint32_t kWidthReg = 0x1000;
constexpr uint32_t kHeightReg = 0x1020;
constexpr uint32_t kFrameRateReg = 0x1040;
constexpr uint32_t kStartReg = 0x1060;
constexpr uint32_t kStopReg = 0x1064;
constexpr uint32_t kPixelFormatReg = 0x1070;
constexpr uint32_t kMono8 = 0x01080001;
constexpr uint32_t kSensorWidthReg = 0x1100;
constexpr uint32_t kSensorHeightReg = 0x1104;
constexpr uint32_t kExposureReg = 0x1118;
// These two belong to the standard stream channel registers, which is why the description does not
// list them. The low 16 bits hold the host's port and the packet size.
constexpr uint32_t kScp0 = 0x0D00;
constexpr uint32_t kScps0 = 0x0D04;

// The description the host downloads to find the features. The sensor registers serve as upper
// limits for Width and Height, while both offsets are held at 0. Features such as Width are
// reached through a separate register node, so names and addresses must agree throughout.
const char kDescription[] = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="LinkTester" VendorName="Vistrand" xmlns="http://www.genicam.org/GenApi/Version_1_1">
  <Category Name="Root">
    <pFeature>DeviceVendorName</pFeature>
    <pFeature>DeviceModelName</pFeature>
    <pFeature>DeviceSerialNumber</pFeature>
    <pFeature>Width</pFeature>
    <pFeature>Height</pFeature>
    <pFeature>PixelFormat</pFeature>
    <pFeature>ExposureTime</pFeature>
  </Category>
  <StringReg Name="DeviceVendorName"><Address>0x48</Address><Length>32</Length><AccessMode>RO</AccessMode></StringReg>
  <StringReg Name="DeviceModelName"><Address>0x68</Address><Length>32</Length><AccessMode>RO</AccessMode></StringReg>
  <StringReg Name="DeviceVersion"><Address>0x88</Address><Length>32</Length><AccessMode>RO</AccessMode></StringReg>
  <StringReg Name="DeviceSerialNumber"><Address>0xD8</Address><Length>16</Length><AccessMode>RO</AccessMode></StringReg>
  <IntReg Name="SensorWidth"><Address>0x1100</Address><Length>4</Length><AccessMode>RO</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <IntReg Name="SensorHeight"><Address>0x1104</Address><Length>4</Length><AccessMode>RO</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <IntReg Name="WidthMax"><Address>0x1100</Address><Length>4</Length><AccessMode>RO</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <IntReg Name="HeightMax"><Address>0x1104</Address><Length>4</Length><AccessMode>RO</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="Width"><pValue>WidthReg</pValue><Min>8</Min><pMax>SensorWidth</pMax><Inc>4</Inc></Integer>
  <IntReg Name="WidthReg"><Address>0x1000</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="Height"><pValue>HeightReg</pValue><Min>8</Min><pMax>SensorHeight</pMax><Inc>2</Inc></Integer>
  <IntReg Name="HeightReg"><Address>0x1020</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="OffsetX"><pValue>OffsetXReg</pValue><Min>0</Min><Max>0</Max></Integer>
  <IntReg Name="OffsetXReg"><Address>0x1110</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="OffsetY"><pValue>OffsetYReg</pValue><Min>0</Min><Max>0</Max></Integer>
  <IntReg Name="OffsetYReg"><Address>0x1114</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Float Name="ExposureTime"><pValue>ExposureTimeReg</pValue><Min>100</Min><Max>1000000</Max><Unit>us</Unit></Float>
  <FloatReg Name="ExposureTimeReg"><Address>0x1118</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></FloatReg>
  <Float Name="AcquisitionFrameRate"><pValue>FrameRateReg</pValue></Float>
  <FloatReg Name="FrameRateReg"><Address>0x1040</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></FloatReg>
  <Enumeration Name="TriggerMode">
    <EnumEntry Name="Off"><Value>0</Value></EnumEntry>
    <EnumEntry Name="On"><Value>1</Value></EnumEntry>
    <pValue>TriggerModeReg</pValue>
  </Enumeration>
  <IntReg Name="TriggerModeReg"><Address>0x111C</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Enumeration Name="AcquisitionMode">
    <EnumEntry Name="Continuous"><Value>0</Value></EnumEntry>
    <pValue>AcquisitionModeReg</pValue>
  </Enumeration>
  <IntReg Name="AcquisitionModeReg"><Address>0x1120</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Command Name="AcquisitionStart"><pValue>StartReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="StartReg"><Address>0x1060</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Command Name="AcquisitionStop"><pValue>StopReg</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="StopReg"><Address>0x1064</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
  <Enumeration Name="PixelFormat">
    <EnumEntry Name="Mono8"><Value>0x01080001</Value></EnumEntry>
    <pValue>PixelFormatReg</pValue>
  </Enumeration>
  <IntReg Name="PixelFormatReg"><Address>0x1070</Address><Length>4</Length><AccessMode>RW</AccessMode><Endianess>BigEndian</Endianess></IntReg>
</RegisterDescription>
)";

// Writes a text register of fixed length. The rest of the field is zeroed and at most field - 1
// characters are copied, so a 32-byte field takes 31 characters and still ends in a zero. The
// field must be at least 1 byte long.
void put_text(RegisterCamera& camera, uint32_t address, const char* text, std::size_t field)
{
    std::vector<uint8_t> bytes(field, 0);
    std::memcpy(bytes.data(), text, std::min(field - 1, std::strlen(text)));
    camera.set_memory(address, bytes);
}

} // namespace

StreamingCamera::StreamingCamera(const Options& options)
    : camera(3956, true), m_options(options)
{
    // The bootstrap registers that discovery reports.
    camera.set_reg(0x0004, 0x80000000u); // big-endian device
    camera.set_reg(0x0008, 0x00000011u); // MAC 00:11:22:33:44:55
    camera.set_reg(0x000C, 0x22334455u);
    camera.set_reg(0x0010, 0x00000007u); // persistent IP, DHCP, link-local
    camera.set_reg(0x0014, 0x00000006u);
    camera.set_reg(0x0024, 0x7F000001u); // 127.0.0.1
    camera.set_reg(0x0034, 0xFF000000u);
    put_text(camera, 0x0048, "Vistrand", 32);
    put_text(camera, 0x0068, options.model, 32);
    put_text(camera, 0x0088, options.version, 32);
    put_text(camera, 0x00D8, options.serial, 16);
    camera.set_reg(0x0938, options.heartbeat_timeout_ms);
    // One byte less than the array, because the zero that ends the string literal is not part of
    // the XML.
    camera.set_local_description("LinkTester.xml",
                                 std::vector<uint8_t>(kDescription, kDescription + sizeof kDescription - 1));
    camera.set_reg(kWidthReg, options.width);
    camera.set_reg(kHeightReg, options.height);
    // The sensor size equals the starting image size, so through the description a host can make
    // the image smaller but not larger than the options say.
    camera.set_reg(kSensorWidthReg, options.width);
    camera.set_reg(kSensorHeightReg, options.height);
    const float exposure_us = 10000.0f;
    uint32_t exposure_bits = 0;
    // The register holds the bits of the float, not a rounded integer: 10000.0 is stored as
    // 0x461C4000.
    std::memcpy(&exposure_bits, &exposure_us, 4);
    camera.set_reg(kExposureReg, exposure_bits);
    float rate = static_cast<float>(options.fps);
    uint32_t rate_bits = 0;
    std::memcpy(&rate_bits, &rate, 4);
    // For the host to read only: the sending thread takes its pace from the options, so writing
    // this register does not change the frame rate.
    camera.set_reg(kFrameRateReg, rate_bits);
    camera.set_reg(kPixelFormatReg, kMono8);
    // Only the address counts, so any value written to the start or stop register switches
    // acquisition. The hook just sets a flag, which the sending thread picks up on its next turn.
    camera.set_write_hook([this](uint32_t address, uint32_t) {
        if (address == kStartReg)
            m_acquiring = true;
        else if (address == kStopReg)
            m_acquiring = false;
    });
    // Started last, because run reads the registers and options at once and should find them
    // filled in.
    m_thread = std::thread([this] { run(); });
}

StreamingCamera::~StreamingCamera()
{
    // The flag has to be set before the join, or the loop would never end. A sleeping thread is
    // not woken, so this can take about one frame period: 100 ms at 10 frames per second.
    m_stop = true;
    m_thread.join();
    // The hook captures this object, so it is taken out before the members it uses are destroyed.
    camera.set_write_hook(nullptr);
}

// Computes the image from the size registers as they are now, so it matches a sent frame only if
// the host has not changed the size since.
std::vector<uint8_t> StreamingCamera::expected_image(uint64_t block) const
{
    return GvspSender::expected_image(block, camera.reg(kWidthReg), camera.reg(kHeightReg));
}

void StreamingCamera::run()
{
    using Clock = std::chrono::steady_clock;
    // One frame's share of a second: 20 frames per second give 50 ms. The rate must be above 0.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / m_options.fps));
    auto next = Clock::now();
    uint64_t block = 0;
    // Bounded: ends with the object.
    while (!m_stop) {
        // Each due time is counted from the one before and not from the end of the work, so
        // sending time does not add up to a slower rate.
        next += period;
        const auto now = Clock::now();
        if (next < now)
            next = now; // a late turn sends one frame, not a burst of the missed ones
        std::this_thread::sleep_until(next);
        // A port of 0 means that no host has opened the stream channel.
        const uint32_t port = camera.reg(kScp0) & 0xFFFF;
        // Skipped turns come before the block counter is raised, so a pause leaves no gap in the
        // ids that a receiver could take for lost frames.
        if (camera.silent || !m_acquiring || port == 0)
            continue;
        // Only the low 16 bits are tested, as a receiver with 16-bit ids sees them: after 65535
        // comes 65537, whose low half is 1.
        if ((++block & 0xFFFF) == 0)
            ++block; // block id 0 is not a frame's
        const uint32_t packet = camera.reg(kScps0) & 0xFFFF;
        m_sender.set_destination(static_cast<uint16_t>(port));
        // Read for every frame, so a size the host writes while streaming applies from the next
        // frame on.
        m_sender.set_geometry(camera.reg(kWidthReg), camera.reg(kHeightReg));
        // Sizes up to and including 576 are replaced by 1500, which also covers a register that
        // was never written; 8192 is used as it is.
        m_sender.set_packet_size(packet > 576 ? packet : 1500);
        // The timestamp was taken before the sleep, so it marks the start of the turn and can lie
        // up to about a period before the sending.
        m_sender.send_frame(block, static_cast<uint64_t>(now.time_since_epoch().count()));
        ++m_sent;
    }
}

} // namespace ecltest
