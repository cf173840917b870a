// The capture buffers of one camera: the caller's attached frame block, else
// the SDK's own allocated one. Frames are written into them under the
// object's lock, so that attaching, detaching and releasing wait for a frame
// being written.
#pragma once

#include "HLCam.h"

#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace hlcam {

class FrameBlocks {
public:
    // A zeroed block of `bytes` of the SDK's own; prepare(block) runs on it
    // under the lock.
    template <typename F>
    int Allocate(size_t bytes, F&& prepare)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        try {
            allocated_.assign(bytes, 0);
        } catch (const std::bad_alloc&) {
            allocated_.clear();
            return HLCAM_ERR_NO_BUFFER;
        }
        prepare(allocated_.data());
        return HLCAM_OK;
    }

    int Release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (allocated_.empty())
            return HLCAM_ERR_NO_BUFFER;
        std::vector<unsigned char>().swap(allocated_);
        return HLCAM_OK;
    }

    int Attach(unsigned char* buffer, int size)
    {
        if (!buffer || size < HLCAM_HEADER_SIZE)
            return HLCAM_ERR_INVALID_PARAMETER;
        std::lock_guard<std::mutex> lock(mutex_);
        attached_ = buffer;
        attachedSize_ = size;
        return HLCAM_OK;
    }

    int Detach()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!attached_)
            return HLCAM_ERR_NO_BUFFER;
        attached_ = nullptr;
        attachedSize_ = 0;
        return HLCAM_OK;
    }

    // The attached block; null when none is.
    unsigned char* Attached()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return attached_;
    }

    // Runs write(block, size) under the lock on the block frames go to;
    // HLCAM_ERR_NO_BUFFER when there is none.
    template <typename F>
    int Write(F&& write)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        unsigned char* block = attached_ ? attached_ : (allocated_.empty() ? nullptr : allocated_.data());
        const size_t size = attached_ ? size_t(attachedSize_) : allocated_.size();
        if (!block)
            return HLCAM_ERR_NO_BUFFER;
        return write(block, size);
    }

private:
    std::mutex mutex_;
    unsigned char* attached_ = nullptr;
    int attachedSize_ = 0;
    std::vector<unsigned char> allocated_;
};

// Writes one frame into a frame block: the pixels behind the header, the
// record (its pBuffer pointing at the block's own pixels) and the exposure
// and time fields of the header. HLCAM_ERR_NO_BUFFER when the block is too
// small for the record's nImageSize.
inline int WriteFrameBlock(unsigned char* block, size_t blockSize, const HLCAM_FRAME& record, const void* pixels,
                           double exposureMs, double timestampMs, double intervalMs)
{
    if (size_t(HLCAM_HEADER_SIZE) + record.nImageSize > blockSize)
        return HLCAM_ERR_NO_BUFFER;
    std::memcpy(block + HLCAM_HEADER_SIZE, pixels, record.nImageSize);
    HLCAM_FRAME inBlock = record;
    inBlock.pBuffer = block + HLCAM_HEADER_SIZE;
    std::memcpy(block, &inBlock, sizeof inBlock);
    std::memcpy(block + HLCAM_HDR_EXPOSURE_MS, &exposureMs, sizeof exposureMs);
    std::memcpy(block + HLCAM_HDR_TIMESTAMP_MS, &timestampMs, sizeof timestampMs);
    std::memcpy(block + HLCAM_HDR_INTERVAL_MS, &intervalMs, sizeof intervalMs);
    return HLCAM_OK;
}

} // namespace hlcam
