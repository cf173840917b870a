/*
 * Turns the typed fields of a calibration into a record for CalibrationManager. The panes give
 * their validator TypingLocale(), get that locale back through FieldLocale() and hand it to
 * CreateRecord(), so a text is read by the rules it was typed under. The scale stored is length
 * divided by pixels.
 */
#include "CalibrationForm.h"

#include "GaugeDesk.h"

#include <QDir>
#include <QLineEdit>
#include <QValidator>
#include <QStandardPaths>

#include <cmath>

namespace calibration_form {

QStringList Units()
{
    return {QStringLiteral("nm"),   QStringLiteral("\u03bcm"),     QStringLiteral("mm"),
            QStringLiteral("inch"), QStringLiteral("1/10inch"), QStringLiteral("1/100inch"),
            QStringLiteral("mil")};
}

double ReadPositive(const QString& text, const QLocale& locale)
{
    QLocale typed = locale;
    typed.setNumberOptions(typed.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = typed.toDouble(text.trimmed(), &ok);
    // A second try in the C locale: in a German field "0.5" fails first, because the point is a
    // group separator there, and then reads as 0.5.
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0.0;
}

QLocale TypingLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

QLocale FieldLocale(const QLineEdit* field)
{
    return field && field->validator() ? field->validator()->locale() : QLocale();
}

CalibrationManager::HVCALIBRATION* CreateRecord(const QString& name, const QString& length, const QString& pixels,
                                                const QString& unit, GaugeDesk* desk, const QLocale& locale)
{
    const double lengthValue = ReadPositive(length, locale);
    const double pixelValue = ReadPositive(pixels, locale);
    // This also keeps the division below from dividing by zero.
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
    // A desktop path can be reported although the folder does not exist, so both cases fall back
    // to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(QDir(folder).absolutePath()).filePath(fileName);
}

} // namespace calibration_form
