/*
 * Edits the grid style held by the grid style manager, without a copy of its own. A refresh loads
 * the style into the rows; an edit reads the whole style, changes the one field named by the row's
 * key, stores it and repaints the views. The key strings tie these steps together, so a key has to
 * be spelled alike where the row is added, filled and handled.
 */
#include "GridUI.h"

#include "ui_GridUI.h"

#include "CommonKit.h"
#include "GaugeDesk.h"
#include "GridDrawPropertyManager.h"
#include "MeasureConfigManager.h"
#include "SignalHub.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

namespace {
constexpr int kMinLines = 2;
constexpr int kMaxLines = 500;
} // namespace

GridUI::GridUI(QWidget* parent) : PropertyPane(parent), ui(new Ui::GridUI)
{
    ui->setupUi(this);
    paneType = PANE_GRID;
    InitPropertyTree();
    ui->verticalLayout->insertWidget(1, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(140));
}

GridUI::~GridUI()
{
    delete ui;
}

void GridUI::InitPropertyTree()
{
    // The group holds the rows; the rows themselves are the browser's top level.
    QtVariantProperty* group = propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Grid"));
    // The value of an enum row is the index in its list, so the order here defines the stored
    // Type: 0 for line number, 1 for line interval.
    AddEnumProperty(tr("Type"), QStringLiteral("Type"), {tr("Line Number"), tr("Line Interval")}, group);
    AddProperty(QMetaType::Int, tr("Row"), QStringLiteral("Row"), group);
    AddProperty(QMetaType::Int, tr("Column"), QStringLiteral("Column"), group);
    AddProperty(QMetaType::Int, tr("Line Interval"), QStringLiteral("LineInterval"), group);
    AddEnumProperty(tr("Line Width"), QStringLiteral("LineWidth"), NumberNames(1, 20), group);
    // The index is stored unchanged as LineStyle, so reordering these names would change which
    // style an existing value shows.
    AddEnumProperty(
        tr("Line Style"), QStringLiteral("LineStyle"),
        {tr("Solid Line"), tr("Dash Line"), tr("Dot Line"), tr("DashDot Line"), tr("DashDotDot Line")},
        group);
    AddProperty(QMetaType::QColor, tr("Line Color"), QStringLiteral("LineColor"), group);
    AddRowsOf(group);
}

// Called on refresh and on an edit of the type, so the rows that do not apply to the chosen type
// are disabled in both cases.
void GridUI::EnableTypeRows(int type)
{
    GetProperty(QStringLiteral("Row"))->setEnabled(type == 0);
    GetProperty(QStringLiteral("Column"))->setEnabled(type == 0);
    GetProperty(QStringLiteral("LineInterval"))->setEnabled(type != 0);
}

void GridUI::UpdatePanelDeck()
{
    // Declared first so that it stays in force for all the row changes below, until the method
    // returns.
    RefreshGuard refreshing(this);
    const GridDrawPropertyManager::GRID_DRAW_PROPERTY property =
        GridDrawPropertyManager::GetInstance()->GetGridDrawProperty();
    EnableTypeRows(property.Type);
    SetPropertyValue(QStringLiteral("Type"), property.Type);
    SetPropertyValue(QStringLiteral("Row"), property.Row);
    SetPropertyValue(QStringLiteral("Column"), property.Column);
    SetPropertyValue(QStringLiteral("LineInterval"), property.Interval);
    SetPropertyValue(QStringLiteral("LineStyle"), property.LineStyle);
    // The list of widths starts at 1 while its index starts at 0: a width of 5 is index 4 here,
    // and PropertyValueChanged adds the 1 back.
    SetPropertyValue(QStringLiteral("LineWidth"), property.lineWidth - 1);
    SetPropertyValue(QStringLiteral("LineColor"), property.LineColor);

    // The rows are filled even while the grid is hidden, so they are up to date when the check box
    // brings them back.
    const bool visible = MeasureConfigManager::GetInstance()->IsGridVisible();
    ui->checkBoxShowGrid->setChecked(visible);
    propertyBrowser->setVisible(visible);
    ui->widget->setVisible(visible);
}

void GridUI::UpdateObserver(int code, void*)
{
    if (code == NotifyId::DrawPropertiesReloaded)
        UpdatePanelDeck();
}

void GridUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    GridDrawPropertyManager* manager = GridDrawPropertyManager::GetInstance();
    GridDrawPropertyManager::GRID_DRAW_PROPERTY property = manager->GetGridDrawProperty();
    const int number = value.toInt();
    const bool clamped = key == QLatin1String("Row") || key == QLatin1String("Column") ||
                         key == QLatin1String("LineInterval");
    if (key == QLatin1String("Type")) {
        // Any index other than 0 is stored as 1, which keeps Type to the two values that
        // EnableTypeRows tells apart.
        property.Type = number == 0 ? 0 : 1;
        EnableTypeRows(property.Type);
    } else if (key == QLatin1String("Row")) {
        property.Row = qBound(kMinLines, number, kMaxLines);
    } else if (key == QLatin1String("Column")) {
        property.Column = qBound(kMinLines, number, kMaxLines);
    } else if (key == QLatin1String("LineInterval")) {
        property.Interval = qBound(kMinLines, number, kMaxLines);
    } else if (key == QLatin1String("LineWidth")) {
        property.lineWidth = number + 1;
    } else if (key == QLatin1String("LineStyle")) {
        property.LineStyle = number;
    } else if (key == QLatin1String("LineColor")) {
        property.LineColor = value.value<QColor>();
    } else {
        // An unknown key leaves before the store, so it causes neither a write nor a repaint.
        return;
    }
    manager->SetGridDrawProperty(property);
    GaugeDesk::UpdateAllGraphicsViews();
    // The row still shows what was typed, which may differ from what was stored: 900 is kept as
    // 500 and 1 as 2. The refresh reads the manager, so it has to come after the store.
    if (clamped)
        UpdatePanelDeck();
}

void GridUI::on_checkBoxShowGrid_clicked(bool checked)
{
    // Shows or hides the grid of every measurement view; it needs no view
    // of its own.
    GaugeDesk::ShowMeasureGrid(checked);
    // Reads the visibility back from the settings, so the check box and the rows follow the
    // recorded state and not the click itself.
    UpdatePanelDeck();
}

void GridUI::on_pushButtonDefault_clicked()
{
    // The defaults go into the manager first, because the refresh reads the style from there.
    GridDrawPropertyManager::GetInstance()->SetDefaultGridDrawProperty();
    UpdatePanelDeck();
    GaugeDesk::UpdateAllGraphicsViews();
}
