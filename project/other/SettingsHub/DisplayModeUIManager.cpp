/*
 * Converts sensor pixels into the values shown on the spectrum axes and keeps the settings that
 * steer this in an ini file. The area methods store raw pixel bounds, send each through
 * ConvertBound and the single-pixel Calculate, and emit the converted ranges. Because the raw
 * bounds are kept, choosing another formula can convert the same area again. The formula comes
 * from a list whose entry 0 is the identity; the selected index, the axis mode and the image
 * expansion flag together decide whether a formula applies.
 */
#include "DisplayModeUIManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHub.h"
#include "SettingsHubLog.h"
#include "SpectrumFormula.h"
#include "TruncToInt.h"

#include <CommonKit.h>
#include <UnitRules.h>

#include <QSettings>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// LoadConfig and SaveConfig share this group name; changing it would cut existing files off from
// their stored values.
const char* kDisplayModeGroup = "DisplayModeUIManager";

using settingshub::TruncToInt;

// A preview wider than this is not a camera image; refusing it keeps a
// corrupt area from filling the memory.
constexpr qint64 kMaxRangeValues = qint64(1) << 24;

} // namespace

DisplayModeUIManager* DisplayModeUIManager::GetInstance()
{
    static DisplayModeUIManager* instance = new DisplayModeUIManager();
    return instance;
}

// The path has to be set before the body runs, because LoadConfig() without an argument reads
// configPath.
DisplayModeUIManager::DisplayModeUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

bool DisplayModeUIManager::Calculate(int pixel, double& value)
{
    // Outside the camera view an enabled expansion formula wins over both the axis mode and the
    // selected formula.
    const bool expansion =
        SettingsHub::GetInstance()->GetViewType() != SettingsHub::CameraView && imageExpansionFlag;
    // The false returned here still comes with a usable value, the plain pixel number, so callers
    // must not take it for a failed formula.
    if (!expansion && (xAxisMode == 0 || selectedConversationIndex == 0)) {
        value = pixel;
        return false;
    }
    const QString formula = expansion ? imageExpansionFormula : GetSelectedConversation();
    return SpectrumFormula::EvaluateOnce(formula.toLocal8Bit().toStdString(), true, double(pixel), value);
}

// The axis mode is not consulted here: the selected formula is used even in pixel mode, and entry
// 0 then yields the pixel numbers themselves. The formula is compiled once and evaluated for every
// pixel. Results are appended, so what the vector already holds stays in front.
bool DisplayModeUIManager::Calculate(QVector<double>& values)
{
    const bool vertical = direction != 0;
    // The range is half open: bounds 10.9 and 14.2 become 10 and 14 and give the four pixels 10 to
    // 13. The 64-bit type keeps last - first from overflowing for bounds anywhere in the int
    // range.
    const qint64 first = TruncToInt(vertical ? previewYMin : previewXMin);
    const qint64 last = TruncToInt(vertical ? previewYMax : previewXMax);
    SpectrumFormula formula;
    int pos = 0;
    if (!formula.Compile(GetSelectedConversation().toLocal8Bit().toStdString(), true, &pos)) {
        qCDebug(lcSettings) << "tecompiler error:" << pos;
        return false;
    }
    // The limit is 16,777,216 values, or 128 MiB of doubles; a range of exactly that length still
    // passes. An empty or reversed range also passes, appends nothing and returns true.
    if (last - first > kMaxRangeValues) {
        qCWarning(lcSettings, "preview range of %lld values refused", last - first);
        return false;
    }
    if (last > first)
        values.reserve(values.size() + int(last - first));
    for (qint64 p = first; p < last; ++p)
        values.append(formula.Evaluate(double(p)));
    return true;
}

bool DisplayModeUIManager::Calculate(std::string term, double& value)
{
    return SpectrumFormula::EvaluateOnce(term, false, 0.0, value);
}

double DisplayModeUIManager::CalculateConversation(QString* text)
{
    // NaN stands for both a null pointer and a text that does not compile, so test the result with
    // std::isnan and not by comparison.
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!text)
        return value;
    SpectrumFormula f;
    if (f.Compile(text->toLocal8Bit().toStdString(), false))
        value = f.Evaluate(0.0);
    return value;
}

bool DisplayModeUIManager::IsValidConversation(QString* text)
{
    if (!text)
        return false;
    SpectrumFormula f;
    int pos = 0;
    if (f.Compile(text->toLocal8Bit().toStdString(), true, &pos))
        return true;
    qCDebug(lcSettings) << "tecompiler error:" << pos;
    return false;
}

// The new formula goes to the end and becomes the selected one; saving and signalling are left to
// setSelectedConversationIndex. With two entries in the list, the added one gets index 2.
void DisplayModeUIManager::AddConversation(QString formula)
{
    conversationList.append(formula);
    setSelectedConversationIndex(conversationList.size() - 1);
}

void DisplayModeUIManager::DeleteConversation(int index)
{
    // Index 0 is refused so that the identity stays in the list. The entry is removed before the
    // selection changes, because selecting saves the list and must write the shortened one.
    // Falling back to 0 also avoids an index that now points at a different formula.
    if (index >= 1 && index < conversationList.size()) {
        conversationList.removeAt(index);
        setSelectedConversationIndex(0);
    } else if (index == conversationList.size()) {
        setSelectedConversationIndex(0);
    }
}

QString DisplayModeUIManager::GetSelectedConversation() const
{
    return conversationList.value(selectedConversationIndex, QStringLiteral("x"));
}

void DisplayModeUIManager::setSelectedConversationIndex(int index)
{
    // A stored index need not fit the stored list; outside it means no
    // conversion.
    selectedConversationIndex = (index >= 0 && index < conversationList.size()) ? index : 0;
    // The index is settled before saving and converting, as both use it. All four bounds are
    // converted before the first signal, so a directly connected slot that changes the area cannot
    // mix old and new values in this round.
    SaveConfig();
    UnitRules::setConversation(GetSelectedConversation());
    const double xmin = ConvertBound(previewXMin);
    const double xmax = ConvertBound(previewXMax);
    const double ymin = ConvertBound(previewYMin);
    const double ymax = ConvertBound(previewYMax);
    emit SignalChangeHShowValueRange(xmin, xmax);
    emit SignalChangeVShowValueRange(ymin, ymax);
}

// With the formula 2*x in force, a bound of 100.7 is cut to pixel 100 and gives 200; the fraction
// is lost before the conversion, not after it.
double DisplayModeUIManager::ConvertBound(double bound)
{
    // Without a conversion Calculate gives the pixel itself; a formula that
    // fails leaves 0.0.
    double v = 0.0;
    Calculate(TruncToInt(bound), v);
    return v;
}

void DisplayModeUIManager::SetNewArea(double xmin, double xmax, double ymin, double ymax)
{
    // The bounds are stored unconverted, which lets CalculatePreviewArea and
    // setSelectedConversationIndex convert them afresh later.
    previewXMin = xmin;
    previewXMax = xmax;
    previewYMin = ymin;
    previewYMax = ymax;
    const double cxmin = ConvertBound(xmin);
    const double cxmax = ConvertBound(xmax);
    const double cymin = ConvertBound(ymin);
    const double cymax = ConvertBound(ymax);
    emit SignalChangeHShowValueRange(cxmin, cxmax);
    emit SignalChangeVShowValueRange(cymin, cymax);
    emit SignalChangeActualRange(QRectF(QPointF(cxmin, cymin), QPointF(cxmax, cymax)), true);
    // The size is the converted extent, not the pixel count: 400.5 to 700.2 gives 299.7 and is
    // sent as 299.
    emit SignalChangedActualSize(QSize(TruncToInt(cxmax - cxmin), TruncToInt(cymax - cymin)));
}

// Sends the preview signals again for the stored area, for use after a setting that affects the
// conversion has changed.
void DisplayModeUIManager::CalculatePreviewArea()
{
    SetNewArea(previewXMin, previewXMax, previewYMin, previewYMax);
}

// Keeps the still image's bounds apart from those of the preview and reports them through signals
// of their own; no rectangle or size is emitted here.
void DisplayModeUIManager::CalculateImageArea(double xmin, double xmax, double ymin, double ymax)
{
    imageXMin = xmin;
    imageXMax = xmax;
    imageYMin = ymin;
    imageYMax = ymax;
    const double cxmin = ConvertBound(xmin);
    const double cxmax = ConvertBound(xmax);
    const double cymin = ConvertBound(ymin);
    const double cymax = ConvertBound(ymax);
    emit SignalImageChangeHShowValueRange(cxmin, cxmax);
    emit SignalImageChangeVShowValueRange(cymin, cymax);
}

void DisplayModeUIManager::CalculateImageArea()
{
    CalculateImageArea(imageXMin, imageXMax, imageYMin, imageYMax);
}

QString DisplayModeUIManager::GetTitleName() const
{
    if (xAxisMode == 0)
        return tr("Pixel Number");
    return tr("Wavelength") + "(" + GetUnitString() + ")";
}

QString DisplayModeUIManager::GetUnitString() const
{
    // A unit index outside the list gives an empty string, and the title then reads
    // "Wavelength()".
    return GetUnitStringList().value(unitIndex);
}

QStringList DisplayModeUIManager::GetUnitStringList() const
{
    // The stored unit is a position in this list, so reordering the entries would change the
    // meaning of saved settings.
    return {QStringLiteral("nm"), CommonKit::GetSpecialSymbol(181) + "m"};
}

// Only stores and saves. The axis ranges follow the new mode once CalculatePreviewArea or
// CalculateImageArea is called.
void DisplayModeUIManager::SetXAxisMode(int mode)
{
    xAxisMode = mode;
    SaveConfig();
}

void DisplayModeUIManager::SetUnit(int unit)
{
    unitIndex = unit;
    SaveConfig();
}

void DisplayModeUIManager::SetPeakNumber(int number)
{
    peakNumber = number;
    SaveConfig();
}

void DisplayModeUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kDisplayModeGroup);
    conversationList = s.value("conversationList", QStringList()).toStringList();
    // The file holds only the user's formulas, so the identity is put back in front before the
    // index is checked. Stored formulas 2*x and x+5 become entries 1 and 2. Without the key the
    // list shrinks to the identity, while the other missing keys keep their current values.
    conversationList.prepend(QStringLiteral("x"));
    selectedConversationIndex = s.value("selectedConversationIndex", selectedConversationIndex).toInt();
    if (selectedConversationIndex < 0 || selectedConversationIndex >= conversationList.size())
        selectedConversationIndex = 0;
    xAxisMode = s.value("xAxisMode", xAxisMode).toInt();
    unitIndex = s.value("unit", unitIndex).toInt();
    direction = s.value("direction", direction.load()).toInt();
    peakNumber = s.value("peakNumber", peakNumber).toInt();
    zoomAuto = s.value("zoomAutoFlag", zoomAuto).toBool();
    s.endGroup();
}

void DisplayModeUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kDisplayModeGroup);
    s.setValue("displayMode", displayMode.load());
    // Leaves out the identity, which LoadConfig prepends again; writing it too would add one more
    // copy with every save and load.
    s.setValue("conversationList", QStringList(conversationList.mid(1)));
    s.setValue("selectedConversationIndex", selectedConversationIndex);
    s.setValue("xAxisMode", xAxisMode);
    s.setValue("unit", unitIndex);
    s.setValue("direction", direction.load());
    s.setValue("peakNumber", peakNumber);
    s.endGroup();
}

void DisplayModeUIManager::SetConfigPath(const QString& path)
{
    // The current values are not written to the new file; they are replaced by what it holds.
    configPath = path;
    LoadConfig();
}

// Resets the choices but leaves the formula list alone, so the user's formulas are saved again
// with entry 0 selected. The path is reset before saving, so the defaults go to the standard file
// and not to one set through SetConfigPath. No signal is emitted.
void DisplayModeUIManager::SetDefault()
{
    displayMode = General;
    selectedConversationIndex = 0;
    xAxisMode = 0;
    unitIndex = 0;
    peakNumber = 10;
    direction = 0;
    zoomAuto = true;
    imageExpansionFlag = false;
    configPath = CommonKit::GetConfigurePath("Spectrum");
    SaveConfig();
}
