#pragma once
// How spectrum curves are drawn: line colour, style and width, peak marker
// colour and size, plot background, blank ratio and the font of the spectral
// focus texts, with ready-made pens for the curve and the peaks.
//
// One instance, never deleted; group "SpectrumPropertyUIManager" of
// Spectrum.ini. GUI thread.
#include "settingshub_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QString>
#include <QStringList>

class SETTINGSHUB_EXPORT SpectrumPropertyUIManager : public QObject
{
    Q_OBJECT
public:
    static SpectrumPropertyUIManager* GetInstance();

    void SetLineColor(const QColor& color);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    void SetLineStyle(int style);
    void SetLineWidth(double width);
    void SetPeakColor(const QColor& color);
    void SetPeakSize(double size);
    void SetBackgroundColor(const QColor& color);
    // Stores min(ratio, 0.9); NaN gives 0.9.
    void SetBlankRatio(double ratio);
    void SetSpectralFocusFont(QFont font);
    void UpdatePen();

    QColor GetLineColor() const { return lineColor; }
    QColor GetPeakColor() const { return peakColor; }
    QColor GetBackgroundColor() const { return backgroundColor; }
    QPen GetLinePen() const { return linePen; }
    QPen GetPeakPen() const { return peakPen; }
    double GetLineWidth() const { return lineWidth; }
    double GetPeakSize() const { return peakSize; }
    double GetBlankRatio() const { return blankRatio; }
    int GetLineStyle() const { return lineStyle; }
    QStringList GetLineStyleStringList() const;
    QFont GetSpectralFocusFont() const { return spectralFocusFont; }

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path) { configPath = path; }
    void SetDefault();

private:
    SpectrumPropertyUIManager();
    static QFont DefaultFont();

    QString configPath;
    QColor lineColor{233, 131, 0, 255};
    int lineStyle = 0;
    QColor backgroundColor{255, 255, 255, 255};
    double blankRatio = 0.05;
    double lineWidth = 1.0;
    QPen linePen;
    QColor peakColor{233, 131, 0, 255};
    double peakSize = 7.0;
    QPen peakPen;
    QFont spectralFocusFont;
};
