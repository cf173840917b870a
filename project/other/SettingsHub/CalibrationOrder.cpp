// Name order of the calibration list, unit conversion and the resolution
// scale factor.
#include "CalibrationManager.h"

#include "SettingsHubLog.h"

#include <QMutexLocker>

#include <cmath>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The run of digits and points of `s` that starts at `from`.
QString NumberRun(const QString& s, int from)
{
    int end = from;
    while (end < s.size() && (IsDigit(s[end]) || s[end] == QLatin1Char('.')))
        ++end;
    return s.mid(from, end - from);
}

} // namespace

// Walks both names side by side and compares runs of digits by value, so "4X" sorts before "10X":
// 4 - 10 gives -6 and the result is -1, although '4' is the greater character.
int CalibrationManager::Compare(const QString& a, const QString& b)
{
    int i = 0;
    while (i < a.size()) {
        if (i >= b.size())
            return 1;
        const bool digitA = IsDigit(a[i]);
        const bool digitB = IsDigit(b[i]);
        if (digitA && !digitB)
            return a[i].unicode() >= b[i].unicode() ? 1 : -1;
        if (digitA && digitB) {
            const QString runA = NumberRun(a, i);
            const double diff = runA.toDouble() - NumberRun(b, i).toDouble();
            // Values within 1e-7 count as equal, so rounding in the text conversion cannot decide
            // the order.
            if (diff < -1e-7)
                return -1;
            if (diff > 1e-7)
                return 1;
            i += runA.size();
            continue;
        }
        if (a[i] != b[i])
            return 0;
        ++i;
    }
    return 0;
}

// Inserts in name order, never before entry 0; returns the index.
int CalibrationManager::InsertCalibration(HVCALIBRATION* calibration)
{
    QMutexLocker lock(&mutex);
    // The first record becomes entry 0 whatever its name, and the second goes to index 1 without a
    // comparison.
    if (calibrationList.size() < 2) {
        const int index = calibrationList.isEmpty() ? 0 : 1;
        calibrationList.insert(index, calibration);
        return index;
    }
    // The record goes before the first entry that sorts after it. With default, 4X and 20X in the
    // list, "10X" passes index 1 and is inserted at 2.
    for (int i = 1; i < calibrationList.size(); ++i) {
        if (Compare(calibration->Name, calibrationList[i]->Name) < 0) {
            calibrationList.insert(i, calibration);
            return i;
        }
    }
    calibrationList.append(calibration);
    return calibrationList.size() - 1;
}

double CalibrationManager::UnitsConvertedIntoMillimetres(const QString& unit)
{
    // The unit must be spelled with the Greek letter mu (U+03BC); the separate micro sign U+00B5
    // does not match here.
    if (unit == QStringLiteral("\u03bcm"))
        return 0.001;
    if (unit == QLatin1String("nm"))
        return 1e-6;
    if (unit == QLatin1String("inch"))
        return 25.4;
    if (unit == QLatin1String("1/10inch"))
        return 2.54;
    if (unit == QLatin1String("1/100inch"))
        return 0.254;
    if (unit == QLatin1String("mil"))
        return 0.0254;
    // Covers millimetres and also every unit text not matched above.
    return 1.0;
}

double CalibrationManager::UnitsConvert(const QString& from, const QString& to)
{
    // Converts by way of millimetres: mil to inch is 0.0254 / 25.4 = 0.001. No factor is 0, so the
    // division is always defined.
    return UnitsConvertedIntoMillimetres(from) / UnitsConvertedIntoMillimetres(to);
}

double CalibrationManager::GetResolutionScaleFactor(const QSize& sceneSize) const
{
    QString resolution;
    {
        // Only the copy of the text needs the lock; parsing and logging work on the local string.
        QMutexLocker lock(&mutex);
        if (currentCalibration)
            resolution = currentCalibration->Resolution;
    }
    if (resolution.isEmpty())
        return 1.0;
    const int x = resolution.indexOf(QLatin1Char('x'));
    const int w = resolution.left(x < 0 ? resolution.size() : x).toInt();
    const int h = x < 0 ? 0 : resolution.mid(x + 1).toInt();
    qCDebug(lcSettings, "w %d h %d scene: %d %d", w, h, sceneSize.width(), sceneSize.height());
    // An empty scene or a resolution text without two positive numbers has
    // no meaningful ratio: the neutral factor avoids infinite lengths.
    if (w <= 0 || h <= 0 || sceneSize.width() <= 0 || sceneSize.height() <= 0)
        return 1.0;
    const double rw = double(w) / sceneSize.width();
    const float rh = float(double(h) / sceneSize.height());
    // Both axes must have shrunk or grown alike. A resolution of 2048x1536 on a 1024x768 scene
    // gives 2 and 2, so the factor is 2; on a 1024x1024 scene it gives 2 and 1.5, so the
    // calibration does not apply. The tolerance absorbs the rounding of the float ratio.
    if (std::fabs(rw - double(rh)) > 0.0001)
        return 1.0;
    return rw;
}
