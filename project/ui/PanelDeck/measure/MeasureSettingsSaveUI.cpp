/*
 * Writes and reads the measurement drawing settings by handing one file path to a row of singleton
 * managers, each of which deals with its own part. The group buttons build that path from a
 * checked name, while Export and Import get it from a file dialog; both routes meet in SaveAll and
 * LoadAll. The pane itself holds no settings, just the folder its dialogs open in. Whatever
 * changes the settings asks for the password first and ends by notifying the observers, once the
 * managers have their new values.
 */
#include "MeasureSettingsSaveUI.h"

#include "ui_MeasureSettingsSaveUI.h"

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "CursorDrawPropertyManager.h"
#include "FileSaveManager.h"
#include "GaugeDesk.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "GridDrawPropertyManager.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "NotifyIds.h"
#include "PlainFileName.h"
#include "RulerDrawPropertyManager.h"
#include "SaveFileDialog.h"
#include "SignalHub.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const kIniFilter = "INI Files(*.ini)";

} // namespace

MeasureSettingsSaveUI::MeasureSettingsSaveUI(QWidget* parent) : DockShell(parent), ui(new Ui::MeasureSettingsSaveUI)
{
    ui->setupUi(this);
    paneType = PANE_MEASURE_SETTINGS_SAVE;
    SetFrameLayout(ui->gridLayout, true);
    // This class has no eventFilter of its own, so the combo box's events go to the inherited one.
    ui->comboBoxGroup->installEventFilter(this);
    // A starting value; each accepted Export or Import dialog replaces it for as long as the pane
    // lives.
    lastFolder = FileSaveManager::GetInstance()->GetSavePath();
    RefreshGroupList();
}

MeasureSettingsSaveUI::~MeasureSettingsSaveUI()
{
    delete ui;
}

QString MeasureSettingsSaveUI::GroupFolder()
{
    return CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, QStringLiteral("/measure"));
}

// Must stay the inverse of the listing in RefreshGroupList: "plate.2" becomes "plate.2.ini", and
// completeBaseName gives "plate.2" back, where baseName would give just "plate".
QString MeasureSettingsSaveUI::GroupPath(const QString& name)
{
    // In the folder the list is read from, so the two cannot name two folders.
    return GroupFolder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

void MeasureSettingsSaveUI::RefreshGroupList()
{
    // Without the clear, a refresh would append the groups to those already listed.
    ui->comboBoxGroup->clear();
    const QFileInfoList files = QDir(GroupFolder()).entryInfoList({QStringLiteral("*.ini")}, QDir::Files,
                                                                  QDir::Name | QDir::IgnoreCase);
    // A group is listed by its whole name: "plate.2.ini" is the group "plate.2".
    for (const QFileInfo& file : files)
        ui->comboBoxGroup->addItem(file.completeBaseName());
}

bool MeasureSettingsSaveUI::IsUsableGroupName(const QString& name)
{
    if (CommonKitFileName::IsPlainFileName(name))
        return true;
    NoticeBox::about(this, tr("Warning"),
                     tr("\"%1\" cannot be a group name. Please use a plain name without \"/\" or \"\\\" that does "
                        "not begin with \".\".")
                         .arg(name));
    return false;
}

// The managers write the same file one after another, so each has to leave the keys of the others
// in place. A manager added here needs its counterpart in LoadAll, and in Reset All if it has
// defaults.
void MeasureSettingsSaveUI::SaveAll(const QString& path)
{
    CalibrationManager::GetInstance()->SaveSetting(path);
    GraphicsDrawPropertyManager::GetInstance()->SaveGraphicsDrawProperty(path);
    GraphicsDataDrawPropertyManager::GetInstance()->SaveGraphicsDataDrawProperty(path);
    RulerDrawPropertyManager::GetInstance()->SaveRulerDrawProperty(path);
    GridDrawPropertyManager::GetInstance()->SaveGridDrawProperty(path);
    CursorDrawPropertyManager::GetInstance()->SaveCursorDrawProperty(path);
    MeasureConfigManager::GetInstance()->SaveDataPrecision(path);
}

void MeasureSettingsSaveUI::LoadAll(const QString& path)
{
    // A group file removed since the list was made would be created by the
    // managers that write a missing file: it holds nothing to load.
    bool took = false;
    if (QFileInfo(path).isFile()) {
        // The |= matters: every manager has to read the file even after an earlier one has found
        // something. With "took = took || ..." the calls after the first success would be skipped.
        // A file with just ruler settings gives false, false, false, true and so on, which ends as
        // true.
        took |= CalibrationManager::GetInstance()->LoadSetting(path);
        took |= GraphicsDrawPropertyManager::GetInstance()->LoadGraphicsDrawProperty(path);
        took |= GraphicsDataDrawPropertyManager::GetInstance()->LoadGraphicsDataDrawProperty(path);
        took |= RulerDrawPropertyManager::GetInstance()->LoadRulerDrawProperty(path);
        took |= GridDrawPropertyManager::GetInstance()->LoadGridDrawProperty(path);
        took |= CursorDrawPropertyManager::GetInstance()->LoadCursorDrawProperty(path);
        took |= MeasureConfigManager::GetInstance()->LoadDataPrecision(path);
    }
    // Reached both for a file that is gone and for one in which no manager found anything; views
    // and observers are then left alone.
    if (!took) {
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 holds no measurement settings.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The labels of the measurements shown take the precision read.
    GaugeDesk::UpdateAllGraphicsViews();
    // Sent last, so that an observer reading the managers back finds the complete new set.
    GlobalNotifyObserver(NotifyId::DrawPropertiesReloaded, nullptr);
}

void MeasureSettingsSaveUI::on_pushButtonSave_clicked()
{
    // An empty name is passed over without a message. The name of an existing group leads to that
    // group's file, and no question is asked here.
    const QString name = ui->lineEditGroupName->text();
    if (name.isEmpty() || !IsUsableGroupName(name))
        return;
    SaveAll(GroupPath(name));
    RefreshGroupList();
    // Refilling the list makes its first entry current, so the group just saved is chosen again.
    ui->comboBoxGroup->setCurrentText(name);
}

void MeasureSettingsSaveUI::on_pushButtonLoad_clicked()
{
    const QString name = ui->comboBoxGroup->currentText();
    if (name.isEmpty() || !IsUsableGroupName(name))
        return;
    // Asked after the name check, so an empty list brings up no password prompt.
    if (!GaugeDesk::PasswordCheck(this))
        return;
    LoadAll(GroupPath(name));
}

void MeasureSettingsSaveUI::on_pushButtonDelete_clicked()
{
    const QString name = ui->comboBoxGroup->currentText();
    if (name.isEmpty() || !IsUsableGroupName(name))
        return;
    // The result is not looked at: the list is read from the folder again, so a file that could
    // not be removed simply stays listed.
    QFile::remove(GroupPath(name));
    RefreshGroupList();
}

void MeasureSettingsSaveUI::on_pushButtonExport_clicked()
{
    QString filter = QString::fromLatin1(kIniFilter);
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("Export Save Settings"),
                                                         lastFolder + QStringLiteral("//") + tr("measure_settings"),
                                                         QString::fromLatin1(kIniFilter), &filter);
    // A cancelled dialog returns an empty path; the remembered folder stays as it was.
    if (path.isEmpty())
        return;
    lastFolder = QFileInfo(path).absolutePath();
    SaveAll(path);
}

void MeasureSettingsSaveUI::on_pushButtonImport_clicked()
{
    // Here the password comes before the file dialog, so a refused user never gets to choose a
    // file.
    if (!GaugeDesk::PasswordCheck(this))
        return;
    QString filter = QString::fromLatin1(kIniFilter);
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Save Settings"), lastFolder,
                                                      QString::fromLatin1(kIniFilter), &filter);
    if (path.isEmpty())
        return;
    lastFolder = QFileInfo(path).absolutePath();
    LoadAll(path);
}

void MeasureSettingsSaveUI::on_pushButtonResetAll_clicked()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    CalibrationManager::GetInstance()->SetDefaultCalibration();
    GraphicsDrawPropertyManager::GetInstance()->SetDefaultGraphicsDrawProperty();
    GraphicsDataDrawPropertyManager::GetInstance()->SetDefaultGraphicsDataDrawProperty();
    RulerDrawPropertyManager::GetInstance()->SetDefaultRulerDrawProperty();
    GridDrawPropertyManager::GetInstance()->SetDefaultGridDrawProperty();
    CursorDrawPropertyManager::GetInstance()->SetDefaultCursorDrawProperty();
    // The scale position is updated through a static call for all desks, while the ruler is put
    // back on the current desk alone, if there is one.
    GaugeDesk::UpdateAllScalePosition();
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->ResetRulerPos();
    GlobalNotifyObserver(NotifyId::DrawPropertiesReloaded, nullptr);
}
