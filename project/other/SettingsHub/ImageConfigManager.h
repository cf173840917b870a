#pragma once
// Settings of two still-image panes: background subtraction (background and
// reference image, each with its path and on/off flag) and smoothing (method
// and radius). One instance, never deleted; ImageConfigManager.ini.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

class SETTINGSHUB_EXPORT ImageConfigManager : public QObject
{
    Q_OBJECT
public:
    // Smoothing methods, the index of the smoothing pane's list.
    enum SmoothType { GaussianBlur = 0, BoxFilter = 1, MedianBlur = 2 };

    static ImageConfigManager* GetInstance();

    QString GetBackgroundImagePath() const { return backgroundImagePath; }
    QString GetReferenceImagePath() const { return referenceImagePath; }
    void SetBackgroundImagePath(const QString& path);
    void SetReferenceImagePath(const QString& path);
    bool IsBackgroundImageChecked() const { return backgroundImageChecked; }
    bool IsReferenceImageChecked() const { return referenceImageChecked; }
    void SetBackgroundImageChecked(bool checked);
    void SetReferenceImageChecked(bool checked);

    int GetSmoothType() const { return smoothType; }
    int GetSmoothRadius() const { return smoothRadius; }
    void SetSmoothType(int type);
    void SetSmoothRadius(int radius);
    void ResetSmooth();

    // Open-file dialogs starting at the current path; a choice becomes the
    // path and is saved, a cancelled dialog changes nothing.
    void BrowseBackgroundImagePath();
    void BrowseReferenceImagePath();
    // The filter preselected for a current path (by its case-sensitive suffix).
    static QString ImageFilterFor(const QString& current);

    void NotifyGammaChanged();
    void NotifyImageNameChanged();

signals:
    void signalGammaChanged();
    void signalImageNameChanged();

private:
    ImageConfigManager();
    void Init();
    void InitSmooth();
    QString GetFilePath(const QString& current);
    void LoadConfig();
    void SaveConfig();

    QString backgroundImagePath;
    QString referenceImagePath;
    bool backgroundImageChecked = false;
    bool referenceImageChecked = false;
    int smoothType = GaussianBlur;
    int smoothRadius = 2;
    QString configPath;
};
