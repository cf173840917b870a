#pragma once
// Process-wide store of the pseudo-colour palettes (built once: the grey ramp
// and the four palette resources ":/pal/red.pal", green, blue and color) and
// of the user's own dyes (name and colour, DyeParameterManager.ini).
// The palettes never change after creation; GUI thread for the custom dyes.
#include "settingshub_export.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QVector>

class SETTINGSHUB_EXPORT DyeParameterManager
{
public:
    static DyeParameterManager* GetInstance();

    // A copy of palette `index`; an index outside the list gives palette 0,
    // an empty list an empty vector.
    QVector<QColor> GetPseudoColor(int index) const;
    int GetPseudoColorCount() const { return pseudoColorList.size(); }

    QMap<QString, QColor>* GetCustomDyeMap() { return &customDyeMap; }
    bool IsCustomDyeExist(const QString& name) const { return customDyeMap.contains(name); }
    QColor GetCustomColor(const QString& name) const { return customDyeMap.value(name); }
    void AddCustomDye(const QString& name, const QColor& color);
    void DeleteCustomDye(const QString& name);

private:
    DyeParameterManager();
    DyeParameterManager(const DyeParameterManager&) = delete;
    DyeParameterManager& operator=(const DyeParameterManager&) = delete;
    void InitPseudoColorList();
    void AddPseudoColor(const QString& file, QVector<QVector<QColor>>& list);
    void LoadConfig();
    void SaveConfig();

    QVector<QVector<QColor>> pseudoColorList;
    QMap<QString, QColor> customDyeMap;
    QString configPath;
};
