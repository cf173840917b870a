/*
 * Builds the waiting dialog in its constructor, placing one centred, wrapping label in the frame
 * that ModalKit provides; the text methods work directly on that label.
 */
#include "HotplugBusyDialog.h"

#include "CommonKit.h"
#include "SettingsHub.h"

#include <QLabel>
#include <QVBoxLayout>

HotplugBusyDialog::HotplugBusyDialog(QWidget* parent)
    : ModalKit(parent ? parent : SettingsHub::GetInstance()->GetParentWidget())
{
    // Modeless, so showing it does not block input to the program's other windows.
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(20, 15, 20, 15);
    label = new QLabel(this);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    SetFrameLayout(layout, tr("Notice"), false);
    CommonKit::LoadAllStyleSheet(this, ":/QSSEx");
}

void HotplugBusyDialog::SetText(const QString& text)
{
    label->setText(text);
}

QString HotplugBusyDialog::GetText() const
{
    return label->text();
}
