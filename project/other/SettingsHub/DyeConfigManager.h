#pragma once
// One colouring choice for grey images: on or off, fluorescence dye (mode 1)
// or pseudo-colour palette (mode 0), the dye colour and name and the palette
// index. Not a singleton: its owner (camera dye manager, dye chooser, image
// model) persists it in group "DyeConfigManager" of a file of its choice.
// Setters that change something save to the configuration path when one is
// set. Read by the acquisition loop without a lock.
#include "settingshub_export.h"

#include <QColor>
#include <QObject>
#include <QString>

class SETTINGSHUB_EXPORT DyeConfigManager : public QObject
{
    Q_OBJECT
public:
    enum DyeMode { PseudoMode = 0, FluorescenceMode = 1 };
    // Number of pseudo-colour palettes: a stored index beyond them is reset.
    static constexpr int PseudoColorCount = 5;

    DyeConfigManager();
    ~DyeConfigManager() override;

    void Init();

    bool IsApply() const { return dyeCheckedFlag; }
    bool IsDyeChecked() const { return dyeCheckedFlag && dyeMode == FluorescenceMode; }
    bool IsPseudoChecked() const { return dyeCheckedFlag && dyeMode == PseudoMode; }
    int GetDyeMode() const { return dyeMode; }
    void SetDyeMode(int mode);
    QColor GetDyeColor() const { return dyeMode == FluorescenceMode ? dyeColor : pseudoColor; }
    void SetDyeColor(const QColor& color);
    int GetPseudoIndex() const { return dyeMode == FluorescenceMode ? 0 : pseudoIndex; }
    void SetPseudoIndex(int index);
    void SetDyeChecked(bool checked);
    void SetDyeIndex(int index);
    void SetDyeTypeName(const QString& name);
    QString GetDyeTypeName() const { return dyeTypeName; }
    QString GetCustomDyeTypeName() const { return customDyeTypeName; }
    void SetCustomDyeTypeName(const QString& name);

    void SetConfigPath(const QString& path) { configPath = path; }
    QString GetConfigPath() const { return configPath; }
    void LoadConfig(const QString& file);
    void SaveConfig(const QString& file);

private:
    void Save();

    QString configPath;
    bool dyeCheckedFlag = false;
    int dyeMode = FluorescenceMode;
    QColor dyeColor;
    int pseudoIndex = 0;
    QColor pseudoColor;
    QString dyeTypeName;
    QString customDyeTypeName;
};
