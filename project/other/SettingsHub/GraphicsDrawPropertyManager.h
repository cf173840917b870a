#pragma once
// Look of a measured shape; GraphicsDrawPropertyManager.ini. Only the outline
// pen (width, style, colour) and the link-line colour persist; the
// control-point pen and both brushes keep their defaults or the last record
// set in this run. GUI thread only.
#include "settingshub_export.h"

#include "DrawPropertyRecords.h"

#include <QString>

class SETTINGSHUB_EXPORT GraphicsDrawPropertyManager
{
public:
    static GraphicsDrawPropertyManager* GetInstance();

    GRAPHICS_DRAW_PROPERTY GetGraphicsDrawProperty() const { return drawProperty; }
    void SetGraphicsDrawProperty(GRAPHICS_DRAW_PROPERTY property);
    void SetDefaultGraphicsDrawProperty();
    void SaveGraphicsDrawProperty(const QString& path);
    // Reads the keys present in `path`; missing keys keep their values. What
    // is read from another file than the own one is saved to the own file; a
    // file without any of the keys changes neither. True when the file held
    // any of them.
    bool LoadGraphicsDrawProperty(const QString& path);

    static GRAPHICS_DRAW_PROPERTY DefaultGraphicsDrawProperty();

private:
    GraphicsDrawPropertyManager();
    void Init();
    void InitGraphicsDrawProperty();

    GRAPHICS_DRAW_PROPERTY drawProperty;
    QString configPath;
};
