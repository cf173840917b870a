/*
 * Keeps the image paths, their on/off flags and the smoothing choice for the still-image panes,
 * and stores them in one ini file. The constructor sets defaults and the path, then reads the file
 * over them. Each later change, whether from a setter, a file dialog or the smoothing reset,
 * updates the member and rewrites the whole set. Two signals for other image events pass through
 * the same object without touching the stored values.
 */
#include "ImageConfigManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

ImageConfigManager* ImageConfigManager::GetInstance()
{
    static ImageConfigManager* instance = new ImageConfigManager();
    return instance;
}

ImageConfigManager::ImageConfigManager()
{
    // Has to run first: it sets the path that LoadConfig opens and the values that it falls back
    // to.
    Init();
    LoadConfig();
}

void ImageConfigManager::Init()
{
    backgroundImagePath.clear();
    referenceImagePath.clear();
    backgroundImageChecked = false;
    referenceImageChecked = false;
    InitSmooth();
    configPath = CommonKit::GetConfigurePath("ImageConfigManager");
}

void ImageConfigManager::InitSmooth()
{
    // Shared by startup and the reset, so both give a Gaussian blur of radius 2. Saving is left to
    // ResetSmooth, because at startup a save here would come before the file has been read.
    smoothType = GaussianBlur;
    smoothRadius = 2;
}

void ImageConfigManager::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    backgroundImagePath = s.value("backgroundImagePath", backgroundImagePath).toString();
    referenceImagePath = s.value("referenceImagePath", referenceImagePath).toString();
    backgroundImageChecked = s.value("backgroundImageCheckedFlag", backgroundImageChecked).toBool();
    referenceImageChecked = s.value("referenceImageCheckedFlag", referenceImageChecked).toBool();
    smoothType = s.value("smoothType", smoothType).toInt();
    smoothRadius = s.value("smoothRadius", smoothRadius).toInt();
    // The type indexes the pane's list of three methods; a stored value that
    // no longer fits that list falls back to the first method.
    if (smoothType < GaussianBlur || smoothType > MedianBlur) {
        // Reached with -1 or 3, for instance. Only the value in memory is corrected; the file
        // keeps the old number until the next save.
        qCWarning(lcSettings, "ImageConfigManager: stored smoothType %d out of range, using 0", smoothType);
        smoothType = GaussianBlur;
    }
}

void ImageConfigManager::SaveConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("backgroundImagePath", backgroundImagePath);
    s.setValue("referenceImagePath", referenceImagePath);
    s.setValue("backgroundImageCheckedFlag", backgroundImageChecked);
    s.setValue("referenceImageCheckedFlag", referenceImageChecked);
    s.setValue("smoothType", smoothType);
    s.setValue("smoothRadius", smoothRadius);
}

void ImageConfigManager::SetBackgroundImagePath(const QString& path) { backgroundImagePath = path; SaveConfig(); }
void ImageConfigManager::SetReferenceImagePath(const QString& path) { referenceImagePath = path; SaveConfig(); }
void ImageConfigManager::SetBackgroundImageChecked(bool checked) { backgroundImageChecked = checked; SaveConfig(); }
void ImageConfigManager::SetReferenceImageChecked(bool checked) { referenceImageChecked = checked; SaveConfig(); }
void ImageConfigManager::SetSmoothType(int type) { smoothType = type; SaveConfig(); }
void ImageConfigManager::SetSmoothRadius(int radius) { smoothRadius = radius; SaveConfig(); }

void ImageConfigManager::ResetSmooth()
{
    InitSmooth();
    SaveConfig();
}

QString ImageConfigManager::ImageFilterFor(const QString& current)
{
    // The suffix is the text after the last dot, compared with its case: "a.b.hvr" gives the HVR
    // filter, while "a.HVR" and an empty path give the TIFF one.
    if (QFileInfo(current).suffix() == QLatin1String("hvr"))
        return QStringLiteral("HVR Files(*.hvr)");
    return QStringLiteral("TIFF Files(*.tif *.tiff)");
}

QString ImageConfigManager::GetFilePath(const QString& current)
{
    QString selectedFilter = ImageFilterFor(current);
    // The call blocks until the dialog closes and returns an empty string on cancel, which both
    // Browse methods take as no change. The active window serves as parent, since this class is no
    // widget.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("Please select file"), current,
                                        QStringLiteral("TIFF Files(*.tif *.tiff);; HVR Files(*.hvr)"),
                                        &selectedFilter);
}

void ImageConfigManager::BrowseBackgroundImagePath()
{
    const QString path = GetFilePath(backgroundImagePath);
    if (path.isEmpty())
        return;
    backgroundImagePath = path;
    SaveConfig();
}

void ImageConfigManager::BrowseReferenceImagePath()
{
    const QString path = GetFilePath(referenceImagePath);
    if (path.isEmpty())
        return;
    referenceImagePath = path;
    SaveConfig();
}

// The setters above emit neither of these signals, so a change of path, flag or smoothing is not
// announced to connected slots.
void ImageConfigManager::NotifyGammaChanged() { emit signalGammaChanged(); }
void ImageConfigManager::NotifyImageNameChanged() { emit signalImageNameChanged(); }
