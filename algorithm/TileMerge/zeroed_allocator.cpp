/*
 * Supplies zero-filled cv::Mat buffers by putting a calloc-based allocator behind OpenCV's
 * allocator interface. zeroedMat attaches it to an empty matrix, create then asks it for the
 * buffer, and OpenCV hands the buffer back to deallocate when it is no longer used. A single
 * allocator object serves all these matrices.
 */
#include "zeroed_allocator.h"

#include <cstdlib>

namespace tile {

namespace {

class ZeroedAllocator : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, size_t* step, cv::AccessFlag,
                           cv::UMatUsageFlags) const override
    {
        size_t total = CV_ELEM_SIZE(type);
        // Goes from the innermost dimension outwards, so each step is the byte size of one entry:
        // 3 rows of 5 CV_8UC3 pixels give step[1] = 3, step[0] = 15 and total = 45.
        for (int i = dims - 1; i >= 0; --i) {
            if (step) {
                if (data0 && step[i] != cv::Mat::AUTO_STEP) {
                    CV_Assert(total <= step[i]);
                    total = step[i];
                } else {
                    step[i] = total;
                }
            }
            total *= static_cast<size_t>(sizes[i]);
        }
        uchar* data = data0 ? static_cast<uchar*>(data0) : static_cast<uchar*>(std::calloc(total, 1));
        if (data == nullptr)
            CV_Error(cv::Error::StsNoMem, "out of memory for a zero-filled matrix");
        cv::UMatData* u = new cv::UMatData(this);
        u->data = u->origdata = data;
        u->size = total;
        if (data0)
            u->flags |= cv::UMatData::USER_ALLOCATED;
        return u;
    }

    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override { return u != nullptr; }

    void deallocate(cv::UMatData* u) const override
    {
        if (u == nullptr)
            return;
        CV_Assert(u->urefcount == 0);
        CV_Assert(u->refcount == 0);
        // Memory passed in as data0 belongs to the caller and is not freed here.
        if (!(u->flags & cv::UMatData::USER_ALLOCATED)) {
            std::free(u->origdata);
            u->origdata = nullptr;
        }
        delete u;
    }
};

}  // namespace

cv::MatAllocator* zeroedAllocator()
{
    static cv::MatAllocator* const allocator = new ZeroedAllocator;  // never destroyed, see header
    return allocator;
}

cv::Mat zeroedMat(int rows, int cols, int type)
{
    cv::Mat m;
    // Must come before create, which takes the buffer from the allocator set at that moment.
    m.allocator = zeroedAllocator();
    m.create(rows, cols, type);
    return m;
}

}  // namespace tile
