#include "CalibrationForm.h"

#include "GaugeDesk.h"

#include <QDir>
#include <QStandardPaths>

#include <cmath>

namespace calibration_form {

QStringList Units()
{
    return {QStringLiteral("nm"),   QStringLiteral("\u03bcm"),     QStringLiteral("mm"),
            QStringLiteral("inch"), QStringLiteral("1/10inch"), QStringLiteral("1/100inch"),
            QStringLiteral("mil")};
}

double ReadPositive(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0.0;
}

CalibrationManager::HVCALIBRATION* CreateRecord(const QString& name, const QString& length, const QString& pixels,
                                                const QString& unit, GaugeDesk* desk)
{
    const double lengthValue = ReadPositive(length);
    const double pixelValue = ReadPositive(pixels);
    if (lengthValue == 0 || pixelValue == 0)
        return nullptr;
    QString resolution;
    if (desk) {
        const QSizeF scene = desk->GetSceneSize();
        resolution = QStringLiteral("%1x%2").arg(int(scene.width())).arg(int(scene.height()));
    }
    return CalibrationManager::GetInstance()->CreateCalibration(name, lengthValue, pixelValue, unit,
                                                                lengthValue / pixelValue, resolution, QString());
}

QString DesktopFile(const QString& fileName)
{
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    QString folder = desktops.isEmpty() ? QString() : desktops.first();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(QDir(folder).absolutePath()).filePath(fileName);
}

} // namespace calibration_form
