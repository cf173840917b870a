#pragma once
// Live dark-field (flat-field) correction. The user points the camera at an
// evenly lit field and starts a calculation: N frames are averaged, every
// element of the average is compared with the mean of the image centre and
// one gain per element is kept (unity 128 for 8-bit frames, 16384 for
// 16-bit ones). While applying, every frame is multiplied element by element
// with these gains. Coefficients can be saved to a file and loaded again.
//
// One instance, never deleted. DarkFieldCorrect runs on the preview thread,
// the wizard's setters, save and load on the GUI thread: one mutex guards
// every field and buffer and is taken once per frame.
#include "HvImage.h"
#include "liveview_export.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class LIVEVIEW_EXPORT DarkFieldCorrectManager : public QObject
{
    Q_OBJECT
public:
    // Bytes of the coefficient file's header.
    static constexpr int kFileHeaderSize = 40;

    static DarkFieldCorrectManager* GetInstance();
    // Constructs a separate manager (tests); the program uses GetInstance().
    DarkFieldCorrectManager();

    // Per frame, preview thread: step 1 accumulates, step 2 applies.
    void DarkFieldCorrect(HVCAM_FRAME& frame);

    void SetCorrectStep(int step);
    int GetCorrectStep();
    void SetDarkfieldCorrectChecked(bool on);
    void SetTotalFrameNumber(int n);
    int GetTotalFrameNumber();
    bool IsApplyChecked();
    bool IsApplyVisible();

    bool SaveDarkFieldCorrectCoefficient(QString& path);
    bool LoadDarkFieldCorrectCoefficient(QString& path);

    void Release();
    void SetDefault();
    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

    // min(value x coefficient >> shift, maximum); a value already at the
    // maximum stays there.
    static uint16_t SaturateMul(uint16_t value, uint16_t coefficient, int shift, int maximum)
    {
        if (value >= maximum)
            return value;
        const uint32_t product = (uint32_t(value) * coefficient) >> shift;
        return uint16_t(product < uint32_t(maximum) ? product : uint32_t(maximum));
    }

    // A copy of the coefficient bytes (empty when none), for tests and tools.
    std::vector<uint8_t> GetCoefficients();

    // Test seam: fetches the current camera frame again into `frame` in the
    // given format (16 raw, 17 processed); the default asks the camera.
    void SetFrameFetcher(std::function<bool(HVCAM_FRAME&, int)> fetcher);
    // Test seam: the camera's current horizontal and vertical mirror state.
    void SetMirrorSource(std::function<void(bool&, bool&)> source);

signals:
    void signalUpdateDarkCorrectProgress(int value);

private:
    // Under the mutex. Returns the progress to report, or -1.
    int Calculate(HVCAM_FRAME& frame);
    void Apply(HVCAM_FRAME& frame);
    void FinishCalculation(int channels, int bytes);
    void ReadMirror(bool& horizontal, bool& vertical);

    QMutex mutex; // guards every field below
    QString configPath;
    uint16_t width = 0;
    uint16_t height = 0;
    int coefficientSize = 0;
    int step = 0;
    int accumulated = 0;
    int totalFrames = 10;
    std::vector<uint32_t> sums;
    std::vector<uint8_t> coefficients; // 1 or 2 bytes per element
    bool applyFlag = false;
    bool horizontalMirror = false;
    bool verticalMirror = false;
    std::function<bool(HVCAM_FRAME&, int)> fetcher;
    std::function<void(bool&, bool&)> mirrorSource;
};
