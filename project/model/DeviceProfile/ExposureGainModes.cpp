// ExposureControlManager: gain, bit depth and sensor modes. Every value lives
// in the camera; the manager translates the camera's texts, decides which
// controls each camera family shows and keeps only the gain text, the gain
// mode list, the stored shift and the gain-enabled flag.
//
// The bit-shift model (Orvek 520D CX100) shows "gain" as one index 0..9 over
// a bit shift and an analogue gain; its release number selects between two
// behaviours.
#include "ExposureControlManager.h"

#include "DeviceCore.h"
#include "FpsCalculateManager.h"
#include "ProfileLog.h"

#include <QObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kGlobalGainCapa = 9;
constexpr int kShiftGainEntries = 10;

// Known gain / image-mode names, translated when the camera reports them.
const char* const kKnownGainModes[] = {
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Dynamic"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Gain"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Low Gain"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Gain_HS"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Low Gain_HS"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Sensitivity"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Dynamic_16bit"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Gain_12bit"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Low Gain_12bit"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Gain_14bit"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "High Speed"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Global Reset"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Global Reset(HDR)"),
    QT_TRANSLATE_NOOP("ExposureControlManager", "Global Reset(H.Speed)"),
};

// A null text from the camera becomes an empty string.
QString ModeText(const char* text)
{
    return QString::fromLocal8Bit(text ? text : "");
}

// Null entries are kept as empty texts, so positions in the result still match the camera's
// indexes. It is a template because the camera lists come as vectors of char* and of const char*.
template <typename T>
QStringList TextList(const std::vector<T>& list)
{
    QStringList texts;
    for (const char* text : list)
        texts << ModeText(text);
    return texts;
}

// Truncates towards zero, 1.9 to 1. NaN and infinity give 0, since converting them to int is
// undefined.
int Trunc(double value)
{
    return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
}
} // namespace

bool ExposureControlManager::IsBitShiftModel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek520DCX100();
}

QString ExposureControlManager::ShiftGainText(int index)
{
    // The index comes from the camera's shift and gain; keep it in the table.
    if (index < 0 || index >= kShiftGainEntries)
        index = index < 0 ? 0 : kShiftGainEntries - 1;
    return QString::number(index + 1);
}

// With gain 0 the index is the shift itself. With another gain, a non-zero release number caps it
// at 4, so shift 7 gives 4. With release number 0, gain 1 selects the upper half, so shift 2 gives
// 7, and other gains give the plain shift. The result is not limited to 9 here; ShiftGainText()
// does that for the text.
int ExposureControlManager::ShiftGainIndex(int shift, int gain, int releaseNumber)
{
    if (gain == 0)
        return shift;
    if (releaseNumber != 0)
        return std::min(shift, 4);
    return gain == 1 ? shift + 5 : shift;
}

// Each name from the camera adds exactly one entry, in the camera's order, because
// GetGainModeString() looks the list up with the camera's mode index. Skipping an unknown or null
// name would shift the texts after it.
void ExposureControlManager::InitGainModeList()
{
    gainModeList.clear();
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportImageModeGain())
        return;
    std::vector<const char*> names;
    c->GetImageModeGainList(names);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const char* name = names[static_cast<size_t>(i)] ? names[static_cast<size_t>(i)] : "";
        PROFILE_DEBUG("%d %s ", i, name);
        bool known = false;
        for (const char* knownName : kKnownGainModes) {
            if (qstrcmp(name, knownName) == 0) {
                // The context given in the QT_TRANSLATE_NOOP entries is this class's name, which
                // is what lets tr() find them.
                gainModeList << tr(knownName);
                known = true;
                break;
            }
        }
        if (!known) {
            gainModeList << ModeText(name);
            PROFILE_DEBUG("Image Mode/Gain: %s need translate", name);
        }
    }
}

// SetGainMode() chooses between the two camera settings by the same test, so an index read here
// can be written back there.
int ExposureControlManager::GetGainMode()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return 0;
    return c->IsSupportImageModeGain() ? c->GetImageModeGain() : c->GetImageMode();
}

void ExposureControlManager::SetGainMode(int index)
{
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        if (c->IsSupportImageModeGain())
            c->SetImageModeGain(index);
        else
            c->SetImageMode(index);
    }
    // Emitted even when there is no camera and nothing was written.
    emit signalImageModeChanged();
}

// The first matching source wins: the translated mode list, the fixed Pemba 14 gain names, the
// GenICam sensor mode with the gain mode as fallback, and last the camera's gain text. value()
// returns an empty string for an index outside the list, so an unexpected camera value does not
// crash the lookup.
QString ExposureControlManager::GetGainModeString()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return QString();
    if (c->IsSupportImageModeGain())
        return gainModeList.value(GetGainMode());
    if (c->IsPemba14Series())
        return GetGainList().value(Trunc(c->GetGlobalGain()));
    if (c->IsSupportGenicamCamera()) {
        const QString sensorMode = ModeText(c->GetSensorModeString());
        return sensorMode.isEmpty() ? ModeText(c->GetGainModeString()) : sensorMode;
    }
    return ModeText(c->GetGlobalGainText());
}

QStringList ExposureControlManager::GetGainList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return {};
    // The order is the camera's gain value: GetGainModeString() indexes this list with the
    // truncated gain, so 2 reads as "LowGain".
    if (c->IsPemba14Series())
        return {tr("HDR"), tr("HighGain"), tr("LowGain"), tr("Low Noise")};
    std::vector<char*> list;
    c->GetGlobalGainList(list);
    return TextList(list);
}

// More than a getter: it updates globalGainEnabled and gainText, and the bit-shift model can have
// its shift reset.
int ExposureControlManager::GetGlobalGain()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return 0;
    if (!c->IsOrvek520DCX100()) {
        globalGainEnabled = c->GetAutoExposure() != 1;
        const int g = Trunc(c->GetGlobalGain());
        gainText = QString::number(g);
        return g;
    }
    globalGainEnabled = c->GetBitOfDepth() == 8;
    // Shifting applies only to 8-bit depth. At any other depth both the stored shift and the
    // camera's are set to 0, and the text becomes "1", the text of index 0.
    if (!globalGainEnabled) {
        gainText = "1";
        shift = 0;
        c->SetShift(0);
        return 0;
    }
    HLCAM_CAPA_ATTR attr{};
    attr.nID = kGlobalGainCapa;
    // When the capability cannot be read, 0 is returned and gainText keeps its earlier value.
    if (!c->GetCapaAttr(&attr))
        return 0;
    // Shift 2 with gain 1 and a GetBCD() of 0 gives index 7, shown as "8".
    const int index = ShiftGainIndex(c->GetShift(), Trunc(c->GetGlobalGain()), c->GetBCD());
    gainText = ShiftGainText(index);
    return index;
}

void ExposureControlManager::SetGlobalGain(int value)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (!c->IsOrvek520DCX100()) {
        c->SetGlobalGain(static_cast<double>(value));
        gainText = QString::number(value);
        return;
    }
    // On the bit-shift model the index is written as the shift and the analogue gain is left
    // alone. Only the text is clamped to the table; the value itself goes to the camera as given.
    gainText = ShiftGainText(value);
    shift = value;
    c->SetShift(value);
}

// Without a camera both references stay untouched, so the caller must initialise them.
void ExposureControlManager::GetGlobalGainRange(double& min, double& max)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (c->IsOrvek520DCX100() && c->GetBCD() != 0) {
        int smin = 0;
        int smax = 0;
        c->GetShiftRange(smin, smax);
        min = smin;
        // The limit of 4 matches the cap in ShiftGainIndex() for a non-zero gain; without it the
        // slider would offer positions the index can never report.
        max = Trunc(c->GetGlobalGain()) == 0 ? smax : 4;
        return;
    }
    c->GetGlobalGainRange(min, max);
}

// The gain text is not updated on either path; a later GetGlobalGain() does that.
void ExposureControlManager::SetDefaultGlobalGain()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (c->IsOrvek520DCX100()) {
        shift = 0;
        c->SetShift(0);
        return;
    }
    c->SetDefaultGlobalGain();
}

bool ExposureControlManager::IsSupportUpdateGain()
{
    return !IsBitShiftModel();
}

// A bit-shift camera whose GetBCD() is 0 falls through to the general tests. Without the custom
// GenICam pane, the gain maximum must exceed 6, so a maximum of exactly 6 gives false.
bool ExposureControlManager::IsSupportHorizontalSliderGain()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    if (c->IsOrvek520DCX100() && c->GetBCD() != 0)
        return true;
    if (!c->IsSupportGlobalGain())
        return false;
    if (c->IsGenICamCustomUI())
        return true;
    double min = 0;
    double max = 0;
    c->GetGlobalGainRange(min, max);
    return max > 6.0;
}

bool ExposureControlManager::IsGlobalGainVisible()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportGlobalGain() && c->IsGenICamCustomUI();
}

bool ExposureControlManager::IsSupportCamGain()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    const bool model = c->IsKR14BWAll() || c->IsKR38BW() || c->IsPemba14Series() || c->IsTalsi12()
                       || c->IsTalsi18() || c->IsTalsi19();
    return model && c->IsSupportGlobalGain();
}

// Also true without a camera; only an open binning disables the control.
bool ExposureControlManager::GetCamGainEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return !(c && c->IsAnyBinOpen());
}

// Only these four models lock the gain mode while binning is open; otherwise it stays enabled,
// also without a camera.
bool ExposureControlManager::GetCamGainModeEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && (c->IsOrvek307DNew() || c->IsOrvek521DNew() || c->IsOrvek73V2New() || c->IsOrvek520BSIV3New()))
        return !c->IsAnyBinOpen();
    return true;
}

// The value is remembered even without a camera, and SliderReleased() writes the remembered one.
void ExposureControlManager::SetShift(int value)
{
    shift = value;
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetShift(value);
}

bool ExposureControlManager::IsSupportShift()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek520DCX100() && c->GetBCD() != 0;
}

void ExposureControlManager::SliderReleased()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsOrvek520DCX100() || c->GetBCD() == 0)
        return;
    // Comes before the restart below, so that automatic exposure starts again with the new shift
    // in place.
    c->SetShift(shift);
    if (c->GetAutoExposure() != 0) {
        // Automatic exposure restarts from a short exposure after the shift.
        c->SetAutoExposure(0);
        // Written while automatic exposure is off, so 0.06 ms is the starting value when it is
        // switched back on.
        c->SetExposureTime(0.06);
        // Blocks the calling thread for 100 ms, between the short exposure and the switch back to
        // automatic.
        QThread::msleep(100);
        c->SetAutoExposure(1);
        // Checked last, so that the pace is taken from the camera after automatic exposure is back
        // on.
        FpsCalculateManager::GetInstance()->CheckPace(StreamPace::Of(c));
    }
}

QStringList ExposureControlManager::GetDepthList()
{
    QStringList list;
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        std::vector<char*> names;
        c->GetBitOfDepthList(names);
        list = TextList(names);
    }
    // Without a camera, or with no names reported, the list still has one entry, which agrees with
    // the index 0 that GetDepth() returns without a camera.
    if (list.isEmpty())
        list << "16bit";
    return list;
}

int ExposureControlManager::GetDepth()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c ? c->GetBitOfDepthIndex() : 0;
}

bool ExposureControlManager::GetDepthEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || c->IsKR14BWAll() || c->IsKR38BW() || c->IsAnyBinOpen())
        return false;
    // Counts the camera's own names and not GetDepthList(), whose fallback entry is no real
    // choice. A single depth leaves the control disabled.
    std::vector<char*> names;
    c->GetBitOfDepthList(names);
    return names.size() > 1;
}

bool ExposureControlManager::IsRefreshDepth()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && (c->IsOrvek521DNew() || c->IsOrvek307DNew());
}

QStringList ExposureControlManager::GetCamModeList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return {};
    std::vector<char*> names;
    c->GetImageModeList(names);
    // Exactly two modes get fixed translated names in the camera's order, so the positions still
    // serve as mode indexes. Any other count shows the camera's own texts.
    if (names.size() == 2)
        return {tr("Standard"), tr("Low Noise")};
    return TextList(names);
}

bool ExposureControlManager::IsSupportCamMode()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && (c->IsKR14BWAll() || c->IsVantor23V2()) && c->IsSupportImageMode();
}

QStringList ExposureControlManager::GetShutterList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return {};
    std::vector<char*> names;
    c->GetShutterList(names);
    // As in GetCamModeList(), two entries are replaced by translated names position for position.
    if (names.size() == 2)
        return {tr("Rolling"), tr("Global Reset")};
    return TextList(names);
}
