#pragma once
// Look of the overlay cross ruler; ruler.ini. GUI thread only.
#include "settingshub_export.h"

#include <QColor>
#include <QFont>
#include <QString>

class SETTINGSHUB_EXPORT RulerDrawPropertyManager
{
public:
    struct RULER_DRAW_PROPERTY
    {
        QColor RulerColor;
        QColor BackgroundColor;
        bool NoBackground = true;
        int RulerHeight = 1;  // size factor of bands and ticks
        int Interval = 10;    // tick spacing in calibrated units, 2 to 200
        QFont Font;
        int rulerWidth = 1;
    };

    static RulerDrawPropertyManager* GetInstance();

    RULER_DRAW_PROPERTY GetRulerDrawProperty() const { return drawProperty; }
    // Stores the record with its interval limited to 2..200, then saves.
    void SetRulerDrawProperty(RULER_DRAW_PROPERTY property);
    void SetDefaultRulerDrawProperty();
    void SaveRulerDrawProperty(const QString& path);
    // Reads the keys of the ruler present in `path`; missing keys keep their
    // values. A missing file is created with the current ruler. What is read
    // from another file than the own one is saved to the own file; a file
    // without any of the keys changes neither. True when the file held any.
    bool LoadRulerDrawProperty(const QString& path);

    static RULER_DRAW_PROPERTY DefaultRulerDrawProperty();

private:
    RulerDrawPropertyManager();
    void Init();
    void InitRulerDrawProperty();

    RULER_DRAW_PROPERTY drawProperty;
    QString configPath;
};
