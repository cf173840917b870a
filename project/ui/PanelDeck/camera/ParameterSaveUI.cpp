#include "ParameterSaveUI.h"

#include "ui_ParameterSaveUI.h"

#include "PanelDeckLog.h"
#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "NoticeBox.h"
#include "PresetVault.h"
#include "ShotPipeline.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

namespace {
PresetVault* Vault() { return PresetVault::GetInstance(); }
} // namespace

ParameterSaveUI::ParameterSaveUI(QWidget* parent) : DockShell(parent), ui(new Ui::ParameterSaveUI)
{
    ui->setupUi(this);
    paneType = PANE_PARAMETER_SAVE;
    SetFrameLayout(ui->gridLayout, true);
    // The pane base swallows the wheel over the list, so that scrolling the
    // pane never picks another group by accident.
    ui->comboBoxGroup->installEventFilter(this);
    // The group names are the user's own and as long as the user makes
    // them: the list takes the room its column has instead of asking for its
    // longest name (which pushed the pane wider than its page); the open
    // list still shows every name whole.
    ui->comboBoxGroup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->comboBoxGroup->setMinimumContentsLength(4);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &ParameterSaveUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

ParameterSaveUI::~ParameterSaveUI()
{
    qCDebug(lcPanelDeck, "ParameterSaveUI::~DockShell()");
    delete ui;
}

bool ParameterSaveUI::IsSupport()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || camera->IsGenICamCustomUI())
        return true;
    return !camera->IsSupportGenicamCamera();
}

void ParameterSaveUI::UpdatePanelDeck()
{
    if (!DeviceCore::GetInstance())
        return;
    setEnabled(!FrameSaveManager::GetInstance()->isRunning() && !ShotPipeline::GetInstance()->isRunning());
    if (!isEnabled())
        return; // the list keeps its old content
    ui->comboBoxGroup->clear();
    const QStringList names = Vault()->GetParameterGroupNameList();
    ui->comboBoxGroup->addItems(names);
    if (names.isEmpty())
        return;
    ui->comboBoxGroup->setCurrentText(Vault()->GetCurrentGroup());
}

void ParameterSaveUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    if (!DeviceCore::GetInstance())
        return;
    setEnabled(!ShotPipeline::GetInstance()->isRunning() && !saveRunning);
}

void ParameterSaveUI::on_pushButtonSave_clicked()
{
    const QString name = ui->lineEditGroupName->text();
    if (name.isEmpty())
        return;
    if (ui->comboBoxGroup->count() >= kMaxGroups) {
        NoticeBox::about(QApplication::activeWindow(), tr("Error"), tr("Save up to 50 groups!"));
        return;
    }
    // The name becomes part of a file name: the vault refuses one that is
    // not a plain name, and the user is told so instead of seeing nothing.
    if (!PresetVault::IsPlainName(name)) {
        NoticeBox::about(QApplication::activeWindow(), tr("Error"), tr("Invalid group name!"));
        return;
    }
    Vault()->SaveParameter(name);
    UpdatePanelDeck();
}

// Load and Reset All run as a queued call on the GUI thread once the click
// has returned: the button shows disabled meanwhile, and no thread is left
// behind per click.
void ParameterSaveUI::on_pushButtonLoad_clicked()
{
    ui->pushButtonLoad->setEnabled(false);
    QTimer::singleShot(0, this, &ParameterSaveUI::sltLoadParameter);
}

void ParameterSaveUI::on_pushButtonResetAll_clicked()
{
    ui->pushButtonResetAll->setEnabled(false);
    QTimer::singleShot(0, this, &ParameterSaveUI::sltResetParameter);
}

void ParameterSaveUI::sltLoadParameter()
{
    ui->pushButtonLoad->setEnabled(false);
    Vault()->LoadParameterID(ui->comboBoxGroup->currentIndex());
    ui->pushButtonLoad->setEnabled(true);
}

void ParameterSaveUI::sltResetParameter()
{
    ui->pushButtonResetAll->setEnabled(false);
    Vault()->LoadParameterID(0);
    ui->pushButtonResetAll->setEnabled(true);
    UpdatePanelDeck();
}

void ParameterSaveUI::on_pushButtonDelete_clicked()
{
    Vault()->DeleteParameter(ui->comboBoxGroup->currentText());
    UpdatePanelDeck();
}

void ParameterSaveUI::on_pushButtonExport_clicked()
{
    const QString folder = BrowseFolder();
    if (folder.isEmpty())
        return;
    Vault()->ExportParameter(folder);
}

void ParameterSaveUI::on_pushButtonImport_clicked()
{
    const QString folder = BrowseFolder();
    if (folder.isEmpty())
        return;
    Vault()->ImportParameter(folder);
    UpdatePanelDeck();
}

QString ParameterSaveUI::BrowseFolder()
{
    return QFileDialog::getExistingDirectory(this, tr("Browse parameter path"), QString(),
                                             QFileDialog::ShowDirsOnly);
}
