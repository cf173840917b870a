#pragma once
// The application area chosen by the user (0 general, 1 physics), the
// industry flag of the loaded preset, the colour-camera flag of the open
// camera, the first-start flag and which elements of the spectrum preview
// window are shown. One instance, never deleted; UseAreaManager.ini.
//
// The flags are plain fields written on the GUI thread; the live-view thread
// reads the use area and the colour-camera flag with every frame: those two
// are atomics.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

#include <atomic>

class SETTINGSHUB_EXPORT UseAreaManager : public QObject
{
    Q_OBJECT
public:
    static UseAreaManager* GetInstance();

    int GetUseArea() const { return useArea; }
    void SetUseArea(int area);
    void UpdateUseArea();

    bool IsPhysicsArea() const { return !colorCameraFlag && useArea == 1; }
    bool IsSupportPhysics() const { return !colorCameraFlag; }
    bool IsIndustryArea() const { return industryFlag; }
    bool IsBiologyArea() const { return !industryFlag; }
    void SetIndustryMode(bool industry) { industryFlag = industry; }
    void SetColorCamera(bool color) { colorCameraFlag = color; }

    bool IsAxisVisible() const { return IsPhysicsArea() && axisVisible; }
    bool IsCurveVisible() const { return IsPhysicsArea() && curveVisible; }
    bool IsColorCardVisible() const { return IsPhysicsArea() && colorCardVisible; }
    bool IsShortCutToolVisible() const { return shortCutToolVisible; }
    bool IsStatusModuleVisible() const { return statusModuleVisible; }
    void SetAxisVisible(bool visible);
    void SetCurveVisible(bool visible);
    void SetColorCardVisible(bool visible);
    void SetShortCutToolVisible(bool visible);
    void SetStatusModuleVisible(bool visible);
    void SetPreviewWindowDefault();

    // True only on the very first start; saves, so that later calls and
    // later starts report false.
    bool IsFirstTimeUse();

    // Plain fields, read directly by other libraries.
    std::atomic<int> useArea{0};
    bool firstUseFlag = true;
    bool industryFlag = false;
    bool axisVisible = true;
    bool curveVisible = true;
    bool colorCardVisible = true;
    bool shortCutToolVisible = true;
    bool statusModuleVisible = true;
    // Set by the camera update thread, read by the preview thread.
    std::atomic<bool> colorCameraFlag{false};

signals:
    void signalSpectrumUIUpdate();
    void signalUpdateUseArea();

private:
    UseAreaManager();
    void Init();
    void InitPreviewWindow();
    void LoadConfig();
    void SaveConfig();

    QString configPath;
};
