#pragma once
// One colouring choice for grey images: on or off, fluorescence dye (mode 1)
// or pseudo-colour palette (mode 0), the dye colour and name and the palette
// index. Not a singleton: its owner (camera dye manager, dye chooser, image
// model) persists it in group "DyeConfigManager" of a file of its choice.
// Setters that change something save to the configuration path when one is
// set.
//
// Threads: the panes change it on the GUI thread and a preset load on the
// camera update thread, while the live-view thread reads it with every frame
// (the switch, the mode and the palette index, which are atomics) and builds
// its dye tables from the colour. `valueMutex` guards the colours, the
// names and the configuration path (a camera open sets it on the camera
// update thread); getters return copies.
#include "settingshub_export.h"

#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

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

    bool IsApply() const { return dyeCheckedFlag.load(); }
    bool IsDyeChecked() const { return dyeCheckedFlag.load() && dyeMode.load() == FluorescenceMode; }
    bool IsPseudoChecked() const { return dyeCheckedFlag.load() && dyeMode.load() == PseudoMode; }
    int GetDyeMode() const { return dyeMode.load(); }
    void SetDyeMode(int mode);
    QColor GetDyeColor() const;
    void SetDyeColor(const QColor& color);
    int GetPseudoIndex() const { return dyeMode.load() == FluorescenceMode ? 0 : pseudoIndex.load(); }
    void SetPseudoIndex(int index);
    void SetDyeChecked(bool checked);
    void SetDyeIndex(int index);
    void SetDyeTypeName(const QString& name);
    QString GetDyeTypeName() const;
    QString GetCustomDyeTypeName() const;
    void SetCustomDyeTypeName(const QString& name);

    void SetConfigPath(const QString& path);
    QString GetConfigPath() const;
    void LoadConfig(const QString& file);
    void SaveConfig(const QString& file);

private:
    void Save();

    std::atomic<bool> dyeCheckedFlag{false};
    std::atomic<int> dyeMode{FluorescenceMode};
    std::atomic<int> pseudoIndex{0};
    mutable QMutex valueMutex; // guards the five fields below
    QString configPath;
    QColor dyeColor;
    QColor pseudoColor;
    QString dyeTypeName;
    QString customDyeTypeName;
};
