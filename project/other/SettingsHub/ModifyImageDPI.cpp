#include "ModifyImageDPI.h"

#include "SettingsHubLog.h"

#include <FormatBridge.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <memory>

ModifyImageDPI::ModifyImageDPI(const QStringList& list, int dpi, QObject* parent)
    : QObject(parent), files(list), targetDPI(dpi)
{
}

QString ModifyImageDPI::TargetName(const QString& file, int dpi)
{
    // Only the last dot of the name separates the suffix.
    const QFileInfo info(file);
    return info.dir().filePath(
        QStringLiteral("%1_DPI%2.%3").arg(info.completeBaseName()).arg(dpi).arg(info.suffix()));
}

void ModifyImageDPI::slotModifyImageDPI()
{
    for (const QString& file : qAsConst(files)) {
        if (!QFileInfo::exists(file))
            continue;
        std::unique_ptr<QImage> image(FormatBridge::ReadQImage(file, 0));
        if (!image || image->isNull())
            continue;
        image->setDotsPerMeterX(DotsPerMeter(targetDPI));
        image->setDotsPerMeterY(DotsPerMeter(targetDPI));
        const QString target = TargetName(file, targetDPI);
        if (!image->save(target, QFileInfo(file).suffix().toLatin1().constData(), 100))
            qCWarning(lcSettings, "image %s not saved", qUtf8Printable(target));
    }
    emit signalModifyDPIFinished();
}
