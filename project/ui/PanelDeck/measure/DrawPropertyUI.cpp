/*
 * Edits the look of measurement graphics and their text labels in a property browser.
 * graphicsProperty and dataProperty are working copies: UpdatePanelDeck() loads them from the two
 * style managers, PropertyValueChanged() changes one member, and StoreStyles() writes both back,
 * applies them to the current graphics and sends a notification. The precision and visibility rows
 * bypass the copies and go to MeasureConfigManager. Since a store writes whole styles, the copies
 * must match the managers before an edit, or it would bring back old values.
 */
#include "DrawPropertyUI.h"

#include "ui_DrawPropertyUI.h"

#include "NamePrefixModifyDialog.h"

#include "CanvasShapes.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "SignalHub.h"

#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

DrawPropertyUI::DrawPropertyUI(QWidget* parent) : PropertyPane(parent), ui(new Ui::DrawPropertyUI)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DrawPropertyUI"));
    ui->setupUi(this);
    paneType = PANE_DRAW_PROPERTY;
    // Both objects must exist before InitGlobalProperties(), which registers them with the browser
    // and creates the command row from them.
    commandFactory = new CommandProperty(this);
    commandManager = new CommandPropertyManager(this);
    InitGlobalProperties();
    InitGraphicsProperties();
    InitTextProperties();
    InitLinkLineProperties();
    propertyBrowser->adjustSize();
    propertyBrowser->setGeometry(0, 0, 256, 700);
    ui->verticalLayout->insertWidget(0, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(255));
    connect(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalMeasureGraphicsListChanged, this,
            &DrawPropertyUI::slotUpdateUI);
}

DrawPropertyUI::~DrawPropertyUI()
{
    delete ui;
}

QtVariantProperty* DrawPropertyUI::AddGroup(const QString& label)
{
    QtVariantProperty* group = propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), label);
    // The group enters the browser while still empty and its rows follow, so the order of the Init
    // calls in the constructor is the order on screen.
    propertyBrowser->addProperty(group);
    return group;
}

void DrawPropertyUI::InitGlobalProperties()
{
    QtVariantProperty* group = AddGroup(tr("Global"));
    // The browser chooses an editor by the manager a property belongs to. Without this pairing the
    // command row would have no editor and could not be pressed.
    propertyBrowser->setFactoryForManager(commandManager, commandFactory);
    connect(commandFactory, &CommandProperty::valueChanged, this, &PropertyPane::valueChanged);
    QtProperty* prefix = commandManager->addProperty(tr("Name Prefix"));
    commandManager->setValue(prefix, tr("Modify"));
    commandFactory->setText(tr("Modify"));
    // This row is not made with AddProperty(), so its key is entered in both maps by hand;
    // PropertyValueChanged() recognises the row by that key.
    propertyToId.insert(prefix, QStringLiteral("NamePrefixModify"));
    idToProperty.insert(QStringLiteral("NamePrefixModify"), prefix);
    group->addSubProperty(prefix);
    AddProperty(QMetaType::Bool, tr("Show Name"), QStringLiteral("ShowName"), group);
    AddProperty(QMetaType::Bool, tr("Show Data Type Name"), QStringLiteral("ShowDataTypeName"), group);
    // The entries start at 0, so the index equals the number of decimals and is passed on
    // unchanged both ways.
    AddEnumProperty(tr("Precision"), QStringLiteral("Precision"), NumberNames(0, 6), group);
}

void DrawPropertyUI::InitGraphicsProperties()
{
    QtVariantProperty* group = AddGroup(tr("Graphics"));
    AddProperty(QMetaType::QString, tr("Name"), QStringLiteral("GrpName"), group);
    // Index 1 means a pen width of 2; the next refresh replaces it with the stored width.
    AddEnumProperty(tr("Line Width"), QStringLiteral("GrpLWidth"), LineWidthNames(), group)->setValue(1);
    // The order follows Qt::PenStyle from SolidLine (1) to DashDotDotLine (5), because the code
    // takes index plus one as the style. Reordering the entries would select wrong styles.
    AddEnumProperty(tr("Line Style"), QStringLiteral("GrpLStyle"),
                    {tr("Solid Line"), tr("Dash Line"), tr("Dot Line"), tr("DashDot Line"), tr("DashDotDot Line")},
                    group);
    AddProperty(QMetaType::QColor, tr("Graphics Color"), QStringLiteral("GrpColor"), group);
}

void DrawPropertyUI::InitTextProperties()
{
    QtVariantProperty* group = AddGroup(tr("Text"));
    AddProperty(QMetaType::QFont, tr("Font"), QStringLiteral("MeaFontProp"), group);
    AddProperty(QMetaType::QColor, tr("Font Color"), QStringLiteral("MeaBDColor"), group);
    AddProperty(QMetaType::Bool, tr("No Background"), QStringLiteral("NoBackground"), group);
    AddProperty(QMetaType::QColor, tr("Background Color"), QStringLiteral("MeaBGColor"), group);
    // setExpanded() wants a browser item, not a property; the group was added once, so its first
    // item is the right one.
    propertyBrowser->setExpanded(propertyBrowser->items(group).value(0), true);
}

void DrawPropertyUI::InitLinkLineProperties()
{
    QtVariantProperty* group = AddGroup(tr("Link Line"));
    AddProperty(QMetaType::Bool, tr("Show"), QStringLiteral("ShowLineColor"), group);
    AddProperty(QMetaType::QColor, tr("Color"), QStringLiteral("LinkLineColor"), group);
    propertyBrowser->setExpanded(propertyBrowser->items(group).value(0), true);
}

void DrawPropertyUI::UpdatePanelDeck()
{
    // Without the guard, setting the rows below could come back to PropertyValueChanged() as edits
    // and store the styles while the pane is half filled.
    RefreshGuard refreshing(this);
    graphicsProperty = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
    dataProperty = GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
    // Entry 0 is width 1, so a pen of width 3 shows index 2; PropertyValueChanged() adds the 1
    // again.
    SetPropertyValue(QStringLiteral("GrpLWidth"), graphicsProperty.graphicsPen.width() - 1);
    // DashLine has the value 2 and therefore shows index 1.
    SetPropertyValue(QStringLiteral("GrpLStyle"), int(graphicsProperty.graphicsPen.style()) - 1);
    SetPropertyValue(QStringLiteral("GrpColor"), graphicsProperty.graphicsPen.color());
    SetPropertyValue(QStringLiteral("MeaBDColor"), dataProperty.pen.color());
    SetPropertyValue(QStringLiteral("MeaBGColor"), dataProperty.brush.color());
    SetPropertyValue(QStringLiteral("MeaFontProp"), dataProperty.font);
    SetPropertyValue(QStringLiteral("NoBackground"), dataProperty.noBackground);
    SetPropertyValue(QStringLiteral("LinkLineColor"), graphicsProperty.linkLineColor);

    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    SetPropertyValue(QStringLiteral("Precision"), config->GetDataPrecision());
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    SetPropertyValue(QStringLiteral("GrpName"), desk ? desk->GetCurrentGraphicsName() : QString());
    SetPropertyValue(QStringLiteral("ShowName"), config->IsGraphicsNameVisible());
    SetPropertyValue(QStringLiteral("ShowLineColor"), config->IsLinkLineVisible());
    SetPropertyValue(QStringLiteral("ShowDataTypeName"), config->IsDataTypeNameVisible());

    // A calibration line keeps the calibration's name.
    const CanvasShapes* current = desk ? desk->GetCurrentGraphics() : nullptr;
    // Type 0 is the calibration line and locks the row. With no current graphics the row is
    // enabled, and RenameCurrentGraphics() deals with what is typed.
    GetProperty(QStringLiteral("GrpName"))->setEnabled(!current || current->GetGraphicsType() != 0);
}

void DrawPropertyUI::UpdateObserver(int id, void*)
{
    // DrawPropertyChanged, which StoreStyles() sends, is not among these messages, so an edit made
    // here does not refresh this pane through its own notification.
    if (id == NotifyId::DataLabelPropertyEdited || id == NotifyId::GraphicsSelectionChanged ||
        id == NotifyId::DrawPropertiesReloaded)
        UpdatePanelDeck();
}

void DrawPropertyUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

// There are two kinds of branch. Style rows change a working copy and run on to StoreStyles() at
// the end; the other rows act on their own and return, because no style has changed. A new style
// row must not return early, or its value stays in the copy and is not stored at once.
void DrawPropertyUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    if (key == QLatin1String("GrpLWidth")) {
        // The added 1 also keeps the width from being 0, which Qt draws as a line one pixel wide
        // at any zoom.
        graphicsProperty.graphicsPen.setWidth(value.toInt() + 1);
    } else if (key == QLatin1String("GrpLStyle")) {
        graphicsProperty.graphicsPen.setStyle(Qt::PenStyle(value.toInt() + 1));
    } else if (key == QLatin1String("GrpColor")) {
        graphicsProperty.graphicsPen.setColor(value.value<QColor>());
    } else if (key == QLatin1String("MeaBDColor")) {
        dataProperty.pen.setColor(value.value<QColor>());
    } else if (key == QLatin1String("MeaBGColor")) {
        dataProperty.brush.setColor(value.value<QColor>());
    } else if (key == QLatin1String("MeaFontProp")) {
        dataProperty.font = FontOf(value);
    } else if (key == QLatin1String("NoBackground")) {
        dataProperty.noBackground = value.toBool();
    } else if (key == QLatin1String("LinkLineColor")) {
        graphicsProperty.linkLineColor = value.value<QColor>();
    } else if (key == QLatin1String("Precision")) {
        config->SetDataPrecision(value.toInt());
        // Precision is a setting for all measurements, so all views are redrawn and not just the
        // current one.
        GaugeDesk::UpdateAllGraphicsViews();
        return;
    } else if (key == QLatin1String("ShowName") || key == QLatin1String("ShowDataTypeName") ||
               key == QLatin1String("ShowLineColor")) {
        if (key == QLatin1String("ShowName"))
            config->SetGraphicsNameVisible(value.toBool());
        else if (key == QLatin1String("ShowDataTypeName"))
            config->SetDataTypeNameVisible(value.toBool());
        else
            config->SetLinkLineVisible(value.toBool());
        GaugeDesk::UpdateAllGraphicsViews();
        return;
    } else if (key == QLatin1String("GrpName")) {
        RenameCurrentGraphics(value.toString());
        return;
    } else if (key == QLatin1String("NamePrefixModify")) {
        // This row works as a button: its value is not read, and pressing it opens the dialog.
        NamePrefixModifyDialog dialog(this);
        dialog.exec();
        return;
    } else {
        return;
    }
    StoreStyles();
}

void DrawPropertyUI::StoreStyles()
{
    // Both styles are written whichever one was edited; for the untouched one this repeats what
    // its manager already holds.
    GraphicsDrawPropertyManager::GetInstance()->SetGraphicsDrawProperty(graphicsProperty);
    GraphicsDataDrawPropertyManager::GetInstance()->SetGraphicsDataDrawProperty(dataProperty);
    // Without a view the styles are still stored in the managers; only the step for the current
    // graphics falls away.
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->SetCurrentGraphicsDrawProperty(graphicsProperty, dataProperty);
    // Sent last, so that receivers find the new styles in the managers.
    GlobalNotifyObserver(NotifyId::DrawPropertyChanged, nullptr);
}

void DrawPropertyUI::RenameCurrentGraphics(const QString& text)
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    if (!desk || !desk->GetCurrentGraphics()) {
        // Nothing to rename: an empty name changes nothing; any other text
        // is refused and the row stays empty and disabled until the next
        // refresh (emptying it is not a new edit).
        if (text.isEmpty())
            return;
        NoticeBox::about(this, tr("Graphics Name"),
                         tr("No graphics has been selected. The Graphics name can't be edited."));
        {
            RefreshGuard clearing(this);
            SetPropertyValue(QStringLiteral("GrpName"), QString());
        }
        GetProperty(QStringLiteral("GrpName"))->setEnabled(false);
        return;
    }
    desk->SetCurrentGraphicsName(text);
    // A name belongs to one graphics, so only the views of this desk are refreshed.
    desk->UpdateGraphicsViews();
    // Must follow the rename, so that whoever rebuilds a list on this call reads the new name.
    MeasureConfigManager::GetInstance()->NotifyMeasureGraphicsListChanged();
}

void DrawPropertyUI::on_pushButtonApplyAll_clicked()
{
    // An edit reaches only the current graphics; this call passes the same styles on to the
    // others. Nothing is stored here, because StoreStyles() already did that at each edit.
    GaugeDesk::SetAllMgrDrawProperty(graphicsProperty, dataProperty);
}

void DrawPropertyUI::on_pushButtonDefault_clicked()
{
    MeasureConfigManager::GetInstance()->SetDefault();
    GraphicsDrawPropertyManager::GetInstance()->SetDefaultGraphicsDrawProperty();
    GraphicsDataDrawPropertyManager::GetInstance()->SetDefaultGraphicsDataDrawProperty();
    // The copies are loaded here and not left to UpdatePanelDeck() below, because the current
    // graphics needs the default styles first.
    graphicsProperty = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
    dataProperty = GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->SetCurrentGraphicsDrawProperty(graphicsProperty, dataProperty);
    // Comes last, so that the rows show the defaults of all three managers.
    UpdatePanelDeck();
}
