#pragma once
// The engine behind tintnet::Infer: the deciphered network, its input
// buffer and the 13 quartic polynomials of the model file.
#include "InferRunner.h"
#include "key_material.h"

#include <opencv2/dnn.hpp>

#include <array>
#include <string>
#include <vector>

namespace tintnet {

class InferImpl : public Infer {
public:
    InferImpl(const char* path, int device);
    InferImpl(const InferImpl&) = delete;
    InferImpl& operator=(const InferImpl&) = delete;
    virtual ~InferImpl();

    bool run(const unsigned char* data, int size, float* result) override;

    // Deciphers the model, sets the network up and warms it up; false (after
    // its diagnostics) when any step fails.
    bool setUpSession();

    // The two offsets added to the model's outputs.
    static constexpr float kFirstOffset = -0.05f;
    static constexpr float kSecondOffset = 0.03f;
    static constexpr size_t kParameterBytes = 260;
    static constexpr int kCoefficients = 65;

private:
    bool warmUp();
    void forward(const cv::Mat& input);
    double polynomial(int index, double x) const;

    std::string modelPath_ = "./halvane_engine/tintnet.halvane";
    bool useGpu_ = false;
    int device_ = -1;
    const KeyMaterial& keys_;
    cv::dnn::Net net_;
    std::vector<std::string> inputNames_;
    std::vector<std::string> outputNames_;
    std::vector<int64_t> inputShape_;
    int64_t inputElementCount_ = 1;
    std::vector<float> inputBuffer_;
    std::vector<cv::Mat> outputValues_;
    float firstOutput_ = 0.0f;
    float secondOutput_ = 0.0f;
    float colourTemperature_ = 0.0f;
    std::array<float, kCoefficients> coefficients_{};
};

}  // namespace tintnet
