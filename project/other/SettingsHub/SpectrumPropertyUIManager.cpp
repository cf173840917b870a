/*
 * Holds the drawing style of spectrum curves, stores it in an ini group and derives two ready-made
 * pens from it. The pens are copies of the line and peak values, so whatever changes a colour, the
 * line style or the line width has to call UpdatePen before the pens are fetched again. The
 * setters, LoadConfig and SetDefault do so themselves. Pens are not saved, as they can be rebuilt
 * from the other values.
 */
#include "SpectrumPropertyUIManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {
// Shared by LoadConfig and SaveConfig, so both address the same group.
const char* kSpectrumPropertyGroup = "SpectrumPropertyUIManager";
}

SpectrumPropertyUIManager* SpectrumPropertyUIManager::GetInstance()
{
    static SpectrumPropertyUIManager* instance = new SpectrumPropertyUIManager();
    return instance;
}

QFont SpectrumPropertyUIManager::DefaultFont()
{
    QFont f(QStringLiteral("Arial"), 28, 50, false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setKerning(false);
    return f;
}

SpectrumPropertyUIManager::SpectrumPropertyUIManager()
    : configPath(CommonKit::GetConfigurePath("Spectrum")), spectralFocusFont(DefaultFont())
{
    // LoadConfig returns early when the file cannot be opened and then leaves the pens alone.
    // Building them first gives them the default colours and width in that case too.
    UpdatePen();
    LoadConfig();
}

void SpectrumPropertyUIManager::UpdatePen()
{
    // Style numbers 0..4 are Qt's SolidLine..DashDotDotLine.
    linePen = QPen(lineColor);
    // Qt numbers its pen styles from NoPen = 0, hence the + 1: style 0 becomes SolidLine (1) and
    // style 3 DashDotLine (4). The clamp covers odd numbers from the file or a caller: 9 becomes 4
    // and then DashDotDotLine (5). lineStyle itself keeps the 9.
    linePen.setStyle(Qt::PenStyle(std::clamp(lineStyle, 0, 4) + 1));
    linePen.setWidthF(lineWidth);
    // Takes the colour only; peakSize is not part of the pen and has to be fetched separately.
    peakPen = QPen(peakColor);
}

void SpectrumPropertyUIManager::SetLineColor(const QColor& color)
{
    lineColor = color;
    SaveConfig();
    UpdatePen();
}

void SpectrumPropertyUIManager::SetLineStyle(int style)
{
    lineStyle = style;
    SaveConfig();
    UpdatePen();
}

void SpectrumPropertyUIManager::SetLineWidth(double width)
{
    lineWidth = width;
    UpdatePen();
    SaveConfig();
}

void SpectrumPropertyUIManager::SetPeakColor(const QColor& color)
{
    peakColor = color;
    SaveConfig();
    UpdatePen();
}

void SpectrumPropertyUIManager::SetPeakSize(double size)
{
    peakSize = size;
    SaveConfig();
}

void SpectrumPropertyUIManager::SetBackgroundColor(const QColor& color)
{
    backgroundColor = color;
    SaveConfig();
}

void SpectrumPropertyUIManager::SetBlankRatio(double ratio)
{
    // NaN needs its own test because comparisons with it are false, so std::min(ratio, 0.9) would
    // return the NaN. A ratio of 0.95 becomes 0.9, while 0.2 stays.
    blankRatio = std::isnan(ratio) ? 0.9 : std::min(ratio, 0.9);
    SaveConfig();
}

void SpectrumPropertyUIManager::SetSpectralFocusFont(QFont font)
{
    spectralFocusFont = font;
    SaveConfig();
}

QStringList SpectrumPropertyUIManager::GetLineStyleStringList() const
{
    // The order is that of the style numbers, so an index into this list can be passed to
    // SetLineStyle.
    return {tr("Solid Line"), tr("Dash Line"), tr("Dot Line"), tr("DashDot Line"), tr("DashDotDot Line")};
}

void SpectrumPropertyUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kSpectrumPropertyGroup);
    lineColor = IniValue::ReadColor(s, "lineColor", lineColor);
    lineStyle = s.value("lineStyle", lineStyle).toInt();
    backgroundColor = IniValue::ReadColor(s, "backgroundColor", backgroundColor);
    blankRatio = s.value("blankRatio", blankRatio).toDouble();
    lineWidth = s.value("lineWidth", lineWidth).toDouble();
    peakColor = IniValue::ReadColor(s, "peakColor", peakColor);
    // Written as a double, read back whole (the panes set whole sizes).
    peakSize = s.value("peakSize", peakSize).toInt();
    // The key is spelled the same way in SaveConfig; changing only one of them would lose the
    // stored font.
    spectralFocusFont = IniValue::ReadFont(s, "spectralFocuFont", spectralFocusFont);
    s.endGroup();
    UpdatePen();
}

void SpectrumPropertyUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kSpectrumPropertyGroup);
    s.setValue("lineColor", lineColor);
    s.setValue("lineStyle", lineStyle);
    s.setValue("backgroundColor", backgroundColor);
    s.setValue("blankRatio", blankRatio);
    s.setValue("lineWidth", lineWidth);
    s.setValue("peakColor", peakColor);
    s.setValue("peakSize", peakSize);
    s.setValue("spectralFocuFont", spectralFocusFont);
    s.endGroup();
}

void SpectrumPropertyUIManager::SetDefault()
{
    // Set first because SaveConfig below writes to this path.
    configPath = CommonKit::GetConfigurePath("Spectrum");
    lineColor = QColor(233, 131, 0, 255);
    lineStyle = 0;
    backgroundColor = QColor(255, 255, 255, 255);
    blankRatio = 0.05;
    lineWidth = 1.0;
    peakColor = QColor(233, 131, 0, 255);
    peakSize = 7.0;
    spectralFocusFont = DefaultFont();
    SaveConfig();
    UpdatePen();
}
