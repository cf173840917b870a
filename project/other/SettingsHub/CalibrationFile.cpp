// The calibration INI format: group "Calibration" with the count and the
// current state, groups "Calibration<n>" and "Scale<n>" (n from 1) with one
// entry each. Callers hold `mutex`.
#include "CalibrationManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <QMutexLocker>
#include <QPoint>
#include <QSettings>

namespace {

// Most calibrations a list file may hold. Every entry is looked up by name
// and sorted into the list one by one, so a list far beyond what a
// microscope has would make an import take minutes; a larger count marks a
// damaged file.
constexpr int kMaxCalibrations = 1000;

QString CalibrationKey(int entry, const char* key)
{
    return QStringLiteral("Calibration%1/%2").arg(entry).arg(QLatin1String(key));
}

QString ScaleKey(int entry, const char* key)
{
    return QStringLiteral("Scale%1/%2").arg(entry).arg(QLatin1String(key));
}

} // namespace

void CalibrationManager::LoadScaleDrawProperty(QSettings& s, int entry, SCALE_DRAW_PROPERTY& p)
{
    // A key the file lacks keeps the look's value: a look without its colours
    // and widths would draw no scale bar.
    p.Type = s.value(ScaleKey(entry, "Type"), p.Type).toInt();
    p.TextAlign = s.value(ScaleKey(entry, "TextAlign"), p.TextAlign).toInt();
    p.Orientation = s.value(ScaleKey(entry, "Orientation"), p.Orientation).toInt();
    p.Name = s.value(ScaleKey(entry, "Name"), p.Name).toString();
    p.Length = s.value(ScaleKey(entry, "Length"), p.Length).toDouble();
    p.ScaleWidth = s.value(ScaleKey(entry, "ScaleWidth"), p.ScaleWidth).toInt();
    p.ScaleColor = IniValue::ReadColor(s, ScaleKey(entry, "ScaleColor"), p.ScaleColor);
    p.TextFont = IniValue::ReadFont(s, ScaleKey(entry, "TextFont"), p.TextFont);
    p.TextColor = IniValue::ReadColor(s, ScaleKey(entry, "TextColor"), p.TextColor);
    p.BorderWidth = s.value(ScaleKey(entry, "BorderWidth"), p.BorderWidth).toInt();
    p.BorderColor = IniValue::ReadColor(s, ScaleKey(entry, "BorderColor"), p.BorderColor);
    p.BackgroundColor = IniValue::ReadColor(s, ScaleKey(entry, "BackgroundColor"), p.BackgroundColor);
    p.NoBackground = s.value(ScaleKey(entry, "NoBackground"), p.NoBackground).toBool();
}

void CalibrationManager::SaveScaleDrawProperty(QSettings& s, int entry, const SCALE_DRAW_PROPERTY& p)
{
    s.setValue(ScaleKey(entry, "Type"), p.Type);
    s.setValue(ScaleKey(entry, "TextAlign"), p.TextAlign);
    s.setValue(ScaleKey(entry, "Orientation"), p.Orientation);
    s.setValue(ScaleKey(entry, "Name"), p.Name);
    s.setValue(ScaleKey(entry, "Length"), p.Length);
    s.setValue(ScaleKey(entry, "ScaleWidth"), p.ScaleWidth);
    s.setValue(ScaleKey(entry, "ScaleColor"), p.ScaleColor);
    s.setValue(ScaleKey(entry, "TextFont"), p.TextFont);
    s.setValue(ScaleKey(entry, "TextColor"), p.TextColor);
    s.setValue(ScaleKey(entry, "BorderWidth"), p.BorderWidth);
    s.setValue(ScaleKey(entry, "BorderColor"), p.BorderColor);
    s.setValue(ScaleKey(entry, "BackgroundColor"), p.BackgroundColor);
    s.setValue(ScaleKey(entry, "NoBackground"), p.NoBackground);
}

bool CalibrationManager::LoadCalibrationList(const QString& path)
{
    QMutexLocker lock(&mutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    QSettings& s = *opened;
    const int number = IniValue::ReadCount(s, "Calibration/number", kMaxCalibrations);
    for (int n = 1; n <= number; ++n) {
        const QString name = s.value(CalibrationKey(n, "Name")).toString();
        HVCALIBRATION* existing = nullptr;
        for (HVCALIBRATION* c : calibrationList) {
            if (c->Name == name) {
                existing = c;
                break;
            }
        }
        if (existing) {
            LoadScaleDrawProperty(s, n, existing->ScaleDrawProperty);
            continue;
        }
        auto* c = new HVCALIBRATION;
        InitScaleDrawProperty(c->ScaleDrawProperty); // for the keys the file lacks
        c->Name = name;
        c->Length = s.value(CalibrationKey(n, "Length"), 0.0).toDouble();
        c->TotalPixel = s.value(CalibrationKey(n, "TotalPixel"), 0.0).toDouble();
        c->Unit = s.value(CalibrationKey(n, "Unit")).toString();
        c->UnitPixel = s.value(CalibrationKey(n, "UnitPixel"), 0.0).toDouble();
        c->Resolution = s.value(CalibrationKey(n, "Resolution")).toString();
        c->Magnification = s.value(CalibrationKey(n, "Magnification")).toString();
        LoadScaleDrawProperty(s, n, c->ScaleDrawProperty);
        InsertCalibration(c);
    }
    return number > 0;
}

void CalibrationManager::SaveCalibrationList(const QString& path)
{
    QMutexLocker lock(&mutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("Calibration/number", calibrationList.size());
    for (int i = 0; i < calibrationList.size(); ++i) {
        const HVCALIBRATION* c = calibrationList[i];
        const int n = i + 1;
        s.setValue(CalibrationKey(n, "Name"), c->Name);
        s.setValue(CalibrationKey(n, "Length"), c->Length);
        s.setValue(CalibrationKey(n, "TotalPixel"), c->TotalPixel);
        s.setValue(CalibrationKey(n, "Unit"), c->Unit);
        s.setValue(CalibrationKey(n, "UnitPixel"), c->UnitPixel);
        s.setValue(CalibrationKey(n, "Resolution"), c->Resolution);
        s.setValue(CalibrationKey(n, "Magnification"), c->Magnification);
        SaveScaleDrawProperty(s, n, c->ScaleDrawProperty);
    }
}

bool CalibrationManager::LoadCurrentCalibration(const QString& path)
{
    QMutexLocker lock(&mutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    QSettings& s = *opened;
    // What the file lacks stays as it is: a calibration table holds the list
    // alone, and importing it must not make "default" current.
    bool took = false;
    if (s.contains("Calibration/Current")) {
        const int current = s.value("Calibration/Current").toInt();
        if (current >= 0 && current < calibrationList.size())
            currentCalibration = calibrationList[current];
        else
            currentCalibration = calibrationList.isEmpty() ? nullptr : calibrationList.first();
        took = true;
    } else if (!calibrationList.contains(currentCalibration)) {
        currentCalibration = calibrationList.isEmpty() ? nullptr : calibrationList.first();
    }
    // The precisions the scale pane offers; another one (a damaged or foreign
    // file) would make every scale and ruler label as long as it says, and
    // keeps the precision.
    if (s.contains("Calibration/Precision")) {
        const int digits = s.value("Calibration/Precision").toInt();
        if (digits >= 0 && digits <= 6) {
            precision = digits;
            took = true;
        }
    }
    // Stored as a QPointF, read back as a QPoint: the position is rounded.
    if (s.contains("Calibration/ScalePosition")) {
        scalePosition = QPointF(s.value("Calibration/ScalePosition").toPoint());
        took = true;
    }
    return took;
}

void CalibrationManager::SaveCurrentCalibration(const QString& path)
{
    QMutexLocker lock(&mutex);
    qCDebug(lcSettings, "CalibrationManager::SaveCurrentCalibration");
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    const int current = calibrationList.indexOf(currentCalibration);
    s.setValue("Calibration/Current", current < 0 ? 0 : current);
    s.setValue("Calibration/Precision", precision);
    s.setValue("Calibration/ScalePosition", scalePosition);
}
