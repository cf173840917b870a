#pragma once
// The look of the counted objects, kept in the "autocount" settings file
// (group "Target": Font, FontColor, TargetColor, ContourWidth, Precision).
#include "objecttally_export.h"

#include "CountingTypes.h"

#include <QString>

class OBJECTTALLY_EXPORT TargetDrawPropertyManager
{
public:
    // Loads the file at CommonKit::GetConfigurePath("autocount"), writing the
    // defaults when it does not exist.
    TargetDrawPropertyManager();

    static TARGET_DRAW_PROPERTY DefaultProperty();
    TARGET_DRAW_PROPERTY GetProperty() const { return property; }
    // Stores and saves.
    void SetProperty(const TARGET_DRAW_PROPERTY& value);
    void SetDefault();
    QString GetPath() const { return path; }

private:
    void Load();
    void Save() const;

    TARGET_DRAW_PROPERTY property;
    QString path;
};
