/*
 * Shows the manager's flags as check boxes and writes each click back. Every click slot stores
 * through Store, which saves at once, and then calls UpdateUI, because saving may itself change a
 * flag.
 */
#include "CameraTypeSetWidget.h"

#include "CameraTypeSetManager.h"

#include <QCheckBox>
#include <QHBoxLayout>

CameraTypeSetWidget::CameraTypeSetWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CameraTypeSetWidget"));
    resize(621, 150);
    setWindowTitle(QStringLiteral("Form"));
    // Installs the layout on this widget; AddBox fetches it through layout(), so it must exist
    // before the first box.
    new QHBoxLayout(this);
    // The transport names are the same in every language.
    checkBoxUSB = AddBox("checkBoxUSB", QStringLiteral("USB"), 2);
    checkBoxGigE = AddBox("checkBoxGigE", QStringLiteral("GigE"), 2);
    checkBoxRTSP = AddBox("checkBoxRTSP", QStringLiteral("RTSP"), 2);
    checkBoxCL = AddBox("checkBoxCL", QStringLiteral("CameraLink"), 3);
    checkBoxCXP = AddBox("checkBoxCXP", QStringLiteral("CoaXPress"), 3);
    checkBoxRTSP->hide();
    QMetaObject::connectSlotsByName(this);
    // setChecked emits no clicked(), so filling the boxes here or after a click saves nothing.
    UpdateUI();
}

QCheckBox* CameraTypeSetWidget::AddBox(const char* name, const QString& text, int stretch)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(name));
    static_cast<QHBoxLayout*>(layout())->addWidget(box, stretch);
    return box;
}

void CameraTypeSetWidget::UpdateUI()
{
    const CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    checkBoxUSB->setChecked(manager->usbFlag);
    checkBoxGigE->setChecked(manager->gigEFlag);
    checkBoxRTSP->setChecked(manager->rtspFlag);
    checkBoxCL->setChecked(manager->clFlag);
    checkBoxCXP->setChecked(manager->cxpFlag);
}

// `flag` must refer to a member of the manager: it is set first, and SaveConfig then reads it from
// there.
void CameraTypeSetWidget::Store(bool& flag, bool checked)
{
    flag = checked;
    CameraTypeSetManager::GetInstance()->SaveConfig();
}

void CameraTypeSetWidget::on_checkBoxUSB_clicked(bool checked)
{
    Store(CameraTypeSetManager::GetInstance()->usbFlag, checked);
    // Clearing USB as the last flag makes SaveConfig set it again, and this puts the tick back.
    UpdateUI();
}

void CameraTypeSetWidget::on_checkBoxGigE_clicked(bool checked)
{
    // Network-stream cameras are searched exactly when GigE cameras are.
    CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    // Each Store saves and hands over a mask. With only GigE and network stream set, clearing GigE
    // gives 0x10 after the first call; the second empties the mask, so USB comes on and 0x01
    // follows.
    Store(manager->gigEFlag, checked);
    Store(manager->rtspFlag, checked);
    UpdateUI();
}

void CameraTypeSetWidget::on_checkBoxRTSP_clicked(bool checked)
{
    Store(CameraTypeSetManager::GetInstance()->rtspFlag, checked);
    UpdateUI();
}

void CameraTypeSetWidget::on_checkBoxCL_clicked(bool checked)
{
    Store(CameraTypeSetManager::GetInstance()->clFlag, checked);
    UpdateUI();
}

void CameraTypeSetWidget::on_checkBoxCXP_clicked(bool checked)
{
    Store(CameraTypeSetManager::GetInstance()->cxpFlag, checked);
    UpdateUI();
}
