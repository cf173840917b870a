/*
 * Edits application settings that live in other managers and redraws itself from them. The
 * constructor builds the form, connects the model and fills the tree; a tick in the tree then goes
 * through slotItemChanged to UseAreaManager or ViewRegistry. Choosing an application type changes
 * the use area and rebuilds the tree, since the area decides which rows exist. The drawing mode is
 * only stored, followed by a restart notice.
 */
#include "ConfigDialog.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceProfile.h"
#include "NoticeBox.h"
#include "SettingsHub.h"
#include "ShellLog.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"
#include "ViewRegistry.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Preview-window and pane visibility changed (no payload).
constexpr int kNotifyVisibilityChanged = 71;

QLabel* AddLabel(QVBoxLayout* layout, const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

QRadioButton* AddRadio(QVBoxLayout* layout, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

// The preview window's elements in the tree's order.
struct PreviewRow
{
    // The untranslated text. tr() turns it into the row's label, and slotItemChanged compares that
    // label to find the entry again, so the texts must differ from each other.
    const char* text;
    bool physicsOnly;
    // Getter and setter of the same flag, as member pointers, so that one loop can serve every
    // element.
    bool (UseAreaManager::*isVisible)() const;
    void (UseAreaManager::*setVisible)(bool);
};

const PreviewRow kPreviewRows[] = {
    {QT_TRANSLATE_NOOP("ConfigDialog", "Coordinate Axis(X/Y)"), true, &UseAreaManager::IsAxisVisible,
     &UseAreaManager::SetAxisVisible},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Curve(X/Y)"), true, &UseAreaManager::IsCurveVisible,
     &UseAreaManager::SetCurveVisible},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Colorimetric Card"), true, &UseAreaManager::IsColorCardVisible,
     &UseAreaManager::SetColorCardVisible},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Shortcut Tool"), false, &UseAreaManager::IsShortCutToolVisible,
     &UseAreaManager::SetShortCutToolVisible},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Status Module"), false, &UseAreaManager::IsStatusModuleVisible,
     &UseAreaManager::SetStatusModuleVisible},
};

} // namespace

ConfigDialog::ConfigDialog(QWidget* parent) : ModalKit(parent)
{
    BuildForm();
    UseAreaManager* useArea = UseAreaManager::GetInstance();
    // The radio slots listen to clicked(), which setChecked does not emit, so showing the current
    // area does not apply it again.
    radioButtonGeneral->setChecked(!useArea->IsPhysicsArea());
    radioButtonPhysics->setChecked(useArea->IsPhysicsArea());
    radioButtonPhysics->setEnabled(useArea->IsSupportPhysics());
    model = new QStandardItemModel(treeView);
    connect(model, &QStandardItemModel::itemChanged, this, &ConfigDialog::slotItemChanged);
    treeView->setModel(model);
    treeView->setHeaderHidden(true);
    FillTree();
}

void ConfigDialog::BuildForm()
{
    auto* layout = new QVBoxLayout;
    const int margin = CommonKit::GetActualSize(8);
    layout->setContentsMargins(margin, margin, margin, margin);
    AddLabel(layout, "label", tr("Please select application type :"));
    radioButtonGeneral = AddRadio(layout, "radioButtonGeneral", tr("General"));
    radioButtonPhysics = AddRadio(layout, "radioButtonPhysics", tr("Physics"));
    AddLabel(layout, "label_3", tr("Please select display mode :"));
    radioButtonGPU = AddRadio(layout, "radioButtonGPU", tr("GPU"));
    radioButtonCPU = AddRadio(layout, "radioButtonCPU", tr("CPU "));
    auto* row = new QHBoxLayout;
    auto* visibility = new QLabel(tr("Visibility Setting"));
    visibility->setObjectName(QStringLiteral("label_2"));
    row->addWidget(visibility);
    row->addStretch();
    pushButtonDefault = new QPushButton(tr("Restore Defaults"));
    pushButtonDefault->setObjectName(QStringLiteral("pushButtonDefault"));
    row->addWidget(pushButtonDefault);
    layout->addLayout(row);
    treeView = new QTreeView;
    treeView->setObjectName(QStringLiteral("treeView"));
    layout->addWidget(treeView, 1);

    // All four radio buttons end up under one parent, where Qt would let only one of them be
    // checked. A group for each pair keeps application type and display mode independent.
    for (QRadioButton* first : {radioButtonGeneral, radioButtonGPU}) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        group->addButton(first);
        group->addButton(first == radioButtonGeneral ? radioButtonPhysics : radioButtonCPU);
    }

    SetFrameLayout(layout, tr("Config"), true);
    const int side = CommonKit::GetActualSize(400);
    setFixedSize(side, int(side * 1.5));
    // Looks only among the dialog's children, and the form's widgets become children when their
    // layout is installed, so this comes after SetFrameLayout. The on_..._clicked slots depend on
    // the object names given above.
    QMetaObject::connectSlotsByName(this);
}

void ConfigDialog::FillTree()
{
    // Rows get their check states before they join the model, so building
    // the tree emits no itemChanged.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        model->removeRow(row);
    UseAreaManager* useArea = UseAreaManager::GetInstance();
    auto* preview = new QStandardItem(tr("Preview Window"));
    preview->setEditable(false);
    for (const PreviewRow& element : kPreviewRows) {
        // The General area therefore shows two preview rows and the Physics area all five.
        if (element.physicsOnly && !useArea->IsPhysicsArea())
            continue;
        auto* item = new QStandardItem(tr(element.text));
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState((useArea->*element.isVisible)() ? Qt::Checked : Qt::Unchecked);
        preview->appendRow(item);
    }
    model->appendRow(preview);
    ViewRegistry::AppendConfig(model);
    treeView->expandToDepth(2);
    const bool cpu = SettingsHub::GetInstance()->IsCPUDraw();
    // An exclusive group ignores unchecking its checked button, so in GPU mode this line may do
    // nothing; checking the GPU button next is what clears the CPU one.
    radioButtonCPU->setChecked(cpu);
    radioButtonGPU->setChecked(!cpu);
}

// Sorts a changed row by its parent's text: children of the preview heading set a UseAreaManager
// flag, other child rows are passed to ViewRegistry by group and row text.
void ConfigDialog::slotItemChanged(QStandardItem* item)
{
    QStandardItem* parent = item->parent();
    const QString parentText = parent ? parent->text() : QString();
    qCDebug(lcShell, "%d %d %d %s", item->row(), item->column(), int(item->checkState()),
            qUtf8Printable(parentText));
    const bool checked = item->checkState() == Qt::Checked;
    if (parentText == tr("Preview Window")) {
        UseAreaManager* useArea = UseAreaManager::GetInstance();
        for (const PreviewRow& element : kPreviewRows) {
            // Matched by text, not by row number, because the tree leaves out physics-only rows:
            // in the General area "Shortcut Tool" is row 0 but entry 3 of the table.
            if (item->text() == tr(element.text)) {
                (useArea->*element.setVisible)(checked);
                break;
            }
        }
        // Sent after the flag is stored, so an observer that reads it gets the new value.
        GlobalNotifyObserver(kNotifyVisibilityChanged, nullptr);
        return;
    }
    if (parent) // a top row of a pane group is no pane
        ViewRegistry::SetVisible(parentText, item->text(), checked);
}

void ConfigDialog::ChooseUseArea(int area)
{
    // Must come first: FillTree below asks the manager for the area to choose its rows.
    UseAreaManager::GetInstance()->SetUseArea(area);
    // The cameras are opened again with the presets of the area chosen.
    Coordinator::GetInstance()->FollowUseArea();
    FillTree();
    ViewRegistry::Update();
}

// A click on the button that is already checked emits clicked() too, so the whole sequence runs
// again then.
void ConfigDialog::on_radioButtonGeneral_clicked()
{
    ChooseUseArea(0);
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetDisplayModeGeneral();
    spectrum->ResetSpectrumModeState();
    emit DeviceProfile::GetInstance()->signalUpdateBinningUI();
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
}

void ConfigDialog::on_radioButtonPhysics_clicked()
{
    // Unlike in the General slot, the display mode is set before the area changes, and the
    // spectrum mode state is not reset.
    SpectrumUIManager::GetInstance()->SetDisplayModePhysics();
    ChooseUseArea(1);
    emit DeviceProfile::GetInstance()->signalUpdateBinningUI();
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
}

void ConfigDialog::on_pushButtonDefault_clicked()
{
    UseAreaManager::GetInstance()->SetPreviewWindowDefault();
    ViewRegistry::SetDefault();
    FillTree();
    // FillTree emits no itemChanged, so slotItemChanged does not run and the notification has to
    // be sent here.
    GlobalNotifyObserver(kNotifyVisibilityChanged, nullptr);
}

void ConfigDialog::on_radioButtonGPU_clicked()
{
    // Only stores the choice; the notice appears even when GPU was already selected, as clicked()
    // does not tell the two cases apart.
    SettingsHub::GetInstance()->SetCPUDraw(false, false);
    ShowRestartNotice();
}

void ConfigDialog::on_radioButtonCPU_clicked()
{
    SettingsHub::GetInstance()->SetCPUDraw(true, false);
    ShowRestartNotice();
}

void ConfigDialog::ShowRestartNotice()
{
    NoticeBox::about(this, tr("Warning"), tr("The setting will take effect after restarting application."));
}
