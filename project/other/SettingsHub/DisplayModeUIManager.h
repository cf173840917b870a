#pragma once
// How the spectrometer views show a spectrum: display mode, pixel or
// converted x axis, unit, the user's conversion formulas with the selected
// one, direction on the sensor, number of peaks, and the visible areas of
// the live preview and of a still image, converted for the axis signals.
//
// One instance, never deleted; group "DisplayModeUIManager" of Spectrum.ini.
// Changed on the GUI thread. The live-view thread reads the display mode and
// the direction with every frame (the line intensities) and moves the
// anchor: those are atomics; the rest stays on the GUI thread.
#include "settingshub_export.h"

#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <string>

class SETTINGSHUB_EXPORT DisplayModeUIManager : public QObject
{
    Q_OBJECT
public:
    enum DisplayMode
    {
        General = 0,
        Physics = 1,
        Peak2D = 2,
        Mode2D = 3,
        Mode3D = 4
    };

    static DisplayModeUIManager* GetInstance();

    // Display mode; never saved, so General after every start.
    void setDisplayMode(int mode) { displayMode = mode; }
    int getDisplayMode() const { return displayMode; }
    void SetDisplayModeGeneral() { displayMode = General; }
    void SetDisplayModePhysics() { displayMode = Physics; }
    void SetDisplayMode2DPeak() { displayMode = Peak2D; }
    void SetDisplayMode2D() { displayMode = Mode2D; }
    void SetDisplayMode3D() { displayMode = Mode3D; }
    bool isDisplayModeGeneral() const { return displayMode == General; }
    bool isDisplayModePhysics() const { return displayMode == Physics; }
    bool isDisplayMode2DPeak() const { return displayMode == Peak2D; }
    bool isDisplayMode2D() const { return displayMode == Mode2D; }
    bool isDisplayMode3D() const { return displayMode == Mode3D; }

    // Conversion. Each compiles its formula once.
    // One pixel; false (value = pixel) when no conversion applies, false
    // with value untouched when the formula does not compile.
    bool Calculate(int pixel, double& value);
    // Appends the converted value of every pixel of the preview range
    // (rows when the direction is vertical, else columns).
    bool Calculate(QVector<double>& values);
    // A constant expression without variables.
    bool Calculate(std::string term, double& value);
    // One-shot evaluation without variables; NaN when it does not parse.
    double CalculateConversation(QString* text);
    // True when text compiles with the one variable x.
    bool IsValidConversation(QString* text);

    // Formula list; entry 0 is always the identity "x".
    QStringList getConversationList() const { return conversationList; }
    void AddConversation(QString formula);
    void DeleteConversation(int index);
    // Selects, saves, hands the formula to UnitRules and emits the
    // converted preview ranges. An index outside the list selects entry 0.
    void setSelectedConversationIndex(int index);
    int getSelectedConversationIndex() const { return selectedConversationIndex; }
    QString GetSelectedConversation() const;

    // Areas.
    void SetNewArea(double xmin, double xmax, double ymin, double ymax);
    void CalculatePreviewArea();
    void CalculateImageArea(double xmin, double xmax, double ymin, double ymax);
    void CalculateImageArea();
    // Any thread: the acquisition thread moves the anchor to a new frame
    // size while the GUI thread sets it on a click.
    QPoint GetAnchorPoint() const
    {
        const quint64 packed = anchorPoint.load();
        return QPoint(int(qint32(packed >> 32)), int(qint32(packed & 0xffffffffu)));
    }
    void SetAnchorPoint(const QPoint& point)
    {
        anchorPoint.store((quint64(quint32(point.x())) << 32) | quint64(quint32(point.y())));
    }

    // Axis texts.
    QString GetTitleName() const;
    QString GetUnitString() const;
    QStringList GetUnitStringList() const;

    // Settings.
    void SetXAxisMode(int mode);
    int GetXAxisMode() const { return xAxisMode; }
    void SetUnit(int unit);
    int GetUnit() const { return unitIndex; }
    void SetPeakNumber(int number);
    int GetPeakNumber() const { return peakNumber; }
    void SetDirection(int value) { direction = value; }
    int GetDirection() const { return direction; }
    void SetZoomAutoFlag(bool flag) { zoomAuto = flag; }
    bool GetZoomAutoFlag() const { return zoomAuto; }
    void SetImageExpansionArea(const QString& formula) { imageExpansionFormula = formula; }
    QString GetImageExpansionArea() const { return imageExpansionFormula; }
    void SetImageExpansionAreaFlag(bool flag) { imageExpansionFlag = flag; }
    bool GetImageExpansionAreaFlag() const { return imageExpansionFlag; }

    // Persistence.
    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path);
    QString GetConfigPath() const { return configPath; }
    void SetDefault();

signals:
    void SignalChangeHShowValueRange(double min, double max);
    void SignalChangeVShowValueRange(double min, double max);
    void SignalChangeActualRange(const QRectF& rect, bool change = false);
    void SignalChangedActualSize(const QSize& size);
    void SignalImageChangeHShowValueRange(double min, double max);
    void SignalImageChangeVShowValueRange(double min, double max);

private:
    DisplayModeUIManager();
    // A bound of an area converted: its pixel (truncated), 0.0 on failure.
    double ConvertBound(double bound);

    QString configPath;
    std::atomic<int> displayMode{General};
    QStringList conversationList{QStringLiteral("x")};
    int selectedConversationIndex = 0;
    int xAxisMode = 0;
    int unitIndex = 0;
    int peakNumber = 10;
    std::atomic<int> direction{0};
    double previewXMin = 0.0, previewXMax = 0.0, previewYMin = 0.0, previewYMax = 0.0;
    // x in the high, y in the low 32 bits, so that both change together.
    std::atomic<quint64> anchorPoint{0};
    double imageXMin = 0.0, imageXMax = 0.0, imageYMin = 0.0, imageYMax = 0.0;
    bool zoomAuto = true;
    bool imageExpansionFlag = false;
    QString imageExpansionFormula;
};
