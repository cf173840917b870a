/*
 * Edits the drawing style that ObjectTally keeps for counted objects. The constructor builds the
 * browser rows under string keys, UpdatePanelDeck copies the stored style into them, and
 * PropertyValueChanged writes one edited row back. A key therefore has to be spelled the same in
 * all three places. The pane keeps no style of its own and fetches it from ObjectTally whenever it
 * needs it.
 */
#include "AutoCountPropertyUI.h"

#include "ui_AutoCountPropertyUI.h"

#include "CommonKit.h"
#include "ObjectTally.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QStringList>

AutoCountPropertyUI::AutoCountPropertyUI(QWidget* parent)
    : PropertyPane(parent), ui(new Ui::AutoCountPropertyUI)
{
    ui->setupUi(this);
    paneType = PANE_AUTO_COUNT_PROPERTY;

    // One unnamed group holds the rows; the rows themselves are the
    // browser's top level.
    QtVariantProperty* group =
        propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), QString());
    AddProperty(QMetaType::QFont, tr("Font"), QStringLiteral("Font"), group);
    AddProperty(QMetaType::QColor, tr("Font Color"), QStringLiteral("FontColor"), group);
    AddProperty(QMetaType::QColor, tr("Target Color"), QStringLiteral("TargetColor"), group);
    // The row's value is an index into the names 1 to 5, not the width itself, so the initial 1
    // stands for a width of 2.
    AddEnumProperty(tr("Contour Width"), QStringLiteral("ContourWidth"), NumberNames(1, 5), group)
        ->setValue(1);
    AddEnumProperty(tr("Precision"), QStringLiteral("Precision"), NumberNames(0, 6), group);
    AddRowsOf(group);

    ui->verticalLayout->insertWidget(0, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(125));
}

AutoCountPropertyUI::~AutoCountPropertyUI()
{
    delete ui;
}

void AutoCountPropertyUI::UpdatePanelDeck()
{
    RefreshGuard refreshing(this);
    const TARGET_DRAW_PROPERTY property = ObjectTally::GetInstance()->GetTargetDrawProperty();
    SetPropertyValue(QStringLiteral("Font"), property.font);
    SetPropertyValue(QStringLiteral("FontColor"), property.fontColor);
    SetPropertyValue(QStringLiteral("TargetColor"), property.targetColor);
    // Index and width differ by one: a stored width of 3 selects index 2, and PropertyValueChanged
    // adds the one back. Precision needs no shift because its names start at 0.
    SetPropertyValue(QStringLiteral("ContourWidth"), property.contourWidth - 1);
    SetPropertyValue(QStringLiteral("Precision"), property.precision);
}

void AutoCountPropertyUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    ObjectTally* tally = ObjectTally::GetInstance();
    // The style is stored as a whole, so the edit starts from the current one; the fields not
    // edited keep their values.
    TARGET_DRAW_PROPERTY property = tally->GetTargetDrawProperty();
    if (key == QLatin1String("Font"))
        property.font = FontOf(value);
    else if (key == QLatin1String("FontColor"))
        property.fontColor = value.value<QColor>();
    else if (key == QLatin1String("TargetColor"))
        property.targetColor = value.value<QColor>();
    else if (key == QLatin1String("ContourWidth"))
        property.contourWidth = value.toInt() + 1;
    else if (key == QLatin1String("Precision"))
        property.precision = value.toInt();
    else
        return;
    // An unknown key has returned above and stores nothing.
    tally->SetTargetDrawProperty(property);
}

void AutoCountPropertyUI::on_pushButtonDefault_clicked()
{
    ObjectTally::GetInstance()->SetDefaultTargetDrawProperty();
    UpdatePanelDeck();
}
