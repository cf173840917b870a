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
    // Reads the keys of the label look present in `path`; missing keys keep
    // their values. A missing file is created with the current look. What is
    // read from another file than the own one is saved to the own file; a
    // file without any of the keys changes neither. True when the file held
    // any of them.
    bool LoadGraphicsDataDrawProperty(const QString& path);

    static GRAPHICS_DATA_DRAW_PROPERTY DefaultGraphicsDataDrawProperty();

private:
    GraphicsDataDrawPropertyManager();
    void Init();
    void InitGraphicsDataDrawProperty();

    GRAPHICS_DATA_DRAW_PROPERTY drawProperty;
    QString configPath;
};
