/*
 * Writes image stacks to multi-page TIFF files, one file per slot. Init_StackStore fixes a slot's
 * geometry and page limit, Open_StackStore opens its file, and each Append_FileBuffer adds one
 * page; opening before preparing, or appending before opening, returns false.
 */
#include "StackStore.h"

#include "PagedRaster.h"

#include <QFile>

#include <memory>
#include <mutex>

namespace {

constexpr int kSlots = 8;
constexpr qint64 kMaxStackBytes = (qint64(4) << 30) - (qint64(64) << 20); // room for the directories

struct Slot
{
    bool prepared = false;
    int width = 0;
    int height = 0;
    int channels = 0;
    int bits = 0;
    int stackSize = 0;
    bool swap = false;
    std::unique_ptr<MultiPageTiff> file;
};

// One mutex serves all slots and is held during file work, so a slow write in one slot delays the
// others.
std::mutex& Mutex()
{
    static std::mutex m;
    return m;
}

Slot* SlotAt(int slot)
{
    static Slot* table = new Slot[kSlots]; // never destroyed
    return slot >= 0 && slot < kSlots ? &table[slot] : nullptr;
}

} // namespace

bool Init_StackStore(const char* path, int width, int height, int channels, int bits, int stackSize, int, int slot)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Slot* s = SlotAt(slot);
    if (!s || !path || !*path || width < 1 || height < 1 || (channels != 1 && channels != 3) ||
        (bits != 8 && bits != 16) || stackSize < 1)
        return false;
    const qint64 frameBytes = qint64(width) * height * channels * (bits / 8);
    // The limit is 4096 - 64 = 4032 MB: with 2048 x 2048 mono 16-bit frames of 8 MB, 504 pages are
    // accepted and 505 refused.
    if (frameBytes * stackSize > kMaxStackBytes)
        return false;
    // The slot is overwritten next, which drops its file object, so Open_StackStore must be called
    // again after every Init.
    if (s->file)
        s->file->Close();
    *s = Slot{true, width, height, channels, bits, stackSize, false, nullptr};
    return true;
}

bool Open_StackStore(const char* path, bool swap, int slot)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Slot* s = SlotAt(slot);
    if (!s || !s->prepared || !path || !*path)
        return false;
    if (!s->file)
        s->file = std::make_unique<MultiPageTiff>();
    s->swap = swap;
    return s->file->Open(QFile::decodeName(path));
}

bool Append_FileBuffer(const uint8_t* pixels, int size, int slot)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Slot* s = SlotAt(slot);
    // AddPage() is not told the buffer's size, so a buffer shorter than one frame must be refused
    // here; a longer one is accepted.
    if (!s || !s->file || !s->file->IsOpen() || !pixels ||
        qint64(size) < qint64(s->width) * s->height * s->channels * (s->bits / 8) ||
        s->file->Pages() >= s->stackSize)
        return false;
    return s->file->AddPage(pixels, s->width, s->height, s->channels, s->bits, s->swap);
}

bool Close_StackStore(int slot)
{
    std::lock_guard<std::mutex> lock(Mutex());
    Slot* s = SlotAt(slot);
    // The geometry stays prepared, so the slot can be opened again without another Init.
    return s && s->file ? s->file->Close() : false;
}

void Uninit_StackStore(int slot)
{
    std::lock_guard<std::mutex> lock(Mutex());
    if (Slot* s = SlotAt(slot)) {
        if (s->file)
            s->file->Close();
        *s = Slot{};
    }
}
