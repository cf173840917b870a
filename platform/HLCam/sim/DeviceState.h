// The mutable settings of one simulated camera (guarded by Device's mutex).
#pragma once

#include "HLCam.h"

#include <opencv2/core.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hlcam {

struct Device::State {
    std::map<int, int> capa;
    std::map<std::pair<int, int>, double> prop; // (id, channel)
    std::map<int, double> vprop;

    HLCAM_ROI_ATTR roi{0, 0, 0, 0, 0}; // binned coordinates
    bool multiRoi = false;
    std::vector<cv::Rect> regions;
    HLCAM_TRIGGER_ATTR trigger{0, 0, 1, 0, 1, 2};
    HLCAM_TRGOUT_ATTR triggerOut{0, 5, 0, 0, 5000};
    HLCAM_BIN_ATTR bin{0, 0, 1, 1};
    HLCAM_IMG_MATH math{0, 0, 0};
    HLCAM_IMG_BACKGROUND backgroundRecord{};
    std::shared_ptr<const cv::Mat> background;
    std::map<int, HLCAM_CALC_ROI_ATTR> calc;
    bool backgroundCorrection = false;

    // Camera register blocks (USB family): address -> bytes.
    std::map<uint32_t, std::vector<uint8_t>> blocks;
    // Byte-addressed register space of GenICam cameras.
    std::map<uint64_t, uint8_t> regs;

    // Settings that only GenICam features reach.
    double gainDb = 0.0;
    bool dsnu = true;
    bool prnu = true;
    bool sdpc = false;
    bool hdr = false;
    bool fan = true;
    bool binAverage = false;     // capability-37 binning averages instead of summing
    bool softwareSource = false; // "TriggerSource" = Software
    int userSet = 0;
    int64_t backgroundStatus = 0;
    int64_t workTimeHours = 1234;
    double autoTargetGray = 120.0;
    double meteringRatio = 50.0;
    int64_t bufferHeight = 1;
    // Line-scan (TDI) settings.
    int tdiOperation = 0;      // "OperationMode": 0 TDI, 1 area
    int tdiStages[2] = {3, 3}; // indices into the stage list of "TDIStagesP1", "TDIStagesP2"
    double lineRate = 20000.0; // "AcquisitionLineRate", lines per second
    int scanDirection = 0;
    int scanType = 1;          // "DeviceScanType": 0 area, 1 line
    int readoutMode = 0;
    int sensorBinning = 0;
    int prnuSelector = 0;
    int analogGain = 0;  // "AnalogGain" entry index
    int digitalGain = 0; // "DigitalGain" entry index
    int64_t dsnuStatus = 0;
    int64_t prnuStatus = 0;
    int64_t scrolledLines = 0; // how far the specimen has moved under the sensor
    int64_t segmentsPerBuffer = 1;
    int64_t scanLength = 1;
    int64_t streamBuffers = 8;
    // CoaXPress features kept as plain values (SimGenICamFamilies.cpp).
    std::map<std::string, int64_t> cxpValues;
    // Vantor 23 V2 features kept as plain values (SimGenICamVantor.cpp).
    std::map<std::string, double> vantorValues;
    std::vector<uint8_t> dsnuData;
    std::vector<uint8_t> prnuData;

    // Dynamics.
    double temperatureC = 25.0;
    std::chrono::steady_clock::time_point temperatureTime = std::chrono::steady_clock::now();
    double focusPosition = 500.0;
    int highTemperatureAlarm = 0; // device information item 14, raised only by HLCAM_Sim_SetHighTemperatureAlarm
    double measuredFps = 0.0;
    uint32_t frameCounter = 0;
    // Frames until the running flat-field calibration step (capability 15
    // at 1 or 2) ends; 0: none runs. A stalled step never counts down.
    int flatFieldFramesLeft = 0;
    bool flatFieldStalled = false;
    // "DDPCEnable" / "DDPCLevel" of cameras whose C interface has no
    // defect-pixel capability or level property.
    bool ddpcEnable = true;
    int ddpcLevel = 1;
    int firmwareProgress = 0;
};

} // namespace hlcam
