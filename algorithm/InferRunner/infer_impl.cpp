#include "infer_impl.h"

#include "common/log_channels.h"
#include "model_cipher.h"
#include "onnx_signature.h"

#include <openssl/crypto.h>
#include <opencv2/core/cuda.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <sstream>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>

namespace tintnet {

namespace {

constexpr const char* kPrefix = "[HALVANE]:";
// Elements of the largest input tensor accepted (4 GiB of floats).
constexpr int64_t kMaxInputElements = int64_t(1) << 30;

// The path check of the model file: a byte 0x9B or one from 0xBB to 0xFD
// (the bracket expression that spells the ideograph range in the GBK code
// page, read byte-wise) rejects the path. Any non-ASCII UTF-8 text has such
// bytes, so such paths are refused as well.
bool pathHasRejectedByte(const std::string& path)
{
    for (unsigned char c : path)
        if (c == 0x9B || (c >= 0xBB && c <= 0xFD))
            return true;
    return false;
}

// One line of the library's output channel, or (Error) of its error channel,
// written as the statement ends: OutputLine() << a << b;
class OutputLine
{
public:
    enum Channel { Output, Error };
    explicit OutputLine(Channel channel = Output) : channel_(channel) {}
    ~OutputLine()
    {
        if (channel_ == Error)
            algo::stderrText(text_.str());
        else
            algo::stdoutLine(text_.str());
    }
    template <class T>
    OutputLine& operator<<(const T& value)
    {
        text_ << value;
        return *this;
    }

private:
    Channel channel_;
    std::ostringstream text_;
};

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> providers()
{
    std::vector<std::string> names = {"CPUExecutionProvider"};
    for (const auto& backend : cv::dnn::getAvailableBackends())
        if (backend.first == cv::dnn::DNN_BACKEND_CUDA) {
            names.insert(names.begin(), "CUDAExecutionProvider");
            break;
        }
    return names;
}

}  // namespace

InferImpl::InferImpl(const char* path, int device) : keys_(keyMaterial())
{
    if (path && *path)
        modelPath_ = path;
    if (device >= 0)
        device_ = device;
}

InferImpl::~InferImpl() = default;

bool InferImpl::setUpSession()
{
    if (pathHasRejectedByte(modelPath_)) {
        OutputLine() << kPrefix << "Your model path is error." << " Change your model path without chinese characters.";
        return false;
    }
    bool cudaListed = false;
    for (const std::string& name : providers()) {
        OutputLine() << "provider: " << name;
        cudaListed = cudaListed || name == "CUDAExecutionProvider";
    }
    useGpu_ = cudaListed && device_ >= 0;
    OutputLine() << kPrefix << (useGpu_ ? " Inference device: GPU." : " Inference device: CPU.");

    if (!fileExists(modelPath_)) {
        OutputLine() << kPrefix << " " << modelPath_ << " does not exist !";
        return false;
    }
    std::vector<unsigned char> plain;
    try {
        if (!keys_.error.empty())
            throw std::runtime_error(keys_.error);
        if (decipherFile(modelPath_, keys_, plain) == DecipherStatus::CannotOpen) {
            OutputLine() << kPrefix << " " << modelPath_ << " opening failed";
            return false;
        }
        if (plain.size() < kParameterBytes)
            throw std::runtime_error("model file holds " + std::to_string(plain.size()) +
                                     " bytes, fewer than its 260-byte parameter block");
        const size_t modelBytes = plain.size() - kParameterBytes;
        for (int i = 0; i < kCoefficients; ++i) {
            const unsigned char* b = plain.data() + modelBytes + 4 * i;
            const uint32_t bits = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                  static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
            std::memcpy(&coefficients_[i], &bits, sizeof bits);
        }
        const ModelSignature signature = readModelSignature(plain.data(), modelBytes);
        {
            // OpenCV sets up its layer registry (and the mutex guarding it)
            // on first use without a lock of its own: engines set up on
            // several threads at once build their networks one at a time.
            static std::mutex netBuildMutex;
            std::lock_guard<std::mutex> lock(netBuildMutex);
            net_ = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(plain.data()), modelBytes);
        }
        if (useGpu_) {
            cv::cuda::setDevice(device_);
            net_.setPreferableBackend(cv::dnn::DNN_BACKEND_CUDA);
            net_.setPreferableTarget(cv::dnn::DNN_TARGET_CUDA);
        }
        OPENSSL_cleanse(plain.data(), plain.size());
        plain.clear();

        for (const TensorSignature& in : signature.inputs) {
            if (in.elementType != 1)
                throw std::runtime_error("model input " + in.name + " is not of type float");
            inputNames_.push_back(in.name);
            // Only the first input is fed: its shape is the one of the image.
            if (inputNames_.size() > 1)
                continue;
            for (int64_t d : in.dims) {
                // A symbolic dimension (a batch axis) is taken as one image.
                const int64_t dim = d < 0 ? 1 : d;
                // The shape comes from the model file: every dimension must
                // fit the network library's int, and the element count is
                // multiplied without overflow and bounded, so that the
                // buffers sized from it hold every element the network reads.
                if (dim > std::numeric_limits<int>::max() || (dim != 0 && inputElementCount_ > kMaxInputElements / dim))
                    throw std::runtime_error("model input " + in.name + " has more elements than an image can hold");
                inputShape_.push_back(dim);
                inputElementCount_ *= dim;
            }
            OutputLine{};
        }
        if (inputNames_.empty() || inputElementCount_ <= 0)
            throw std::runtime_error("model has no usable input tensor");
        inputBuffer_.assign(static_cast<size_t>(inputElementCount_), 0.0f);
        for (const TensorSignature& out : signature.outputs)
            outputNames_.push_back(out.name);
    } catch (const std::exception& e) {
        if (!plain.empty())
            OPENSSL_cleanse(plain.data(), plain.size());
        OutputLine() << kPrefix << e.what();
        OutputLine() << kPrefix << "Create session failed.";
        return false;
    }
    return warmUp();
}

void InferImpl::forward(const cv::Mat& input)
{
    net_.setInput(input, inputNames_.front());
    std::vector<cv::String> names = net_.getUnconnectedOutLayersNames();
    // The model's first output first, when the network names it.
    if (!outputNames_.empty()) {
        auto it = std::find(names.begin(), names.end(), outputNames_.front());
        if (it != names.end())
            std::rotate(names.begin(), it, it + 1);
    }
    std::vector<cv::Mat> outs;
    net_.forward(outs, names);
    outputValues_ = std::move(outs);
}

bool InferImpl::warmUp()
{
    try {
        std::vector<int> shape(inputShape_.begin(), inputShape_.end());
        std::vector<float> zeros(static_cast<size_t>(inputElementCount_), 0.0f);
        const cv::Mat input(static_cast<int>(shape.size()), shape.data(), CV_32F, zeros.data());
        forward(input);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            forward(input);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 20.0;
        OutputLine() << kPrefix << " " << (useGpu_ ? "CUDA warm-up cost: " : "CPU warm-up cost: ") << ms << " ms. ";
        return true;
    } catch (const std::exception& e) {
        OutputLine() << kPrefix << e.what();
        return false;
    }
}

double InferImpl::polynomial(int index, double x) const
{
    const float* c = coefficients_.data() + 5 * index;
    const float xf = static_cast<float>(x);
    return static_cast<double>(c[0]) * std::pow(x, 4) + static_cast<double>(c[1]) * std::pow(x, 3) +
           static_cast<double>(c[2]) * std::pow(x, 2) + static_cast<double>(c[3] * xf) + static_cast<double>(c[4]);
}

bool InferImpl::run(const unsigned char* data, int size, float* result)
{
    if (!data || !result || static_cast<int64_t>(size) != inputElementCount_) {
        OutputLine() << kPrefix << " data size erroe ! ";
        return false;
    }
    for (int i = 0; i < size; ++i)
        inputBuffer_[static_cast<size_t>(i)] = static_cast<float>(data[i]) / 255.0f;
    try {
        std::vector<int> shape(inputShape_.begin(), inputShape_.end());
        const cv::Mat input(static_cast<int>(shape.size()), shape.data(), CV_32F, inputBuffer_.data());
        forward(input);
        if (outputValues_.empty() || outputValues_.front().total() < 2 ||
            outputValues_.front().depth() != CV_32F)
            throw std::runtime_error("model output holds fewer than two float values");
        const float* y = outputValues_.front().ptr<float>();
        firstOutput_ = kFirstOffset + y[0];
        secondOutput_ = kSecondOffset + y[1];
    } catch (const std::exception& e) {
        OutputLine() << kPrefix << e.what();
        return false;
    }
    colourTemperature_ = static_cast<float>(polynomial(0, static_cast<double>(firstOutput_)));
    double m[9];
    for (int k = 0; k < 9; ++k)
        m[k] = polynomial(4 + k, static_cast<double>(colourTemperature_));
    for (int r = 0; r < 3; ++r) {
        const double s = (m[3 * r] + m[3 * r + 1]) + m[3 * r + 2];
        if (s == 0.0) {
            OutputLine(OutputLine::Error) << kPrefix << " Warning ccm has a sum of zero.";
            continue;
        }
        for (int c = 0; c < 3; ++c)
            m[3 * r + c] /= s;
    }
    result[0] = colourTemperature_;
    result[1] = firstOutput_;
    result[2] = secondOutput_;
    for (int k = 0; k < 9; ++k)
        result[3 + k] = static_cast<float>(m[k]);
    return true;
}

std::shared_ptr<Infer> load(const char* path, int device)
{
    try {
        auto engine = std::make_shared<InferImpl>(path, device);
        if (!engine->setUpSession())
            return nullptr;
        return engine;
    } catch (const std::exception& e) {
        OutputLine() << kPrefix << e.what();
        return nullptr;
    }
}

}  // namespace tintnet
