/*
 * Turns a camera's exposure range into slider positions and input-box limits, and moves exposure
 * values and modes between the pane and the camera. UpdateExposureControlRange has to run first:
 * it fills exposureTimeList, and until that list has entries SetExpTime and SetSliderExpTime do
 * nothing. Both setters clamp to the list and then write through one helper, which restarts the
 * frame-rate measurement when the camera's reading changes. The mode functions keep no state of
 * their own; they derive the mode from the camera's auto-exposure value, its binning and the
 * exposure ROI's checked flag. Support queries ask the camera afresh on each call.
 */
#include "ExposureControlManager.h"

#include "CalculateROIManager.h"
#include "DeviceCore.h"
#include "FpsCalculateManager.h"
#include "ProfileLog.h"
#include "SettingsLink.h"
#include "TriggerManager.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kExposureTimeProp = 1;
constexpr int kAutoExposureCapa = 3;
// The geometric run has this many steps from the first to the maximum.
constexpr int kGeometricSteps = 300;
// Bound of the linear run, so that a camera reporting a tiny step cannot
// make the slider list explode.
constexpr long long kMaxLinearEntries = 100000;

// Sets the camera's exposure time. Once it has changed, the frames come at
// another pace: the frame rate is measured anew from them, so that a capture
// started now is not sized and played by the pace of the frames before.
void SetCameraExposure(DeviceCore* camera, double milliseconds)
{
    const double before = camera->GetExposureTime();
    camera->SetExposureTime(milliseconds);
    // The camera's own readings are compared, not the requested value, so a request that leaves
    // the reading as it was keeps the current measurement.
    if (camera->GetExposureTime() != before)
        FpsCalculateManager::GetInstance()->StartNewStream(StreamPace::Of(camera));
}
} // namespace

ExposureControlManager* ExposureControlManager::GetInstance()
{
    // Initialisation of a local static runs once even when two threads arrive together. Because
    // only a pointer is static, no destructor runs at program exit.
    static ExposureControlManager* const instance = new ExposureControlManager();
    return instance;
}

void ExposureControlManager::UpdateExposureControlRange()
{
    InitExposureTimeList();
    InitGainModeList();
    // Called for its side effects, the result is dropped: it refreshes the gain text and the
    // gain-enabled flag, and on the bit-shift model it may also write a shift of 0 to the camera.
    GetGlobalGain();
}

// Joins a linear run of about 1 ms to a geometric run ending at max. With min 0.13, max 15000 and
// step 0.01, n is 4 and the linear run is 0.12, 0.16 up to 1.08 (25 entries). The base is about
// 1.0326, so powers 1 to 3 fall below 1.12 and are skipped, and the list goes on with power 4,
// about 1.137.
QList<double> ExposureControlManager::BuildExposureTimeList(double min, double max, double step)
{
    QList<double> list;
    const bool stepUsable = std::isfinite(step) && step > 0.0;

    // Fine linear steps at the short end.
    double n = 4;
    // n is the number of camera steps per list entry. The float constants matter because of the
    // truncation: 0.03f lies slightly below 0.03, so a step of 0.01 gives 2 and not 3. A step
    // larger than the constant gives 0, which means no linear run.
    if (max < 2000)
        n = std::trunc(static_cast<double>(0.003f) / step);
    else if (max < 3000)
        n = std::trunc(static_cast<double>(0.03f) / step);
    // A zero, negative or non-finite step makes the division above meaningless, so its result is
    // discarded here before n is used.
    if (!stepUsable)
        n = 0;

    // The base is the 300th root of max, so power 300 lands on max. Rounding to float makes it
    // land only close to it, which is why the last step below appends max itself.
    const double b = static_cast<double>(static_cast<float>(std::pow(max, 1.0 / kGeometricSteps)));
    // A base at or below 1 (a maximum at or below 1 ms) has no geometric run.
    const bool geometric = std::isfinite(b) && b > 1.0;
    long long k = 1;
    if (geometric && stepUsable) {
        // Picks the power nearest to step + 1. With max 15000, a step of 1 gives 22, a first entry
        // of about 2.02; a step of 0.01 rounds to 0 and is raised to 1.
        k = static_cast<long long>(std::trunc(std::log(step + 1) / std::log(b) + 0.5));
        if (k <= 0)
            k = 1;
    }

    double next = 0;
    if (n != 0) {
        double count = std::trunc(std::trunc(step + 1) / (n * step));
        count = std::min<double>(count, kMaxLinearEntries);
        // The linear run starts slightly under min, by 0.01 ms, or by 0.0005 ms where that would
        // go below zero: a min of 0.005 starts at 0.0045.
        double v = min - 0.01;
        if (v < 0)
            v = min - 0.0005;
        const double increment = n * step;
        for (long long i = 0; i < static_cast<long long>(count); ++i) {
            const double value = v + i * increment;
            // Entries never pass the maximum (only reachable with a maximum
            // of about 1 ms or less).
            if (value >= max)
                break;
            list.append(value);
            // One increment past the last entry. The geometric run skips powers below it, which
            // keeps the list ascending where the two runs meet.
            next = value + increment;
        }
    }

    if (geometric) {
        for (; k <= kGeometricSteps; ++k) {
            const double e = std::pow(b, static_cast<double>(k));
            if (e < next)
                continue;
            if (k == kGeometricSteps) {
                list.append(max);
                break;
            }
            list.append(std::min(e, max));
        }
    }
    // Covers a list without a geometric run and one whose last power was skipped, so the list is
    // never empty and the slider can reach max.
    if (list.isEmpty() || list.last() < max)
        list.append(max);
    return list;
}

void ExposureControlManager::InitExposureTimeList()
{
    // Cleared before the camera is looked up, so without a camera the list stays empty and
    // IsExpTimeVisible() returns false.
    exposureTimeList.clear();
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;

    // GenICam cameras other than the Vantor23V2 skip this block. Their list stays empty, and
    // IsSupportExposureControl() returns false for them by the same test.
    if (!(c->IsSupportGenicamCamera() && !c->IsVantor23V2())) {
        // The structure starts zeroed. If the call leaves it untouched, the step is 0 and the list
        // has only its geometric run.
        HLCAM_PROP_ATTR attr{};
        attr.nID = kExposureTimeProp;
        c->GetPropAttr(&attr);
        double step = attr.dStep;
        double min = c->GetMinExposureTime();
        double max = c->GetMaxExposureTime();

        // Model limits, first match wins.
        if (c->IsVantor7Pro()) {
            min = 0.13;
            if (c->IsSupportResolution()) {
                switch (c->GetResolution()) {
                case 0:
                    max = 15000;
                    break;
                case 1:
                    max = 11000;
                    break;
                case 2:
                    max = 13000;
                    break;
                default:
                    break;
                }
            }
        } else if (c->IsVantor8()) {
            max = 12000;
        } else if (c->IsVantor23()) {
            if (c->IsSupportResolution()) {
                switch (c->GetResolution()) {
                case 0:
                    max = 15000;
                    break;
                case 1:
                    max = 5000;
                    break;
                case 2:
                    max = 4000;
                    break;
                default:
                    break;
                }
            }
        } else if (c->IsKR32BW() || c->IsKR32() || c->IsVantor23BW() || c->IsKR38BW() || c->IsKR14BW() ||
                   c->IsKR14BWLT() || c->IsOrvek880Series()) {
            max = 3600000;
        } else if (c->IsOrvekZD73() || c->IsOrvekZD520BSI()) {
            max = 300000;
        } else if (c->IsOrvek307D() || c->IsOrvek521D() || c->IsOrvek520BSIV2() || c->IsOrvek520BSIV3() ||
                   c->IsOrvek520DCX100() || c->IsOrvek73V2() || c->IsOrvek520D()) {
            max = 10000;
        } else if (c->IsSupportGenicamCamera()) {
            // The outer condition lets a GenICam camera in only when IsVantor23V2() is true, so
            // this branch serves that model alone.
            c->GetExposureAttr(min, max, step);
        } else if (c->IsBriselAFIII()) {
            max = 5000;
        } else if (c->IsTalsi12_18_19()) {
            max = 60000;
        }
        if (c->IsVantor23V2())
            step = min;

        exposureTimeList = BuildExposureTimeList(min, max, step);
        // Milliseconds become microseconds: 15000 gives 15000000, a seconds box up to 15. A
        // negative maximum becomes 0 instead of wrapping in the unsigned cast.
        const double maxUs = std::trunc(max * 1000);
        UpdateSpinBoxRange(0, maxUs > 0 ? static_cast<quint64>(maxUs) : 0);
    }

    if (c->IsSupportBright())
        c->SetBright(c->GetBright());
    // GetGlobalGain() applies the same rule to this flag, so the two places must change together.
    if (c->IsOrvek520DCX100())
        globalGainEnabled = c->GetBitOfDepth() == 8;
    else
        globalGainEnabled = c->GetAutoExposure() != 1;
}

// Splits the maximum into the three boxes. 15000000 us gives 15 s with 999 ms and 999 us; 1500 us
// gives 1 ms and 500 us. From 2 ms on, the microseconds box runs to 999, so 2500 us permits 2 ms
// 999 us, and SetExpTime cuts such an entry back to the list's last value. A disabled box keeps
// its earlier maximum, so read the enable flag first.
void ExposureControlManager::UpdateSpinBoxRange(quint64, quint64 maximum)
{
    const quint64 s = maximum / 1000000;
    const quint64 ms = (maximum / 1000) % 1000;
    const quint64 us = maximum % 1000;
    if (maximum >= 1000000) {
        sEnable = true;
        sMax = static_cast<int>(std::min<quint64>(s, INT32_MAX));
        msEnable = true;
        msMax = 999;
        usEnable = true;
        usMax = 999;
    } else if (maximum >= 1000) {
        sEnable = false;
        msEnable = true;
        msMax = static_cast<int>(ms);
        usEnable = true;
        usMax = ms >= 2 ? 999 : static_cast<int>(us);
    } else {
        sEnable = false;
        msEnable = false;
        usEnable = true;
        usMax = static_cast<int>(us);
    }
}

quint64 ExposureControlManager::GetExpTime()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return 0;
    const double t = c->GetExposureTime();
    // Adding half a microsecond before truncating rounds to the nearest one: a reading of
    // 0.1299999 ms gives 130, where plain truncation would give 129.
    const long long us = static_cast<long long>(std::trunc((t + 0.0005) * 1000));
    const long long lo = static_cast<long long>(std::trunc(c->GetMinExposureTime() * 1000));
    const long long hi = static_cast<long long>(std::trunc(c->GetMaxExposureTime() * 1000));
    const long long result = std::max(lo, std::min(us, hi));
    return result > 0 ? static_cast<quint64>(result) : 0;
}

void ExposureControlManager::SetExpTime(double milliseconds)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || exposureTimeList.isEmpty())
        return;
    double v = std::max(exposureTimeList.first(), milliseconds);
    v = std::min(v, exposureTimeList.last());
    PROFILE_DEBUG("value:%f, min:%f, max:%f, dbExptime:%f", milliseconds, exposureTimeList.first(),
                  exposureTimeList.last(), v);
    SetCameraExposure(c, v);
}

// Finds the last entry that does not exceed the camera's exposure, relying on the ascending order.
// With entries 0.12, 0.16 and 0.20, an exposure of 170 us gives position 1. An exposure below the
// first entry gives 0.
int ExposureControlManager::GetSliderExpTime()
{
    if (exposureTimeList.isEmpty())
        return 0;
    const double ms = GetExpTime() / 1000.0;
    int index = 0;
    for (int i = 0; i < exposureTimeList.size(); ++i) {
        const double entry = exposureTimeList.at(i);
        if (entry == ms) {
            index = i;
            break;
        }
        if (entry > ms)
            break;
        index = i;
    }
    return std::clamp(index, 0, exposureTimeList.size() - 1);
}

void ExposureControlManager::SetSliderExpTime(int position)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || exposureTimeList.isEmpty())
        return;
    // The empty list has to be ruled out first, because std::clamp is undefined when its upper
    // bound, here -1, lies below the lower one.
    position = std::clamp(position, 0, exposureTimeList.size() - 1);
    SetCameraExposure(c, exposureTimeList.at(position));
}

QStringList ExposureControlManager::GetExposureModeList()
{
    QStringList list;
    list << tr("Manual");
    if (IsSupportAutoAE())
        list << tr("Auto");
    DeviceCore* c = DeviceCore::GetInstance();
    // tr() looks texts up by their exact source, so the trailing space is part of the translation
    // key.
    if (c && c->IsSupportAreaExposure())
        list << tr("Area ");
    return list;
}

int ExposureControlManager::GetExposureMode()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return 0;
    // This model combines two settings. Both 0 is manual, auto exposure 1 with gain mode 0 is
    // area, and any other pair counts as automatic.
    if (c->IsVantor23V2()) {
        const int a = c->GetAutoExposure();
        const int g = c->GetAutoGainMode();
        if (a == 0)
            return g == 0 ? 0 : 1;
        if (a == 1 && g == 0)
            return 2;
        return 1;
    }
    // Binning above 1 and cameras with once-only auto exposure are reported as manual, whatever
    // the auto-exposure value is.
    if (c->GetBinning() > 1 || IsSupportOnceAE() || c->GetAutoExposure() == 0)
        return 0;
    if (!c->IsSupportAreaExposure())
        return 1;
    return CalculateROIManager::GetExposureTimeROI()->IsROIChecked() ? 2 : 1;
}

// The scope guard fires on each return below the null check, so the pace is checked after the new
// mode has been written.
void ExposureControlManager::SetExposureMode(int mode)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    // Automatic exposure switched on or off: the camera's exposure is its
    // own or is held from now on.
    const auto paced = qScopeGuard([c] { FpsCalculateManager::GetInstance()->CheckPace(StreamPace::Of(c)); });
    CalculateROIManager* region = CalculateROIManager::GetExposureTimeROI();
    if (c->IsVantor23V2()) {
        c->SetAutoExposure(mode);
        region->SetROIChecked(mode == 2);
        return;
    }
    // These cameras take 0 or 2 here, so any mode other than manual is written as 2.
    if (IsSupportOnceAE()) {
        c->SetAutoExposure(mode == 0 ? 0 : 2);
        return;
    }
    const bool area = c->IsSupportAreaExposure();
    if (area && mode == 2) {
        region->SetROIChecked(true);
        c->SetAutoExposure(1);
        return;
    }
    // Unchecked before mode 0 or 1 is written; a region left checked would make GetExposureMode()
    // report area instead of automatic.
    if (area)
        region->SetROIChecked(false);
    if (mode == 0) {
        c->SetAutoExposure(0);
    } else if (mode == 1) {
        c->SetAutoExposure(1);
    } else if (area) {
        // Modes 0, 1 and 2 are handled above, so only another number, such as 3, gets here, and it
        // is treated as area.
        region->SetROIChecked(true);
        c->SetAutoExposure(1);
    }
}

bool ExposureControlManager::GetExposureModeEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->GetBinning() <= 1 && TriggerManager::GetInstance()->GetTriggerMode() == 0;
}

// On the Vantor23V2 mode 2 means that the gain mode is 0, so only mode 1 counts as fully automatic
// there.
bool ExposureControlManager::IsAllAutoExposure()
{
    DeviceCore* c = DeviceCore::GetInstance();
    const int mode = GetExposureMode();
    if (c && c->IsVantor23V2())
        return mode == 1;
    return mode == 1 || mode == 2;
}

// A maximum of 1 means continuous automatic exposure and 2 means once-only, so IsSupportAutoAE()
// and IsSupportOnceAE() exclude each other, except on the Vantor23V2, where the former returns
// true without asking. A failed read gives -1, which matches neither.
int ExposureControlManager::AutoExposureAttrMax()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return -1;
    HLCAM_CAPA_ATTR attr{};
    attr.nID = kAutoExposureCapa;
    return c->GetCapaAttr(&attr) ? attr.nMax : -1;
}

bool ExposureControlManager::IsSupportAutoAE()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsVantor23V2())
        return true;
    return AutoExposureAttrMax() == 1;
}

bool ExposureControlManager::IsSupportOnceAE()
{
    return AutoExposureAttrMax() == 2;
}

bool ExposureControlManager::IsSupportExposureControl()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    return c->IsVantor23V2() || !c->IsSupportGenicamCamera();
}

bool ExposureControlManager::IsSupportExposureCustom()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsVantor23V2();
}

bool ExposureControlManager::IsSupportMeteringLevel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportPixelRatio();
}

bool ExposureControlManager::IsSupportTargetingLevel()
{
    return IsSupportMeteringLevel();
}

bool ExposureControlManager::IsSupportBrightness()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    // For once-only cameras the pixel-ratio support decides alone; the model and industry-mode
    // tests below are not consulted.
    if (IsSupportOnceAE())
        return c->IsSupportPixelRatio();
    return c->IsSupportBright() && (c->IsBriselFenloMQ() || SettingsLink::IsIndustryMode());
}

bool ExposureControlManager::BrightnessEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    // Tested before binning, so a camera with pixel-ratio support keeps the control enabled even
    // when binned.
    if (c->IsSupportPixelRatio())
        return true;
    if (c->GetBinning() > 1 || !IsSupportAutoAE())
        return false;
    return c->GetAutoExposure() != 0;
}

void ExposureControlManager::SetDefaultBrightness()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && IsSupportBrightness())
        c->SetDefaultBright();
}
