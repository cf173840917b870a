#pragma once
// The "Tool Properties Group" pane: named groups of the measurement drawing
// settings (the calibrations with the current one, its precision and the
// scale-bar position, the shape, label, ruler, grid and cursor styles, and
// the precision of the measured values).
// Save writes them as a group, one INI file per group in the "measure"
// folder of the configuration folder; Load and Delete act on the group
// chosen in the list; Export and Import exchange the same file anywhere;
// Reset All brings every one of them but the precision of the measured
// values back to its defaults. The six setting
// managers (and the measurement configuration, for the precision) write and
// read their own keys; what Load and Import read is kept in their own files
// for the next start; what a file lacks stays as it was. After Load, Import
// and Reset All notification 17 tells the property panes to read them again.
//
// A group name becomes a file name, so only a plain name of that folder is
// taken (others are refused with a message). Load, Import and Reset All
// change the calibrations and ask for the calibration password first.
// GUI thread.
#include "DockShell.h"
#include "paneldeck_export.h"

#include <QString>

namespace Ui {
class MeasureSettingsSaveUI;
}

class PANELDECK_EXPORT MeasureSettingsSaveUI : public DockShell
{
    Q_OBJECT
public:
    explicit MeasureSettingsSaveUI(QWidget* parent = nullptr);
    ~MeasureSettingsSaveUI() override;

    // The folder of the groups, and the file of group `name`.
    static QString GroupFolder();
    static QString GroupPath(const QString& name);

private slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonLoad_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonImport_clicked();
    void on_pushButtonResetAll_clicked();

private:
    // Lists the group files by name, ignoring case; the first is current.
    void RefreshGroupList();
    // Whether `name` can name a group file; tells the user when not.
    bool IsUsableGroupName(const QString& name);
    static void SaveAll(const QString& path);
    // Each manager takes the settings of its own that the file holds and
    // keeps the others; a file that holds none of any manager's changes
    // nothing and is named in a message.
    void LoadAll(const QString& path);

    Ui::MeasureSettingsSaveUI* ui; // owned
    // Where the Export and Import dialogs open.
    QString lastFolder;
};
