/*
 * Keeps one shared GPU state: the device, the counts of the current image, a table of buffers and
 * four FFT plans. Set-up releases what no longer fits, allocates the buffers, creates the plans
 * and opens the reductions, stopping at the first step that fails; release undoes this. Other code
 * looks buffers up by name and plans by index, so the names, the sizes in the table and the plan
 * order have to stay in step with the code that asks for them.
 */
#include "cuda/gpu_setup.h"

#include "common/log_channels.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace deblur::gpu {

namespace {

// Bytes per complex sample, two 4-byte floats. The stages clear and copy by sizeof(Complex), so
// the two have to agree.
constexpr size_t kComplex = 8;
constexpr size_t kFloat = 4;

struct BufferSpec {
    const char* name;   // also the failure message
    Memory memory;
    size_t bytes;
};

// The kind of memory stays with the pointer because release needs both.
struct Held {
    void* p = nullptr;
    Memory memory = Memory::Device;
};

// Owns the buffers and plans but only borrows the device, which must outlive them. The -1 in
// dataType is no accepted type, so a fresh or released state never matches a request for type 0 or
// 1.
struct GpuState {
    DeviceApi* device = nullptr;
    int height = 0;
    int width = 0;
    int dataType = -1;
    int channels = 0;
    int iterations = 0;
    int kernel = 0;
    // Keyed by allocation order; a staging buffer and its device twin share a name.
    std::map<int, std::pair<std::string, Held>> buffers;
    std::array<DeviceApi::Plan, 4> plans{};
};

GpuState& state()
{
    static GpuState s;
    return s;
}

void both(const std::string& text)
{
    algo::stdoutLine(text);
    algo::debugOutput(text);
}

// Indexed like GpuState::plans, as are the debug texts below and the sizes in initDeconvCuda; all
// of them have to be reordered together.
const char* const kPlanNames[4] = {"fftplanHeight1D", "fftplanwidth1D", "fftplanBound2D", "fftplan2D"};
const char* const kDestroyDebugTexts[4] = {
    "CUFFT error: cufftDestroy fftplanHeight1D creation failed",
    "CUFFT error:cufftDestroy  fftplanwidth1D creation failed",
    "CUFFT error: cufftDestroy fftplanBound2D creation failed",
    "CUFFT error: fftplan2D creation failed",
};

// Lists the buffers in allocation order; a row's position becomes its key in GpuState::buffers.
// For h = 100 and w = 200, hw is 20000 samples, p is 162 * 262 = 42444 (62 more each way) and q is
// 224 * 324 = 72576 (124 more each way). The casts make the products size_t, so they are not
// formed in int.
std::vector<BufferSpec> bufferTable(int h, int w, int ch, int dataType, int k)
{
    const size_t hw = static_cast<size_t>(h) * w;
    const size_t p = static_cast<size_t>(h + 62) * (w + 62);
    const size_t q = static_cast<size_t>(h + 124) * (w + 124);
    const size_t k2 = static_cast<size_t>(k) * k;
    const size_t samples = hw * static_cast<size_t>(ch);
    std::vector<BufferSpec> t;
    // Two bytes per sample for 16-bit input, one for 8-bit: a 100 x 200 colour image takes 120000
    // or 60000 bytes. The source buffer's name depends on the type too. The pinned half comes
    // first, so a lookup by name alone finds that half.
    if (dataType == 1) {
        t.push_back({"imgSrcInH", Memory::Pinned, samples * 2});
        t.push_back({"imgSrcInH", Memory::Device, samples * 2});
    } else {
        t.push_back({"imgSrcInCH", Memory::Pinned, samples});
        t.push_back({"imgSrcInCH", Memory::Device, samples});
    }
    auto add = [&](std::initializer_list<const char*> names, Memory m, size_t bytes) {
        for (const char* n : names)
            t.push_back({n, m, bytes});
    };
    add({"PsfCudaH"}, Memory::Pinned, 9 * kFloat);
    add({"LapotfComplexOutCuda"}, Memory::Device, p * kComplex);
    add({"GrayGuiYiOutCuda", "RGrayOutCuda", "GGrayOutCuda", "BGrayOutCuda"}, Memory::Device, hw * kFloat);
    add({"GrayBoundGuiYiOutCuda"}, Memory::Device, p * kFloat);
    add({"otfOuttempCuda", "otfOutCuda"}, Memory::Device, p * kFloat);
    add({"otfInComplexFftCuda"}, Memory::Device, p * kComplex);
    add({"esguiYiImgInGauBoundCuda", "esguiYiImgInGauBoundFilterCuda"}, Memory::Device, q * kFloat);
    add({"gradXFilterOutCuda", "gradYFilterOutCuda"}, Memory::Device, p * kFloat);
    add({"blurredXComplexInCuda", "blurredYComplexInCuda", "blurredXComplexOutCuda", "blurredYComplexOutCuda"},
        Memory::Device, p * kComplex);
    add({"otfComplexOutCuda"}, Memory::Device, p * kComplex);
    add({"RealLapotfCuda"}, Memory::Device, p * kFloat);
    add({"otfConjComplexOutCuda"}, Memory::Device, p * kComplex);
    add({"lambda_lOutCuda", "ConjMulCuda"}, Memory::Device, p * kFloat);
    add({"otfXComplexCuda", "LXComplexCuda", "otfYComplexCuda", "LYComplexCuda"}, Memory::Device, p * kComplex);
    add({"otfOutComplexFftHost"}, Memory::Pinned, p * kComplex);
    add({"debOutCudaH", "estimatePsfOutH"}, Memory::Pinned, k2 * kFloat);
    add({"debOutCuda"}, Memory::Device, k2 * kFloat);
    // The search for the multiplier runs on the CPU, so the terms it reads are pinned: three
    // numerators, one per colour plane, and three terms common to the planes.
    add({"R4G2H", "R4G2HG", "R4G2HB", "H2R22H", "H4H", "R4H"}, Memory::Pinned, hw * kFloat);
    add({"imgColorshowInH"}, Memory::Pinned, hw * kFloat);
    add({"blurredXComplexOutInTempCuda", "blurredYComplexOutInTempCuda"}, Memory::Device, p * kComplex);
    add({"latentXOutCuda", "latentYOutCuda", "wXCuda", "wYCuda"}, Memory::Device, p * kFloat);
    add({"otfXOutComplexCuda", "otfYOutComplexCuda"}, Memory::Device, p * kComplex);
    add({"realBXCuda", "realBYCuda"}, Memory::Device, p * kFloat);
    add({"latentComplexXInCuda", "latentComplexYInCuda", "latentComplexXOutCuda", "latentComplexYOutCuda"},
        Memory::Device, p * kComplex);
    add({"latentXYOutCuda", "latentYYOutCuda", "rXCuda", "rYCuda", "dXCuda", "dYCuda", "RsoldPowCuda",
         "latentgXConjMulOutCuda", "latentgYConjMulOutCuda"},
        Memory::Device, p * kFloat);
    add({"KcomplexCuda"}, Memory::Device, p * kComplex);
    // The projection buffers hold h or w entries, although the 1-D plans transform one entry less.
    t.push_back({"PSFprojRowInHCuda", Memory::Pinned, static_cast<size_t>(h) * kComplex});
    t.push_back({"PSFprojColInHCuda", Memory::Pinned, static_cast<size_t>(w) * kComplex});
    t.push_back({"PSFprojRowInComplexCuda", Memory::Device, static_cast<size_t>(h) * kComplex});
    t.push_back({"PSFprojColInComplexCuda", Memory::Device, static_cast<size_t>(w) * kComplex});
    t.push_back({"PSFprojRowOutComplexCuda", Memory::Device, static_cast<size_t>(h) * kComplex});
    t.push_back({"PSFprojColOutComplexCuda", Memory::Device, static_cast<size_t>(w) * kComplex});
    t.push_back({"PSFprojRealRowOutH", Memory::Pinned, static_cast<size_t>(h) * kFloat});
    t.push_back({"PSFprojRealColOutH", Memory::Pinned, static_cast<size_t>(w) * kFloat});
    t.push_back({"PSFprojRealRowOutCcuda", Memory::Device, static_cast<size_t>(h) * kFloat});
    // Sized by w: edgetaperPrepareCuda keeps the column weights here and the row weights in
    // PSFprojRealRowOutCcuda.
    t.push_back({"PSFprojRealRowOutCuda", Memory::Device, static_cast<size_t>(w) * kFloat});
    return t;
}

// Emptying the map as well makes the next set-up allocate every entry again, since a slot with a
// pointer is skipped there.
void freeBuffers(GpuState& s)
{
    for (auto& entry : s.buffers)
        if (s.device && entry.second.second.p)
            s.device->release(entry.second.second.memory, entry.second.second.p);
    s.buffers.clear();
}

// Destroys every held plan; each one that fails gets its message (and is
// dropped all the same: its handle is no longer usable).
void destroyPlans(GpuState& s)
{
    for (int i = 0; i < 4; ++i) {
        if (!s.plans[i])
            continue;
        if (!s.device->destroyPlan(s.plans[i])) {
            algo::debugOutput(kDestroyDebugTexts[i]);
            algo::stdoutLine(std::string("CUFFT error: ") + kPlanNames[i] + " creation failed");
        }
        s.plans[i] = nullptr;
    }
}

// Allocates the rows that have no pointer yet, so a repeated set-up of the same size only fills
// gaps. A failure keeps the buffers obtained so far; a later set-up or uinitDeconvCuda deals with
// them.
bool initCudaSpace(GpuState& s, int h, int w, int dataType, int channels)
{
    if (dataType != 0 && dataType != 1) {
        both("dataType err failed");
        return false;
    }
    const auto table = bufferTable(h, w, channels, dataType, s.kernel);
    for (size_t i = 0; i < table.size(); ++i) {
        auto& slot = s.buffers[static_cast<int>(i)];
        if (slot.second.p)
            continue;
        slot.first = table[i].name;
        slot.second.memory = table[i].memory;
        slot.second.p = s.device->allocate(table[i].memory, table[i].bytes);
        if (!slot.second.p) {
            // The lookup above has already created the slot. Left in place, it would be counted by
            // gpuBufferCount as a buffer without memory.
            s.buffers.erase(static_cast<int>(i));
            both(std::string(table[i].name) + " failed");
            return false;
        }
    }
    return true;
}

}  // namespace

bool initDeconvCuda(DeviceApi& device, int height, int width, int channels, int dataType, int iterations,
                    int kernelSize)
{
    GpuState& s = state();
    // Buffers of another size, layout, sample type or device are never reused.
    if (s.device != &device || s.height != height || s.width != width || s.channels != channels ||
        s.dataType != dataType || s.kernel != kernelSize) {
        // Goes through the old device, before s.device is replaced, because the plans and buffers
        // were made by it. The iteration count is not compared, as no buffer size depends on it.
        if (s.device) {
            destroyPlans(s);
            freeBuffers(s);
            s.device->closeReductions();
        }
    }
    s.device = &device;
    s.iterations = iterations;
    // Has to be stored before initCudaSpace, which takes the kernel size for the buffer table from
    // the state. The counts stay stored even when a later step fails.
    s.kernel = kernelSize;
    s.channels = channels;
    s.height = height;
    s.width = width;
    s.dataType = dataType;
    if (height < 1 || width < 1 || kernelSize < 1 || channels < 1 || !initCudaSpace(s, height, width, dataType, channels)) {
        both("initCudaSpace failed");
        return false;
    }
    // Plans are made anew on each set-up, even when the buffers are kept; overwriting a held
    // handle would lose it.
    destroyPlans(s);
    // A leading 0 asks for a 1-D transform. For a 100 x 200 image the plans are 99 long, 199 long,
    // 162 x 262 and 100 x 200.
    const int sizes[4][2] = {{0, height - 1}, {0, width - 1}, {height + 62, width + 62}, {height, width}};
    for (int i = 0; i < 4; ++i) {
        if (!device.createPlan(sizes[i][0], sizes[i][1], &s.plans[i])) {
            // Makes sure a failed plan counts as absent in destroyPlans and gpuPlanMask. The plans
            // created before it stay held.
            s.plans[i] = nullptr;
            both(std::string("CUFFT error: ") + kPlanNames[i] + " creation failed");
            return false;
        }
    }
    if (!device.openReductions()) {
        both("cublasCreate failed");
        return false;
    }
    return true;
}

// Without an earlier set-up only the two counts are reset. Otherwise everything is released
// through the stored device, whose pointer stays, so gpuDevice still returns it afterwards. The
// kernel size of 0 differs from any size a set-up accepts, so the next one starts from a full
// release.
void uinitDeconvCuda()
{
    GpuState& s = state();
    s.iterations = 0;
    s.kernel = 0;
    if (!s.device)
        return;
    freeBuffers(s);
    destroyPlans(s);
    s.device->closeReductions();
    s.height = s.width = 0;
    s.dataType = -1;
}

GpuParams gpuParams()
{
    const GpuState& s = state();
    return {s.height, s.width, s.channels, s.dataType, s.iterations, s.kernel};
}

DeviceApi* gpuDevice() { return state().device; }

// Walks the buffers in allocation order and returns the first match. The pointer is good only
// until a set-up with other values or uinitDeconvCuda frees it.
void* gpuBuffer(const std::string& name)
{
    for (auto& entry : state().buffers)
        if (entry.second.first == name)
            return entry.second.second.p;
    return nullptr;
}

void* gpuBuffer(const std::string& name, Memory memory)
{
    for (auto& entry : state().buffers)
        if (entry.second.first == name && entry.second.second.memory == memory)
            return entry.second.second.p;
    return nullptr;
}

int gpuBufferCount() { return static_cast<int>(state().buffers.size()); }

DeviceApi::Plan gpuPlan(int index) { return index >= 0 && index < 4 ? state().plans[index] : nullptr; }

// All four plans give 15; a set-up that failed on the third leaves 1 + 2 = 3.
int gpuPlanMask()
{
    int mask = 0;
    for (int i = 0; i < 4; ++i)
        if (state().plans[i])
            mask |= 1 << i;
    return mask;
}

}  // namespace deblur::gpu
