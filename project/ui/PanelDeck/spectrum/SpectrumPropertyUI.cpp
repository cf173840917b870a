/*
 * Builds a property browser whose rows are tied to setting names through two maps, one for each
 * direction. A refresh looks rows up by name and writes the facade's values into them; an edit
 * comes back through the manager's valueChanged signal, is mapped to its name, passed to the
 * matching setter and followed by a full refresh. The signal is disconnected while a refresh
 * writes, since a changed row would otherwise be taken for an edit. Enumeration rows hold list
 * indexes, so line widths and peak sizes are translated both ways.
 */
#include "SpectrumPropertyUI.h"

#include "ui_SpectrumPropertyUI.h"

#include "ClearSubProperties.h"
#include "CommonKit.h"
#include "PanelDeckLog.h"
#include "SpectrumUIManager.h"

#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QColor>
#include <QFont>

namespace {


const QString kBlankSpace = QStringLiteral("BlankSpace");
const QString kLineColor = QStringLiteral("SpeLineColor");
const QString kBackgroundColor = QStringLiteral("BackgroundColor");
const QString kLineStyle = QStringLiteral("SpeLineStyle");
const QString kLineWidth = QStringLiteral("SpeLineWidth");
const QString kPeakSize = QStringLiteral("PeakSize");
const QString kPeakColor = QStringLiteral("PeakColor");
const QString kTextFont = QStringLiteral("TextFont");

} // namespace

const QStringList& SpectrumPropertyUI::LineWidthList()
{
    static const QStringList list{"1", "2", "3", "4", "5", "10", "15"};
    return list;
}

const QStringList& SpectrumPropertyUI::PeakSizeList()
{
    static const QStringList list{"5", "6", "7", "8", "9", "10"};
    return list;
}

// Works for whole numbers held as doubles: 10.0 is written as "10" and found at index 5 of the
// width list. A width of 2.5 gives -1, which the enumeration manager ignores, so the row keeps the
// entry it had.
int SpectrumPropertyUI::IndexOf(const QStringList& list, double value)
{
    return list.indexOf(QString::number(value, 'g', 6));
}

SpectrumPropertyUI::SpectrumPropertyUI(QWidget* parent) : DockShell(parent), ui(new Ui::SpectrumPropertyUI)
{
    ui->setupUi(this);
    paneType = PANE_SPECTRUM_PROPERTY;
    SetFrameLayout(ui->verticalLayoutUI, true);
    BuildBrowser();
    // The browser has to exist before it can enter the layout; index 0 puts it above the widgets
    // that come from the form.
    ui->verticalLayoutUI->insertWidget(0, propertyBrowser);
    propertyBrowser->setFixedHeight(CommonKit::GetActualSize(255));
}

SpectrumPropertyUI::~SpectrumPropertyUI()
{
    // The mark is kept by address: a later property at the same address
    // must not inherit it.
    qtPropertyBrowserSetCommitOnEnterStringProperty(idToProperty.value(kBlankSpace), false);
    delete ui;
}

// A row without an id is in neither map, so changes to it are ignored and refreshes pass it by;
// the group headings are added this way. Sub-properties are cleared before the row is attached to
// its parent.
QtProperty* SpectrumPropertyUI::AddProperty(int type, const QString& name, const QString& id, QtProperty* parent,
                                            bool clearSubs)
{
    QtVariantProperty* property = propertyManager->addProperty(type, name);
    if (clearSubs)
        ClearSubProperties(property);
    if (!id.isEmpty()) {
        propertyToId.insert(property, id);
        idToProperty.insert(id, property);
    }
    if (parent)
        parent->addSubProperty(property);
    return property;
}

void SpectrumPropertyUI::BuildBrowser()
{
    propertyBrowser = new QtTreePropertyBrowser(this);
    editorFactory = new QtVariantEditorFactory(this);
    propertyManager = new QtVariantPropertyManager(this);
    // Without a factory for this manager the browser would show the values but open no editors.
    propertyBrowser->addFactory(propertyManager, editorFactory);
    const int group = QtVariantPropertyManager::groupTypeId();
    const int enumeration = QtVariantPropertyManager::enumTypeId();

    QtProperty* global = AddProperty(group, tr("Global"), QString(), nullptr, false);
    QtProperty* blank = AddProperty(QMetaType::QString, tr("The Proportion of Blank Space above the Spectral Line"),
                                    kBlankSpace, global, false);
    // The ratio is read when the text is finished (Enter): a refresh after
    // every keystroke would rewrite the text under the user's cursor.
    qtPropertyBrowserSetCommitOnEnterStringProperty(blank, true);
    propertyBrowser->addProperty(global);

    QtProperty* line = AddProperty(group, tr("Spectral Line Property"), QString(), nullptr, false);
    AddProperty(QMetaType::QColor, tr("Spectral Line Color"), kLineColor, line, true);
    AddProperty(QMetaType::QColor, tr("Background Color"), kBackgroundColor, line, true);
    QtProperty* style = AddProperty(enumeration, tr("Line Style"), kLineStyle, line, false);
    // The names go in before the value, because the manager refuses an index outside the current
    // list.
    propertyManager->setAttribute(style, QStringLiteral("enumNames"), SpectrumUIManager::GetInstance()->GetLineStyleStringlist());
    propertyManager->setValue(style, 0);
    QtProperty* width = AddProperty(enumeration, tr("Line Width"), kLineWidth, line, false);
    propertyManager->setAttribute(width, QStringLiteral("enumNames"), LineWidthList());
    propertyBrowser->addProperty(line);

    QtProperty* peak = AddProperty(group, tr("Peak Property"), QString(), nullptr, false);
    QtProperty* size = AddProperty(enumeration, tr("Peak Size"), kPeakSize, peak, true);
    propertyManager->setAttribute(size, QStringLiteral("enumNames"), PeakSizeList());
    // Index 2 is the entry 7, a starting value until the first refresh.
    propertyManager->setValue(size, 2);
    AddProperty(QMetaType::QColor, tr("Peak Color"), kPeakColor, peak, true);
    propertyBrowser->addProperty(peak);

    QtProperty* focus = AddProperty(group, tr("Spectral Focusing"), QString(), nullptr, false);
    AddProperty(QMetaType::QFont, tr("Text Font"), kTextFont, focus, true);
    propertyBrowser->addProperty(focus);

    propertyBrowser->adjustSize();
    propertyBrowser->setGeometry(0, 0, 256, 700);
    // Connected last, so that the starting values set above are not written to the settings.
    Connect();
}

void SpectrumPropertyUI::Connect()
{
    connect(propertyManager, &QtVariantPropertyManager::valueChanged, this, &SpectrumPropertyUI::valueChanged);
}

void SpectrumPropertyUI::UpdatePanelDeck()
{
    // Only the pane's own connection is cut, not the manager's signals as a whole: the browser
    // needs those to redraw the rows.
    disconnect(propertyManager, &QtVariantPropertyManager::valueChanged, this, &SpectrumPropertyUI::valueChanged);
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    auto set = [this](const QString& id, const QVariant& value) {
        if (QtProperty* property = idToProperty.value(id))
            propertyManager->setValue(property, value);
    };
    set(kBlankSpace, spectrum->GetBlankRatio());
    set(kLineColor, spectrum->GetLineColor());
    set(kBackgroundColor, spectrum->GetBackgroundColor());
    set(kLineStyle, spectrum->GetLineStyle());
    set(kLineWidth, IndexOf(LineWidthList(), spectrum->GetLineWidth()));
    set(kPeakColor, spectrum->GetPeakColor());
    set(kPeakSize, IndexOf(PeakSizeList(), spectrum->GetPeakSize()));
    set(kTextFont, spectrum->GetSpectralFocusFont());
    // A refresh must leave exactly one connection behind; connecting again without the disconnect
    // above would handle each edit twice.
    Connect();
}

void SpectrumPropertyUI::slotUpdateUI() {}

void SpectrumPropertyUI::valueChanged(QtProperty* property, const QVariant& value)
{
    qCDebug(lcPanelDeck) << "valueChanged" << property->propertyName();
    const auto found = propertyToId.constFind(property);
    if (found == propertyToId.constEnd())
        return;
    const QString& id = found.value();
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    if (id == kBlankSpace) {
        spectrum->SetBlankRatio(value.toDouble()); // text that is no number reads as 0
    } else if (id == kLineColor) {
        spectrum->SetLineColor(value.value<QColor>());
    } else if (id == kBackgroundColor) {
        spectrum->SetBackgroundColor(value.value<QColor>());
    } else if (id == kLineStyle) {
        spectrum->SetLineStyle(value.toInt());
    } else if (id == kLineWidth) {
        // The widths are unevenly spaced and must be read from the list: index 5 gives 10, index 6
        // gives 15.
        const int index = value.toInt();
        if (index >= 0 && index < LineWidthList().size())
            spectrum->SetLineWidth(LineWidthList().at(index).toDouble());
    } else if (id == kPeakColor) {
        spectrum->SetPeakColor(value.value<QColor>());
    } else if (id == kPeakSize) {
        // Peak sizes run from 5 in steps of 1, so index 2 gives 7; the offset must change together
        // with the first entry of PeakSizeList.
        const int index = value.toInt();
        if (index >= 0 && index < PeakSizeList().size())
            spectrum->SetPeakSize(index + 5);
    } else if (id == kTextFont) {
        spectrum->SetSpectralFocusFont(value.canConvert<QFont>() ? value.value<QFont>() : QFont());
    }
    // All rows are read back, so the browser shows what the facade holds rather than what was
    // typed.
    UpdatePanelDeck();
}

void SpectrumPropertyUI::on_pushButtonDefault_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetPropertyDefault();
    UpdatePanelDeck();
}
