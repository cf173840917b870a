/*
 * Maps the cursor style of CursorDrawPropertyManager to rows of a property browser and back. The
 * number rows are enum rows, whose value is the index of an entry and not the number shown, so
 * FindEnumIndex() and GetEnumValue() translate between the two. A refresh goes from number to
 * index; an edit goes from index to number in PropertyValueChanged(), is stored in the manager and
 * then reaches the cursor of the views.
 */
#include "CursorUI.h"

#include "ui_CursorUI.h"

#include "CommonKit.h"
#include "CursorDrawPropertyManager.h"
#include "GaugeDesk.h"
#include "SignalHub.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

CursorUI::CursorUI(QWidget* parent) : PropertyPane(parent), ui(new Ui::CursorUI)
{
    ui->setupUi(this);
    paneType = PANE_CURSOR;
    InitPropertyTree();
    ui->verticalLayout->insertWidget(0, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(100));
}

CursorUI::~CursorUI()
{
    delete ui;
}

void CursorUI::InitPropertyTree()
{
    // The group holds the rows; the rows themselves are the browser's top level.
    QtVariantProperty* group = propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Cursor"));
    AddEnumProperty(tr("Width"), QStringLiteral("Width"), NumberNames(1, 5), group);
    AddEnumProperty(tr("Cross Style"), QStringLiteral("CrossStyle"), {tr("Solid Line"), tr("Dot Line")},
                    group);
    AddEnumProperty(tr("Cross Length"), QStringLiteral("CrossLength"),
                    {QStringLiteral("50"), QStringLiteral("80"), QStringLiteral("100"), QStringLiteral("150"),
                     QStringLiteral("200")},
                    group);
    AddEnumProperty(tr("Pickbox Length"), QStringLiteral("PickboxLength"),
                    {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                     QStringLiteral("40")},
                    group);
    AddProperty(QMetaType::QColor, tr("Color"), QStringLiteral("Color"), group);
    AddRowsOf(group);
}

int CursorUI::FindEnumIndex(const QString& key, int number) const
{
    const QtVariantProperty* property = GetProperty(key);
    if (!property)
        return 0;
    // Entries are compared as text: a pick-box length of 20 matches "20" at index 2.
    const int index = property->attributeValue(QStringLiteral("enumNames")).toStringList().indexOf(
        QString::number(number));
    // indexOf() gives -1 for a number without an entry, such as 25, and the row then shows its
    // first entry.
    return qMax(index, 0);
}

int CursorUI::GetEnumValue(const QString& key, int index) const
{
    const QtVariantProperty* property = GetProperty(key);
    // Index 3 of the cross length row gives 150. An index outside the list gives an empty text,
    // which toInt() turns into 0.
    return property ? property->attributeValue(QStringLiteral("enumNames")).toStringList().value(index).toInt()
                    : 0;
}

void CursorUI::UpdatePanelDeck()
{
    // Held for the whole method, so that filling the rows is not taken for edits and stored back.
    RefreshGuard refreshing(this);
    const CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY property =
        CursorDrawPropertyManager::GetInstance()->GetCursorDrawProperty();
    SetPropertyValue(QStringLiteral("Width"), FindEnumIndex(QStringLiteral("Width"), property.width));
    // The style is itself the index of its entry, so it needs no translation in either direction.
    SetPropertyValue(QStringLiteral("CrossStyle"), property.crossStyle);
    SetPropertyValue(QStringLiteral("CrossLength"), FindEnumIndex(QStringLiteral("CrossLength"), property.crossLength));
    SetPropertyValue(QStringLiteral("PickboxLength"),
                     FindEnumIndex(QStringLiteral("PickboxLength"), property.pickboxLength));
    SetPropertyValue(QStringLiteral("Color"), property.color);
}

void CursorUI::UpdateObserver(int code, void*)
{
    if (code == NotifyId::DrawPropertiesReloaded)
        UpdatePanelDeck();
}

void CursorUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    CursorDrawPropertyManager* manager = CursorDrawPropertyManager::GetInstance();
    // Starts from the complete stored style and replaces one member, since the manager takes the
    // style as a whole.
    CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY property = manager->GetCursorDrawProperty();
    if (key == QLatin1String("Width"))
        property.width = GetEnumValue(key, value.toInt());
    else if (key == QLatin1String("CrossStyle"))
        property.crossStyle = value.toInt();
    else if (key == QLatin1String("CrossLength"))
        property.crossLength = GetEnumValue(key, value.toInt());
    else if (key == QLatin1String("PickboxLength"))
        property.pickboxLength = GetEnumValue(key, value.toInt());
    else if (key == QLatin1String("Color"))
        property.color = value.value<QColor>();
    else
        return;
    manager->SetCursorDrawProperty(property);
    // The views do not read the manager by themselves here; this call gives them the stored style.
    GaugeDesk::SetMeasureCursor();
}

void CursorUI::on_pushButtonDefault_clicked()
{
    CursorDrawPropertyManager::GetInstance()->SetDefaultCursorDrawProperty();
    GaugeDesk::SetMeasureCursor();
    // The defaults went straight to the manager, so the rows still show the old style until this
    // refresh.
    UpdatePanelDeck();
}
