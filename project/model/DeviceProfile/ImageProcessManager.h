#pragma once
// Multi-frame processing of live capture: frame integration (a number of
// frames or a time span) or frame averaging, whether integration is shown
// as it builds up, and the unsharp-mask values. Every setter saves the
// eleven keys of group "ImageProcessManager" to the per-camera file.
//
// Singleton. The setters run on the GUI thread (LoadConfig and SetDefault
// also on the coordinator's worker thread while a camera opens); the rules
// are read by the live-view thread with every frame and by the frame
// pipeline. Every setting is an atomic, so readers need no lock (a rule
// that reads two settings may see one change before the other).
// IsTimeIntegral() may clear the time-integration flag from those threads;
// writes of the file and the configuration path are serialised by
// `saveMutex`.

#include "deviceprofile_export.h"

#include <QMutex>
#include <QString>

#include <atomic>

class DEVICEPROFILE_EXPORT ImageProcessManager
{
public:
    static ImageProcessManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    // Rules, evaluated fresh on every call.
    bool IsImageAverage() const;
    bool IsImageIntegral() const;
    bool IsRealTimeDisplay() const;
    // Time integration is a free-run feature: under any other trigger mode
    // the choice is cleared (and saved) and false is returned.
    bool IsTimeIntegral();
    int GetFrames() const;
    bool Is32BitImageIntegral() const { return false; }

    int GetMode() const { return mode; }
    int GetImageAverageNumber() const { return averageNumber; }
    int GetImageIntegralNumber() const { return integralNumber; }
    int GetIntegralTime() const { return integralTime; }
    bool IsUSMChecked() const { return usmFlag; }
    int GetUSMThreshold() const { return usmThreshold; }
    float GetUSMAmount() const { return usmAmount; }
    bool IsImageAverageChecked() const { return imageAverageFlag; }
    bool IsImageIntegralChecked() const { return imageIntegralFlag; }
    bool IsRealTimeDisplayChecked() const { return realTimeDisplayFlag; }
    bool IsTimeIntegralChecked() const { return timeIntegralFlag.load(); }

    // 0 frame integration, 1 frame averaging (switches time integration off).
    void SetMode(int value);
    // The frame count of the current mode.
    void SetFrames(int frames);
    void SetImageAverageChecked(bool checked);
    void SetImageAverageNumber(int frames);
    void SetImageIntegralChecked(bool checked);
    void SetImageIntegralNumber(int frames);
    void SetTimeIntegralChecked(bool checked);
    // Milliseconds.
    void SetIntegralTime(int milliseconds);
    void SetRealTimeDisplayChecked(bool checked);
    void SetUSMChecked(bool checked);
    void SetUSMThreshold(int threshold);
    void SetUSMAmount(float amount);

private:
    ImageProcessManager() = default;
    void Init();
    void SaveConfig();
    static int TriggerMode();

    // Serialises the writes of the parameter file (GUI and frame threads)
    // and guards configPath.
    QMutex saveMutex;

    QString configPath;
    std::atomic<int> mode{0};
    std::atomic<bool> timeIntegralFlag{false};
    std::atomic<int> integralTime{30};
    std::atomic<bool> realTimeDisplayFlag{false};
    std::atomic<bool> imageAverageFlag{false};
    std::atomic<int> averageNumber{10};
    std::atomic<bool> imageIntegralFlag{false};
    std::atomic<int> integralNumber{1};
    std::atomic<bool> usmFlag{false};
    std::atomic<int> usmThreshold{1};
    std::atomic<float> usmAmount{1.0f};
};
