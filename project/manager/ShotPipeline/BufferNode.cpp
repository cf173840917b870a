/*
 * Reserves one mapping for many frame blocks, tracks the state of each block's pages, and builds
 * the rings of nodes over blocks. A ring either owns heap blocks or borrows blocks from an arena,
 * and each kind has its own release function. Reserve must come before an arena ring is built, and
 * the arena must outlive the use of that ring's data. The page states are atomics, so threads can
 * move a block forward without a lock while the reservation stands.
 */
#include "BufferNode.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace {

constexpr qint64 kPage = 4096;
constexpr size_t kLargePage = size_t(2) << 20;

// The modulo closes the ring at both ends, and adding count before subtracting 1 keeps the index
// from going negative. With 4 nodes, node 0 gets previous 3 and node 3 gets next 0; a single node
// links to itself.
void LinkRing(QVector<HVCAM_BUFFER_NODE*>& list)
{
    const int count = list.size();
    for (int i = 0; i < count; ++i) {
        list[i]->next = list[(i + 1) % count];
        list[i]->previous = list[(i + count - 1) % count];
    }
}

} // namespace

bool BlockArena::Reserve(qint64 blockSize, int blocks)
{
    Release();
    if (blockSize < hvimg::kRecordSize || blocks < 1)
        return false;
    // Rounds up to whole 4 KiB pages, so a block of 5000 bytes takes a stride of 8192.
    const qint64 step = (blockSize + kPage - 1) / kPage * kPage;
    // Dividing the limit instead of multiplying the sizes keeps the check itself from overflowing.
    if (step > qint64(SIZE_MAX / 2) / blocks)
        return false;
    // One large page more, to start the blocks on a large-page boundary.
    const size_t bytes = size_t(step) * size_t(blocks) + kLargePage;
    pages.reset(new (std::nothrow) std::atomic<Pages>[size_t(blocks)]);
    if (!pages)
        return false;
    for (int i = 0; i < blocks; ++i)
        pages[size_t(i)].store(Pages::Untouched, std::memory_order_relaxed);
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        pages.reset();
        return false;
    }
    auto* start = static_cast<unsigned char*>(p);
    // Distance to the next large-page boundary. A mapping that starts 512 KiB past one gives a
    // lead of 1.5 MiB and a tail of 0.5 MiB; both are unmapped, leaving exactly the blocks.
    const size_t lead = (kLargePage - reinterpret_cast<uintptr_t>(start) % kLargePage) % kLargePage;
    if (lead > 0)
        ::munmap(start, lead);
    const size_t tail = kLargePage - lead;
    if (tail > 0)
        ::munmap(start + lead + size_t(step) * size_t(blocks), tail);
    // The members are set only once nothing can fail any more, so a failed call leaves the arena
    // unreserved with a count of 0.
    base = start + lead;
    length = size_t(step) * size_t(blocks);
#ifdef MADV_HUGEPAGE
    ::madvise(base, length, MADV_HUGEPAGE); // only a wish: plain pages serve as well
#endif
    stride = step;
    size = blockSize;
    count = blocks;
    return true;
}

void BlockArena::Release()
{
    if (base)
        ::munmap(base, length);
    base = nullptr;
    length = 0;
    stride = 0;
    size = 0;
    count = 0;
    pages.reset();
}

int BlockArena::IndexOf(const unsigned char* block) const
{
    if (!base || block < base || block >= base + length)
        return -1;
    const qint64 offset = block - base;
    // An address inside a block is refused: with a stride of 8192, offset 8192 gives 1 but 8200
    // gives -1.
    return offset % stride == 0 ? int(offset / stride) : -1;
}

bool BlockArena::Populate(unsigned char* block, qint64 bytes) const
{
    if (IndexOf(block) < 0 || bytes <= 0)
        return false;
#ifdef MADV_POPULATE_WRITE
    const size_t span = size_t((std::min(bytes, stride) + kPage - 1) / kPage * kPage);
    // One large page per call: the call holds the process's address-space
    // lock while it faults the pages in (several ms per large page on a
    // virtual machine), and a thread that maps or unmaps memory meanwhile
    // (the camera's frame allocations) would wait for the whole block, and
    // every page fault of the process behind it.
    for (size_t done = 0; done < span;) {
        // The first step only reaches the next large-page boundary. From 512 KiB past one it is at
        // most 1.5 MiB, and later steps are up to 2 MiB.
        const size_t step = std::min(span - done, kLargePage - reinterpret_cast<uintptr_t>(block + done) % kLargePage);
        if (::madvise(block + done, step, MADV_POPULATE_WRITE) != 0)
            return false;
        done += step;
    }
    return true;
#else
    return false;
#endif
}

std::atomic<BlockArena::Pages>* BlockArena::PagesOf(const unsigned char* block) const
{
    const int at = IndexOf(block);
    return at >= 0 ? &pages[size_t(at)] : nullptr;
}

BlockArena::Pages BlockArena::StateOf(const unsigned char* block) const
{
    const std::atomic<Pages>* p = PagesOf(block);
    return p ? p->load() : Pages::Untouched;
}

// The compare and exchange is one atomic step, so when two threads try the same change only one
// gets true.
bool BlockArena::Advance(const unsigned char* block, Pages from, Pages to)
{
    std::atomic<Pages>* p = PagesOf(block);
    return p && p->compare_exchange_strong(from, to);
}

bool BlockArena::MarkResident(const unsigned char* block)
{
    std::atomic<Pages>* p = PagesOf(block);
    return p && p->exchange(Pages::Resident) != Pages::Resident;
}

void BlockArena::ForgetUnfinished()
{
    for (int i = 0; i < count; ++i) {
        Pages state = pages[size_t(i)].load();
        // A failed exchange reloads state, so a block that another thread marks resident in the
        // meantime ends the loop and keeps its mark.
        while (state != Pages::Untouched && state != Pages::Resident &&
               !pages[size_t(i)].compare_exchange_weak(state, Pages::Untouched)) {
        }
    }
}

int BlockArena::ResidentCount() const
{
    int resident = 0;
    for (int i = 0; i < count; ++i)
        resident += pages[size_t(i)].load() == Pages::Resident ? 1 : 0;
    return resident;
}

// Asking for 0 blocks gives true, even without a reservation.
bool BlockArena::AllResident(int blocks) const
{
    if (blocks > count)
        return false;
    for (int i = 0; i < blocks; ++i)
        if (pages[size_t(i)].load() != Pages::Resident)
            return false;
    return true;
}

void WriteBlockRecord(unsigned char* block, const HVCAM_FRAME& frameTemplate, int channels, bool secondPointer)
{
    std::memset(block, 0, hvimg::kRecordSize);
    HVCAM_FRAME record{};
    // Copies only the fields ahead of buffer, so the template's own pointers never reach the
    // block.
    std::memcpy(&record, &frameTemplate, offsetof(HVCAM_FRAME, buffer));
    record.headerSize = hvimg::kRecordSize;
    record.reservedCount = 1;
    record.channels = quint8(channels);
    record.buffer = block + record.headerSize;
    if (secondPointer)
        record.buffer2 = block + record.headerSize + record.imageSize;
    std::memcpy(block, &record, sizeof record);
}

bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, int count, qint64 blockSize,
                         const HVCAM_FRAME& frameTemplate, int channels, bool secondPointer)
{
    // Deletes the blocks too, so the list passed in must not be a ring built over an arena.
    ReleaseCircularBufList(list);
    if (count < 1 || blockSize < hvimg::kRecordSize)
        return false;
    for (int i = 0; i < count; ++i) {
        // The node's size is an int, so a larger block is recorded as INT_MAX although the
        // allocation has its full size.
        auto* node = new (std::nothrow) HVCAM_BUFFER_NODE{i, int(std::min<qint64>(blockSize, INT_MAX)), false,
                                                          nullptr, nullptr, nullptr};
        unsigned char* block = node ? new (std::nothrow) unsigned char[size_t(blockSize)] : nullptr;
        if (!block) {
            delete node;
            ReleaseCircularBufList(list);
            return false;
        }
        WriteBlockRecord(block, frameTemplate, channels, secondPointer);
        node->data = block;
        list.append(node);
    }
    LinkRing(list);
    return true;
}

bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, const BlockArena& arena, int first, int count)
{
    // Frees the nodes alone, because their data belongs to the arena; a list that owns heap blocks
    // would leak them here.
    ReleaseCircularBufNodes(list);
    // Comparing with Count() - count avoids the sum first + count, which could overflow.
    if (count < 1 || first < 0 || first > arena.Count() - count)
        return false;
    const int size = int(std::min<qint64>(arena.BlockSize(), INT_MAX));
    for (int i = 0; i < count; ++i) {
        auto* node = new (std::nothrow) HVCAM_BUFFER_NODE{i, size, false, arena.Block(first + i), nullptr, nullptr};
        if (!node) {
            ReleaseCircularBufNodes(list);
            return false;
        }
        list.append(node);
    }
    LinkRing(list);
    return true;
}

void ReleaseCircularBufNodes(QVector<HVCAM_BUFFER_NODE*>& list)
{
    for (HVCAM_BUFFER_NODE* node : list)
        delete node;
    list.clear();
}

void ReleaseCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list)
{
    for (HVCAM_BUFFER_NODE* node : list) {
        delete[] node->data;
        delete node;
    }
    list.clear();
}

// With n = 8, write cursor 5 and save cursor 2 give 3 frames; after the write cursor wraps, 2 and
// 6 give 2 + 8 - 6 = 4.
int BusyWriteFrames(int n, int writeIndex, int saveIndex, bool writeNodeBusy)
{
    if (n < 1)
        return 0;
    if (saveIndex < writeIndex)
        return writeIndex - saveIndex;
    if (writeIndex < saveIndex)
        return writeIndex + n - saveIndex;
    return writeNodeBusy ? n : 0;
}
