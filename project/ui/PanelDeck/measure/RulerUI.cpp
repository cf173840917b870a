/*
 * Fills a property browser with the ruler's style rows and moves values in both directions between
 * those rows and RulerDrawPropertyManager. UpdatePanelDeck reads the stored style into the rows;
 * PropertyValueChanged changes one field of a fetched copy and hands the whole copy back. The
 * string keys given in InitPropertyTree tie the two directions together, so a key must be spelt
 * the same in all three methods. Whether the ruler shows at all is kept apart, in
 * MeasureConfigManager.
 */
#include "RulerUI.h"

#include "ui_RulerUI.h"

#include "CommonKit.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "RulerDrawPropertyManager.h"
#include "SignalHub.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

RulerUI::RulerUI(QWidget* parent) : PropertyPane(parent), ui(new Ui::RulerUI)
{
    ui->setupUi(this);
    paneType = PANE_RULER;
    InitPropertyTree();
    ui->verticalLayout->insertWidget(1, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(140));
}

RulerUI::~RulerUI()
{
    delete ui;
}

void RulerUI::InitPropertyTree()
{
    // The group holds the rows; the rows themselves are the browser's top level.
    QtVariantProperty* group =
        propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Graphics"));
    AddProperty(QMetaType::Int, tr("Unit Interval"), QStringLiteral("Interval"), group);
    // An enum row holds the index of its entry, not the number shown. The names start at 1, so
    // index 0 means 1, and both size rows need the shift by one made in UpdatePanelDeck and
    // PropertyValueChanged.
    AddEnumProperty(tr("Ruler Height"), QStringLiteral("RulerHeight"), NumberNames(1, 20), group);
    AddEnumProperty(tr("Ruler Width"), QStringLiteral("RulerWidth"), NumberNames(1, 20), group);
    AddProperty(QMetaType::QColor, tr("Ruler Color"), QStringLiteral("RulerColor"), group);
    AddProperty(QMetaType::QFont, tr("Ruler Font"), QStringLiteral("RulerFont"), group);
    AddProperty(QMetaType::Bool, tr("No Background"), QStringLiteral("NoBackground"), group);
    AddProperty(QMetaType::QColor, tr("Background Color"), QStringLiteral("BackgroundColor"), group);
    AddRowsOf(group);
}

void RulerUI::UpdatePanelDeck()
{
    RefreshGuard refreshing(this);
    const RulerDrawPropertyManager::RULER_DRAW_PROPERTY property =
        RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty();
    SetPropertyValue(QStringLiteral("RulerColor"), property.RulerColor);
    SetPropertyValue(QStringLiteral("BackgroundColor"), property.BackgroundColor);
    SetPropertyValue(QStringLiteral("NoBackground"), property.NoBackground);
    // A stored height of 5 selects index 4; PropertyValueChanged adds the 1 back.
    SetPropertyValue(QStringLiteral("RulerHeight"), property.RulerHeight - 1);
    SetPropertyValue(QStringLiteral("RulerWidth"), property.rulerWidth - 1);
    SetPropertyValue(QStringLiteral("Interval"), property.Interval);
    SetPropertyValue(QStringLiteral("RulerFont"), property.Font);

    const bool visible = MeasureConfigManager::GetInstance()->IsRulerVisible();
    ui->checkBoxShowRuler->setChecked(visible);
    propertyBrowser->setVisible(visible);
    ui->widget->setVisible(visible);
}

void RulerUI::UpdateObserver(int code, void*)
{
    if (code == NotifyId::DrawPropertiesReloaded)
        UpdatePanelDeck();
}

void RulerUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    RulerDrawPropertyManager* manager = RulerDrawPropertyManager::GetInstance();
    // The whole style is read, one field replaced and the rest written back as read, so an edit
    // leaves the other fields alone.
    RulerDrawPropertyManager::RULER_DRAW_PROPERTY property = manager->GetRulerDrawProperty();
    if (key == QLatin1String("Interval"))
        property.Interval = value.toInt();
    else if (key == QLatin1String("RulerHeight"))
        property.RulerHeight = value.toInt() + 1;
    else if (key == QLatin1String("RulerWidth"))
        property.rulerWidth = value.toInt() + 1;
    else if (key == QLatin1String("RulerColor"))
        property.RulerColor = value.value<QColor>();
    else if (key == QLatin1String("RulerFont"))
        property.Font = FontOf(value);
    else if (key == QLatin1String("NoBackground"))
        property.NoBackground = value.toBool();
    else if (key == QLatin1String("BackgroundColor"))
        property.BackgroundColor = value.value<QColor>();
    else
        return;
    manager->SetRulerDrawProperty(property); // keeps the interval to 2..200
    GaugeDesk::UpdateAllGraphicsViews();
    // The stored interval can differ from the typed one, 500 being kept as 200, so the rows are
    // read back.
    if (key == QLatin1String("Interval"))
        UpdatePanelDeck();
}

void RulerUI::on_checkBoxShowRuler_clicked(bool checked)
{
    GaugeDesk::ShowMeasureRuler(checked);
    // Comes after the desk call, since the pane takes the visibility from the stored setting and
    // not from `checked`.
    UpdatePanelDeck();
}

void RulerUI::on_pushButtonDefault_clicked()
{
    RulerDrawPropertyManager::GetInstance()->SetDefaultRulerDrawProperty();
    UpdatePanelDeck();
    GaugeDesk::UpdateAllGraphicsViews();
}
