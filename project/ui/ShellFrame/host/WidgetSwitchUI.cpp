/*
 * Lays out a column of icon buttons beside the shared film strip and passes each click on to the
 * settings hub. The click slots are bound by object name, not by explicit connections. The hub's
 * view-switch signal comes back to slotUpdateUI, which swaps the file-view and return buttons; a
 * click does not swap them itself.
 */
#include "WidgetSwitchUI.h"

#include "CommonKit.h"
#include "FilmStrip.h"
#include "SettingsHub.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

WidgetSwitchUI::WidgetSwitchUI(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("WidgetSwitchUI"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    outer->addLayout(row);
    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons);
    fileViewButton = AddButton(buttons, "pushButtonShowFileDirTreeView", ":/iconEx/fileSystem/folder.png",
                               tr("Show File Directory") + QStringLiteral("(Ctrl+P)"), 0.8);
    returnButton = AddButton(buttons, "pushButtonReturn", ":/iconEx/other/return.png", QString(), 0.8);
    AddButton(buttons, "pushButtonModifyDPI", ":/iconEx/other/dpi.png", tr("Modify DPI"), 0.6);
    AddButton(buttons, "pushButtonConvertCSV", ":/iconEx/other/csv.png", tr("Convert to CSV"), 0.6);
    AddButton(buttons, "pushButtonBatchProcessing", ":/iconEx/other/BatchProcessing.png", tr("Batch Processing"), 0.6);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Adding the strip to the layout makes this bar its parent, which the destructor undoes.
    row->addWidget(FilmStrip::GetInstance());
    returnButton->hide();
    // Binds slots named on_<object name>_<signal> to child widgets, so it must follow the
    // AddButton calls. Renaming a button or its slot alone breaks the click without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalSwitchView, this, &WidgetSwitchUI::slotUpdateUI);
}

WidgetSwitchUI::~WidgetSwitchUI()
{
    // The strip is the application's single one and outlives this bar.
    if (FilmStrip* strip = FilmStrip::GetInstance(); strip->parent() && strip->parentWidget() == this)
        strip->setParent(nullptr);
}

QPushButton* WidgetSwitchUI::AddButton(QVBoxLayout* column, const char* name, const char* icon, const QString& toolTip,
                                       double iconScale)
{
    const int s = CommonKit::GetActualSize(30);
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(s, s);
    button->setIcon(QIcon(QLatin1String(icon)));
    // Truncated to whole pixels: with s = 30, a scale of 0.8 gives 24 and 0.6 gives 18.
    const int iconSize = int(s * iconScale);
    button->setIconSize(QSize(iconSize, iconSize));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    column->addWidget(button);
    return button;
}

void WidgetSwitchUI::on_pushButtonShowFileDirTreeView_clicked()
{
    SettingsHub::GetInstance()->SetFileView();
}

void WidgetSwitchUI::on_pushButtonReturn_clicked()
{
    SettingsHub::GetInstance()->FileViewReturn();
}

void WidgetSwitchUI::slotUpdateUI()
{
    returnButton->setVisible(SettingsHub::GetInstance()->GetViewType() == SettingsHub::FileView);
    // isHidden reports the button's own setting even while the whole bar is off screen. isVisible
    // would then be false in the file view too, and both buttons would be set to show.
    fileViewButton->setVisible(returnButton->isHidden());
}

void WidgetSwitchUI::on_pushButtonModifyDPI_clicked()
{
    SettingsHub::GetInstance()->slotModifyDPI();
}

void WidgetSwitchUI::on_pushButtonConvertCSV_clicked()
{
    SettingsHub::GetInstance()->slotConvertToCSV();
}

void WidgetSwitchUI::on_pushButtonBatchProcessing_clicked()
{
    SettingsHub::GetInstance()->slotBatchProcessing();
}
