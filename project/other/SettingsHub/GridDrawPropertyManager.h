#pragma once
// Look of the overlay grid; grid.ini. GUI thread only.
#include "settingshub_export.h"

#include <QColor>
#include <QString>

class SETTINGSHUB_EXPORT GridDrawPropertyManager
{
public:
    struct GRID_DRAW_PROPERTY
    {
        int Type = 0;       // 0: Row x Column cells; else a line every Interval units
        int Row = 8;
        int Column = 8;
        int Interval = 100;
        int LineStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, other dash-dot-dot
        int lineWidth = 1;  // screen pixels
        QColor LineColor;
    };

    static GridDrawPropertyManager* GetInstance();

    GRID_DRAW_PROPERTY GetGridDrawProperty() const { return drawProperty; }
    void SetGridDrawProperty(GRID_DRAW_PROPERTY property);
    void SetDefaultGridDrawProperty();
    void SaveGridDrawProperty(const QString& path);
    // Reads the keys of the grid present in `path`; missing keys keep their
    // values. A missing file is created with the current grid. What is read
    // from another file than the own one is saved to the own file; a file
    // without any of the keys changes neither. True when the file held any.
    bool LoadGridDrawProperty(const QString& path);

    static GRID_DRAW_PROPERTY DefaultGridDrawProperty();

private:
    GridDrawPropertyManager();
    void Init();
    void InitGridDrawProperty();

    GRID_DRAW_PROPERTY drawProperty;
    QString configPath;
};
