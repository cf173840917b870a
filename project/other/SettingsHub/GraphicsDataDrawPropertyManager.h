#pragma once
// Look of the value label of a measured shape; graphicsDataDrawProperty.ini.
// GUI thread only.
#include "settingshub_export.h"

#include "DrawPropertyRecords.h"

#include <QString>

class SETTINGSHUB_EXPORT GraphicsDataDrawPropertyManager
{
public:
    static GraphicsDataDrawPropertyManager* GetInstance();

    GRAPHICS_DATA_DRAW_PROPERTY GetGraphicsDataDrawProperty() const { return drawProperty; }
    void SetGraphicsDataDrawProperty(GRAPHICS_DATA_DRAW_PROPERTY property);
    void SetDefaultGraphicsDataDrawProperty();
    void SaveGraphicsDataDrawProperty(const QString& path);
    // Reads the label look from `path` (missing keys read as 0, none, invalid
    // colour, default font, false); a missing file is created with the
    // current look. What is read from another file than the own one is saved
    // to the own file.
    void LoadGraphicsDataDrawProperty(const QString& path);

    static GRAPHICS_DATA_DRAW_PROPERTY DefaultGraphicsDataDrawProperty();

private:
    GraphicsDataDrawPropertyManager();
    void Init();
    void InitGraphicsDataDrawProperty();

    GRAPHICS_DATA_DRAW_PROPERTY drawProperty;
    QString configPath;
};
