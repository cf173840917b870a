#include "AsfMend.h"

#include "ContainerBytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace mediacodecs {
namespace {

using bytes::Le32;
using bytes::Le64;
using bytes::PutLe32;
using bytes::PutLe64;
using bytes::ReadAt;
using bytes::WriteAt;

using Guid = std::array<unsigned char, 16>;
// Object ids as the file holds them (their first three fields little-endian).
constexpr Guid kHeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kDataObject = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                              0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kFileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                  0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr Guid kStreamProperties = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                    0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr Guid kVideoMedia = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                              0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
// The index objects that follow the data object: the simple index, the
// index, the media object index and the timecode index.
constexpr Guid kIndexObjects[] = {
    {0x90, 0x08, 0x00, 0x33, 0xB1, 0xE5, 0xCF, 0x11, 0x89, 0xF4, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB},
    {0xD3, 0x29, 0xE2, 0xD6, 0xDA, 0x35, 0xD1, 0x11, 0x90, 0x34, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xBE},
    {0xF8, 0x03, 0xB1, 0xFE, 0xAD, 0x12, 0x64, 0x4C, 0x84, 0x0F, 0x2A, 0x1D, 0x2F, 0x7A, 0xD4, 0x8C},
    {0xD0, 0x3F, 0xB7, 0x3C, 0x4A, 0x0C, 0x03, 0x48, 0x95, 0x3D, 0xED, 0xF7, 0xB6, 0x22, 0x8F, 0x0C},
};

bool Is(const unsigned char* p, const Guid& id)
{
    return std::memcmp(p, id.data(), id.size()) == 0;
}

// The header object is read whole: one larger than this is not one of a
// recorded video.
constexpr uint64_t kMostHeaderBytes = uint64_t(64) << 20;
constexpr uint32_t kHeaderFixedBytes = 30;
constexpr uint32_t kDataFixedBytes = 50;
// Fields of the file properties object (from its start).
constexpr size_t kFileSizeAt = 40;
constexpr size_t kPacketCountAt = 56;
constexpr size_t kPlayDurationAt = 64;
constexpr size_t kSendDurationAt = 72;
constexpr size_t kPrerollAt = 80;
constexpr size_t kFlagsAt = 88;
constexpr size_t kMinPacketAt = 92;
constexpr size_t kMaxPacketAt = 96;
constexpr size_t kFilePropertiesBytes = 104;
constexpr uint32_t kBroadcast = 0x1; // sizes and durations not valid
// Fields of the data object.
constexpr size_t kDataSizeAt = 16;
constexpr size_t kDataPacketsAt = 40;

// A value of a packet of `type` (0: none, 1: byte, 2: word, 3: double
// word) at `at`, before `end`.
bool Value(const unsigned char* p, uint32_t& at, uint32_t end, unsigned type, uint32_t& value)
{
    static const uint32_t kBytes[] = {0, 1, 2, 4};
    const uint32_t n = kBytes[type & 3];
    if (at > end || end - at < n)
        return false;
    value = n == 0 ? 0 : n == 1 ? p[at] : n == 2 ? uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 : Le32(p + at);
    at += n;
    return true;
}

// A payload of a data packet: a piece of a frame (media object) of one
// stream, or, compressed, several whole small frames.
struct Payload
{
    uint32_t begin = 0, end = 0; // its bytes in the packet, its own header included
    unsigned stream = 0;
    uint32_t object = 0;     // the frame's number (modulo the field's size)
    uint32_t offset = 0;     // of this piece in the frame
    uint32_t replicated = 0; // bytes of replicated data
    uint32_t replicatedAt = 0;
    uint32_t dataAt = 0, bytes = 0;
};

struct Packet
{
    uint32_t flagsAt = 0; // the length type flags, after the error correction data
    uint32_t length = 0;  // the packet's own length (its size, or the smaller one it names)
    bool several = false; // multiple payloads, each with its length
    unsigned lengthType = 0;
    std::vector<Payload> payloads;
};

// The payloads of the data packet `p` of `size` bytes; false when it is no
// packet.
bool ParsePacket(const unsigned char* p, uint32_t size, Packet& packet)
{
    packet = Packet();
    uint32_t at = 0;
    if (p[0] & 0x80) {
        // Error correction data: its length type must be 0, no opaque data.
        if (p[0] & 0x70)
            return false;
        at = 1 + (p[0] & 0x0F);
    }
    if (at + 2 > size)
        return false;
    packet.flagsAt = at;
    const unsigned flags = p[at];
    const unsigned properties = p[at + 1];
    at += 2;
    uint32_t length = 0, sequence = 0, padding = 0;
    if (!Value(p, at, size, flags >> 5, length) || !Value(p, at, size, flags >> 1, sequence) ||
        !Value(p, at, size, flags >> 3, padding) || size - at < 6)
        return false;
    at += 6; // send time, duration
    packet.length = (flags >> 5) & 3 ? length : size;
    if (packet.length > size || packet.length < at || padding > packet.length - at)
        return false;
    const uint32_t end = packet.length - padding;
    packet.several = flags & 1;
    uint32_t count = 1;
    if (packet.several) {
        if (at >= end)
            return false;
        packet.lengthType = p[at] >> 6;
        count = p[at] & 0x3F;
        ++at;
        if (packet.lengthType == 0)
            return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        Payload payload;
        payload.begin = at;
        if (at >= end)
            return false;
        payload.stream = p[at++] & 0x7F;
        if (!Value(p, at, end, properties >> 4, payload.object) ||
            !Value(p, at, end, properties >> 2, payload.offset) ||
            !Value(p, at, end, properties, payload.replicated) || end - at < payload.replicated)
            return false;
        payload.replicatedAt = at;
        at += payload.replicated;
        if (packet.several) {
            if (!Value(p, at, end, packet.lengthType, payload.bytes))
                return false;
        } else {
            payload.bytes = end - at;
        }
        if (end - at < payload.bytes)
            return false;
        payload.dataAt = at;
        at += payload.bytes;
        payload.end = at;
        packet.payloads.push_back(payload);
    }
    return true;
}

// The frames of the streams as the packets bring their pieces.
class Frames
{
public:
    explicit Frames(unsigned video) : video_(video) {}

    // Takes the pieces of `packet`; false when they are no pieces of
    // frames. `whole` says of each payload whether its frame is whole once
    // the packet has been taken; `videoEnds` whether a frame of the video
    // stream ended in it.
    bool Take(const unsigned char* p, const Packet& packet, std::vector<bool>& whole, bool& videoEnds)
    {
        videoEnds = false;
        std::vector<uint64_t> serials(packet.payloads.size(), 0); // 0: a lost piece
        std::vector<uint64_t> ended;
        for (size_t i = 0; i < packet.payloads.size(); ++i) {
            const Payload& payload = packet.payloads[i];
            if (payload.replicated == 1) {
                // Compressed: whole frames, each after a byte of its size;
                // the offset field holds the first one's time.
                uint32_t at = payload.dataAt;
                const uint32_t end = payload.dataAt + payload.bytes;
                while (at < end) {
                    at += 1 + p[at];
                    if (at > end)
                        return false;
                    if (payload.stream == video_)
                        Ended(payload.offset, videoEnds);
                }
                serials[i] = kWhole;
                continue;
            }
            uint32_t size = payload.bytes;
            uint32_t time = 0;
            if (payload.replicated >= 8) {
                size = Le32(p + payload.replicatedAt);
                time = Le32(p + payload.replicatedAt + 4);
            } else if (payload.replicated != 0 || payload.offset != 0) {
                return false;
            }
            Piece& piece = pieces_[payload.stream];
            if (payload.offset == 0) {
                piece = Piece{true, payload.object, size, 0, time, ++serial_};
            } else if (!piece.open || piece.object != payload.object || piece.got != payload.offset) {
                piece.open = false; // a piece of a frame whose start is lost
                continue;
            }
            serials[i] = piece.serial;
            piece.got += payload.bytes;
            if (piece.got >= piece.size) {
                piece.open = false;
                if (piece.got > piece.size)
                    continue; // more than the frame holds
                ended.push_back(piece.serial);
                if (payload.stream == video_)
                    Ended(piece.time, videoEnds);
            }
        }
        whole.assign(serials.size(), false);
        for (size_t i = 0; i < serials.size(); ++i)
            whole[i] =
                serials[i] == kWhole || std::find(ended.begin(), ended.end(), serials[i]) != ended.end();
        return true;
    }

    uint64_t Count() const { return count_; }
    uint32_t FirstTime() const { return first_; }
    uint32_t LastTime() const { return last_; }

private:
    static constexpr uint64_t kWhole = ~uint64_t(0);

    void Ended(uint32_t time, bool& videoEnds)
    {
        if (count_++ == 0)
            first_ = time;
        last_ = time;
        videoEnds = true;
    }

    struct Piece
    {
        bool open = false;
        uint32_t object = 0;
        uint32_t size = 0, got = 0;
        uint32_t time = 0; // presentation time, ms
        uint64_t serial = 0;
    };
    const unsigned video_;
    std::array<Piece, 128> pieces_{};
    uint64_t serial_ = 0;
    uint64_t count_ = 0;
    uint32_t first_ = 0, last_ = 0;
};

// The packet `p` (`size` bytes) with only the payloads `keep` names, the
// rest of it padding.
std::vector<unsigned char> WithoutPayloads(const unsigned char* p, uint32_t size, const Packet& packet,
                                           const std::vector<bool>& keep)
{
    if (!packet.several)
        return {};
    static const uint32_t kBytes[] = {0, 1, 2, 4};
    const unsigned flags = p[packet.flagsAt];
    // The padding's length as a word (a double word in packets above 64 KB).
    const unsigned paddingType = size > 0xFFFF ? 3 : 2;
    std::vector<unsigned char> out(p, p + packet.flagsAt);
    out.push_back(uint8_t((flags & ~0x18u) | paddingType << 3));
    out.push_back(p[packet.flagsAt + 1]);
    // Packet length and sequence as they were, the padding's length anew.
    uint32_t at = packet.flagsAt + 2;
    const uint32_t lengthAndSequence = kBytes[(flags >> 5) & 3] + kBytes[(flags >> 1) & 3];
    out.insert(out.end(), p + at, p + at + lengthAndSequence);
    at += lengthAndSequence + kBytes[(flags >> 3) & 3];
    const size_t paddingAt = out.size();
    out.resize(out.size() + kBytes[paddingType], 0);
    out.insert(out.end(), p + at, p + at + 6); // send time, duration
    at += 6;
    const auto kept = unsigned(std::count(keep.begin(), keep.end(), true));
    out.push_back(uint8_t((p[at] & 0xC0) | kept));
    for (size_t i = 0; i < packet.payloads.size(); ++i)
        if (keep[i])
            out.insert(out.end(), p + packet.payloads[i].begin, p + packet.payloads[i].end);
    if (out.size() > packet.length)
        return {};
    const uint32_t padding = packet.length - uint32_t(out.size());
    if (paddingType == 2)
        bytes::PutLe16(out.data() + paddingAt, uint16_t(padding));
    else
        PutLe32(out.data() + paddingAt, padding);
    out.resize(size, 0);
    return out;
}

} // namespace

bool IsAsf(const unsigned char* head, size_t bytes)
{
    return bytes >= kHeaderObject.size() && Is(head, kHeaderObject);
}

int KeepWholeAsfFrames(std::FILE* f, uint64_t fileSize)
{
    unsigned char fixed[kHeaderFixedBytes];
    if (fileSize < kHeaderFixedBytes || !ReadAt(f, 0, fixed, sizeof fixed) || !Is(fixed, kHeaderObject))
        return 0;
    const uint64_t headerBytes = Le64(fixed + 16);
    if (headerBytes < kHeaderFixedBytes || headerBytes > kMostHeaderBytes ||
        headerBytes + kDataFixedBytes > fileSize)
        return 0;
    std::vector<unsigned char> header(size_t(headerBytes) + kDataFixedBytes);
    if (!ReadAt(f, 0, header.data(), header.size()))
        return 0;
    // The file properties and the video stream's number.
    size_t properties = 0;
    unsigned video = 0;
    for (size_t at = kHeaderFixedBytes; at + 24 <= headerBytes;) {
        const unsigned char* object = header.data() + at;
        const uint64_t bytes = Le64(object + 16);
        if (bytes < 24 || bytes > headerBytes - at)
            break;
        if (Is(object, kFileProperties) && bytes >= kFilePropertiesBytes && !properties)
            properties = at;
        else if (Is(object, kStreamProperties) && bytes >= 78 && !video && Is(object + 24, kVideoMedia))
            video = (uint32_t(object[72]) | uint32_t(object[73]) << 8) & 0x7F;
        at += size_t(bytes);
    }
    unsigned char* props = header.data() + properties;
    unsigned char* data = header.data() + headerBytes;
    if (!properties || !video || !Is(data, kDataObject))
        return 0;
    // Packets of one size only.
    const uint32_t packetSize = Le32(props + kMinPacketAt);
    if (packetSize < 16 || packetSize != Le32(props + kMaxPacketAt))
        return 0;
    const uint64_t first = headerBytes + kDataFixedBytes;
    // The data object's end as its writer set it at the file's end (its
    // size and packet count agree, within the file), else the file's.
    const uint64_t declared = Le64(data + kDataSizeAt);
    const uint64_t declaredPackets = Le64(data + kDataPacketsAt);
    const bool sized = declaredPackets > 0 && declared >= kDataFixedBytes &&
                       declared <= fileSize - headerBytes && (declared - kDataFixedBytes) % packetSize == 0 &&
                       (declared - kDataFixedBytes) / packetSize == declaredPackets;
    const uint64_t limit = sized ? headerBytes + declared : fileSize;

    Frames frames(video);
    std::vector<unsigned char> p(packetSize);
    Packet packet;
    std::vector<bool> whole;
    uint64_t packets = 0;
    bool walked = true; // every packet up to the limit read
    // The last packet in which a frame of the video stream ends, and the
    // frames and times up to it.
    uint64_t last = 0;
    uint64_t lastFrames = 0;
    uint32_t firstTime = 0, lastTime = 0;
    Packet lastPacket;
    std::vector<bool> lastWhole;
    if (fseeko(f, off_t(first), SEEK_SET) != 0)
        return 0;
    for (uint64_t at = first; at + packetSize <= limit; at += packetSize, ++packets) {
        bool videoEnds = false;
        if (std::fread(p.data(), 1, packetSize, f) != packetSize)
            return 0;
        if (std::any_of(std::begin(kIndexObjects), std::end(kIndexObjects),
                        [&p](const Guid& id) { return Is(p.data(), id); }) ||
            !ParsePacket(p.data(), packetSize, packet) || !frames.Take(p.data(), packet, whole, videoEnds)) {
            walked = false;
            break;
        }
        if (videoEnds) {
            last = packets;
            lastFrames = frames.Count();
            firstTime = frames.FirstTime();
            lastTime = frames.LastTime();
            lastPacket = packet;
            lastWhole = whole;
        }
    }
    // A file as its writer ended it.
    if (sized && walked && packets == declaredPackets && Le64(props + kFileSizeAt) == fileSize &&
        Le64(props + kPacketCountAt) == packets && !(Le32(props + kFlagsAt) & kBroadcast))
        return int(std::min<uint64_t>(INT32_MAX, frames.Count()));
    if (lastFrames == 0)
        return 0;

    // Cut after the packet of the last whole frame, that packet without
    // the pieces of the frames after it.
    const uint64_t keptPackets = last + 1;
    const uint64_t lastAt = first + last * packetSize;
    const uint64_t end = lastAt + packetSize;
    std::vector<unsigned char> rebuilt;
    if (std::find(lastWhole.begin(), lastWhole.end(), false) != lastWhole.end()) {
        if (!ReadAt(f, lastAt, p.data(), packetSize))
            return 0;
        rebuilt = WithoutPayloads(p.data(), packetSize, lastPacket, lastWhole);
        if (rebuilt.empty())
            return 0;
    }
    std::fflush(f);
    if (::ftruncate(fileno(f), off_t(end)) != 0 ||
        (!rebuilt.empty() && !WriteAt(f, lastAt, rebuilt.data(), rebuilt.size())))
        return 0;
    // The sizes, counts and durations (100 ns units; the play duration
    // includes the preroll, the presentation times do too) of what it holds.
    const uint64_t frameTime =
        lastFrames > 1 && lastTime > firstTime ? (lastTime - firstTime) / (lastFrames - 1) : 0;
    const uint64_t play = (uint64_t(lastTime) + frameTime) * 10000;
    const uint64_t preroll = Le64(props + kPrerollAt) * 10000;
    PutLe64(props + kFileSizeAt, end);
    PutLe64(props + kPacketCountAt, keptPackets);
    PutLe64(props + kPlayDurationAt, play);
    PutLe64(props + kSendDurationAt, play > preroll ? play - preroll : 0);
    PutLe32(props + kFlagsAt, Le32(props + kFlagsAt) & ~kBroadcast);
    PutLe64(data + kDataSizeAt, kDataFixedBytes + keptPackets * packetSize);
    PutLe64(data + kDataPacketsAt, keptPackets);
    if (!WriteAt(f, properties, props, kFilePropertiesBytes) ||
        !WriteAt(f, headerBytes, data, kDataFixedBytes) || ::fdatasync(fileno(f)) != 0)
        return 0;
    return int(std::min<uint64_t>(INT32_MAX, lastFrames));
}

} // namespace mediacodecs
