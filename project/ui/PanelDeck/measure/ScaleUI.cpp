/*
 * Shows the scale-bar look held by CalibrationManager in two groups of property rows and writes
 * each edit back to it. A refresh goes through UpdatePanelDeck, whether it starts from a hub
 * notification, the signal of MeasureConfigManager or one of the pane's own handlers. An edit goes
 * through PropertyValueChanged, which replaces one field in a copy of the look and stores the
 * copy. Some rows depend on others: the type decides where the length comes from, and the
 * orientation decides how the alignments are named, so those edits end in a full refresh.
 */
#include "ScaleUI.h"

#include "ui_ScaleUI.h"

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "PanelDeckLog.h"
#include "SignalHub.h"

#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QLocale>

#include <cmath>

namespace {
// Both bounds are lengths that can be stored; LengthFromText moves whatever lies outside to the
// nearer one.
constexpr double kMinLength = 1.0;
constexpr double kMaxLength = 3000.0;
} // namespace

ScaleUI::ScaleUI(QWidget* parent) : PropertyPane(parent), ui(new Ui::ScaleUI)
{
    ui->setupUi(this);
    paneType = PANE_SCALE;
    InitScaleGroup();
    InitShapeGroup();
    ui->verticalLayout->insertWidget(1, propertyBrowser);
    SetFrameLayout(ui->verticalLayout, true);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(295));
    connect(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalUpdateScaleUI, this,
            &ScaleUI::slotUpdateUI);
}

// The base pane, which supplies GetProperty, is destroyed after this body, so the Length row can
// still be looked up by its key here.
ScaleUI::~ScaleUI()
{
    // The commit-on-Enter mark is kept by address: it must not outlive the row.
    qtPropertyBrowserSetCommitOnEnterStringProperty(GetProperty(QStringLiteral("Length")), false);
    delete ui;
}

void ScaleUI::InitScaleGroup()
{
    QtVariantProperty* group = propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Scale"));
    AddEnumProperty(tr("Type"), QStringLiteral("Type"), {tr("Auto"), tr("Manual")}, group);
    AddEnumProperty(tr("Align"), QStringLiteral("Align"), {tr("Left"), tr("Center"), tr("Right")}, group);
    AddEnumProperty(tr("Orientation"), QStringLiteral("Orientation"), {tr("Horizontal"), tr("Vertical")}, group);
    AddProperty(QMetaType::QString, tr("Name"), QStringLiteral("Name"), group);
    // A text row, so that LengthFromText and LengthText alone decide how a length is read and
    // shown.
    QtVariantProperty* length = AddProperty(QMetaType::QString, tr("Length"), QStringLiteral("Length"), group);
    qtPropertyBrowserSetCommitOnEnterStringProperty(length, true);
    AddProperty(QMetaType::QColor, tr("Color"), QStringLiteral("ScaleColor"), group);
    // Entry 1 is the second one and stands for width 2, as the stored width is the index plus 1.
    // It holds until UpdatePanelDeck writes the stored width.
    AddEnumProperty(tr("Width"), QStringLiteral("ScaleWidth"), LineWidthNames(), group)->setValue(1);
    AddEnumProperty(tr("Precision"), QStringLiteral("Precision"), NumberNames(0, 6), group);
    propertyBrowser->addProperty(group);
}

void ScaleUI::InitShapeGroup()
{
    QtVariantProperty* group = propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Shape"));
    AddProperty(QMetaType::QColor, tr("Text Color"), QStringLiteral("TextColor"), group);
    AddProperty(QMetaType::QFont, tr("Text Font"), QStringLiteral("TextFont"), group);
    AddProperty(QMetaType::QColor, tr("Border Color"), QStringLiteral("BorderColor"), group);
    AddEnumProperty(tr("Border Width"), QStringLiteral("BorderWidth"), NumberNames(1, 5), group)->setValue(1);
    AddProperty(QMetaType::Bool, tr("No Background"), QStringLiteral("NoBackground"), group);
    AddProperty(QMetaType::QColor, tr("Background Color"), QStringLiteral("BackgroundColor"), group);
    propertyBrowser->addProperty(group);
}

// Turns any text into a length that can be stored: " 12.5 " gives 12.5, "5000" gives 3000, and
// "-4", "abc" and an empty text give 1.
double ScaleUI::LengthFromText(const QString& text)
{
    bool ok = false;
    double length = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(length)) // not a number reads as 0
        length = 0.0;
    return qBound(kMinLength, length, kMaxLength);
}

QString ScaleUI::LengthText(double length)
{
    // The shortest form that still reads back as the same double: 12.5 shows as "12.5", without
    // trailing zeros.
    return QString::number(length, 'g', QLocale::FloatingPointShortest);
}

void ScaleUI::SetAlignEnumNames(int orientation, int align)
{
    // Both lists keep the same order, so an alignment keeps its index when the orientation
    // changes: 2 reads "Right" on a horizontal bar and "Bottom" on a vertical one.
    const QStringList names = orientation == 0 ? QStringList{tr("Left"), tr("Center"), tr("Right")}
                                               : QStringList{tr("Top"), tr("Center"), tr("Bottom")};
    GetProperty(QStringLiteral("Align"))->setAttribute(QStringLiteral("enumNames"), names);
    // Has to follow the new names: Qt's enum manager puts a row back to entry 0 when its names
    // change.
    SetPropertyValue(QStringLiteral("Align"), align);
}

void ScaleUI::UpdatePanelDeck()
{
    RefreshGuard refreshing(this);
    const SCALE_DRAW_PROPERTY property = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    SetPropertyValue(QStringLiteral("Type"), property.Type);
    // Type 0 is the automatic bar, whose length is not the user's to enter, so its row is greyed
    // out.
    GetProperty(QStringLiteral("Length"))->setEnabled(property.Type != 0);
    SetPropertyValue(QStringLiteral("Orientation"), property.Orientation);
    SetAlignEnumNames(property.Orientation, property.TextAlign);
    SetPropertyValue(QStringLiteral("Name"), property.Name);
    SetPropertyValue(QStringLiteral("ScaleColor"), property.ScaleColor);
    // Widths are stored from 1 and entries count from 0: width 3 selects index 2.
    SetPropertyValue(QStringLiteral("ScaleWidth"), property.ScaleWidth - 1);
    SetPropertyValue(QStringLiteral("TextColor"), property.TextColor);
    SetPropertyValue(QStringLiteral("TextFont"), property.TextFont);
    SetPropertyValue(QStringLiteral("BorderColor"), property.BorderColor);
    SetPropertyValue(QStringLiteral("BorderWidth"), property.BorderWidth - 1);
    SetPropertyValue(QStringLiteral("BackgroundColor"), property.BackgroundColor);
    SetPropertyValue(QStringLiteral("NoBackground"), property.NoBackground);

    // The automatic bar shows the length the current view has chosen;
    // without a view the stored length stays.
    double length = property.Length;
    if (property.Type == 0) {
        if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
            length = desk->GetAutoScaleLength();
    }
    SetPropertyValue(QStringLiteral("Length"), LengthText(length));
    // The number of decimals is no field of SCALE_DRAW_PROPERTY, so it is read from the manager by
    // its own call, just as PropertyValueChanged writes it by its own call.
    SetPropertyValue(QStringLiteral("Precision"), CalibrationManager::GetInstance()->GetPrecision());

    const bool visible = MeasureConfigManager::GetInstance()->IsScaleVisible();
    ui->checkBoxShowScale->setChecked(visible);
    propertyBrowser->setVisible(visible);
    ui->pushButtonApplyAll->setVisible(visible);
    ui->pushButtonDefault->setVisible(visible);
}

void ScaleUI::UpdateObserver(int code, void*)
{
    if (code == NotifyId::CurrentCalibrationChanged || code == NotifyId::DrawPropertiesReloaded)
        UpdatePanelDeck();
}

void ScaleUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

void ScaleUI::PropertyValueChanged(const QString& key, const QVariant& value)
{
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    qCDebug(lcPanelDeck, "ScaleUI::valueChanged %s", qUtf8Printable(key));
    if (key == QLatin1String("Precision")) {
        // The decimals only: the bar's look is not written.
        calibrations->SetPrecision(value.toInt());
        GaugeDesk::UpdateAllGraphicsViews();
        return;
    }
    // Fetched anew for each edit, so that the fields of the other rows are stored back as the
    // manager has them now.
    SCALE_DRAW_PROPERTY property = calibrations->GetScaleDrawProperty();
    if (key == QLatin1String("Type"))
        property.Type = value.toInt();
    else if (key == QLatin1String("Align"))
        property.TextAlign = value.toInt();
    else if (key == QLatin1String("Orientation"))
        property.Orientation = value.toInt();
    else if (key == QLatin1String("Name"))
        property.Name = value.toString();
    else if (key == QLatin1String("Length"))
        property.Length = LengthFromText(value.toString());
    else if (key == QLatin1String("ScaleColor"))
        property.ScaleColor = value.value<QColor>();
    else if (key == QLatin1String("ScaleWidth"))
        property.ScaleWidth = value.toInt() + 1;
    else if (key == QLatin1String("TextColor"))
        property.TextColor = value.value<QColor>();
    else if (key == QLatin1String("TextFont"))
        property.TextFont = FontOf(value);
    else if (key == QLatin1String("BorderColor"))
        property.BorderColor = value.value<QColor>();
    else if (key == QLatin1String("BorderWidth"))
        property.BorderWidth = value.toInt() + 1;
    else if (key == QLatin1String("NoBackground"))
        property.NoBackground = value.toBool();
    else if (key == QLatin1String("BackgroundColor"))
        property.BackgroundColor = value.value<QColor>();
    else
        return;
    calibrations->EditScaleDrawProperty(property);
    GaugeDesk::UpdateAllGraphicsViews();
    // These edits change more than the row they were made in. A length of "5000" is stored as 3000
    // and must be shown so, an orientation renames the Align entries, and a type enables or
    // disables Length and changes where its number comes from.
    if (key == QLatin1String("Length") || key == QLatin1String("Orientation") || key == QLatin1String("Type")) {
        UpdatePanelDeck();
        qCDebug(lcPanelDeck, "ScaleUI::valueChanged--");
    }
}

void ScaleUI::on_checkBoxShowScale_clicked(bool checked)
{
    GaugeDesk::ShowMeasureScale(checked);
    GaugeDesk::UpdateAllGraphicsViews();
    UpdatePanelDeck();
}

void ScaleUI::on_pushButtonApplyAll_clicked()
{
    // Takes no values from the rows: each edit has already been stored, so the manager works from
    // its own copy.
    CalibrationManager::GetInstance()->ApplyToAllScaleDrawProperty();
}

void ScaleUI::on_pushButtonDefault_clicked()
{
    CalibrationManager::GetInstance()->SetDefaultScaleDrawProperty();
    GaugeDesk::UpdateAllScalePosition();
    // Comes last, so that the rows, including an automatic length asked from the desk, show the
    // state after the reset and the repositioning.
    UpdatePanelDeck();
}
