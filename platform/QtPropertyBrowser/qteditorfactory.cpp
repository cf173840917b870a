/*
 * Builds an input widget for a property, wires its edits to the property's manager and copies the
 * manager's value back into the widget. For variant properties createEditor picks the widget by
 * the property's type and fills it through updateEditor, which recognises the widget by its class
 * and blocks its signals meanwhile, so that showing a value does not count as an edit. Command
 * buttons differ: a press changes no value but is announced by the factory itself. The set of
 * commit-on-enter marks is shared by all variant factories and read at each text edit.
 */
#include "qteditorfactory.h"

#include "qtcompoundeditor_p.h"
#include "qtvariantproperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>

#include <climits>

namespace {

// The pointers serve only as keys. The local static is built at first use, so marking does not
// depend on the order in which other statics are set up.
QSet<const QtProperty*>& CommitOnEnterProperties()
{
    static QSet<const QtProperty*> marked;
    return marked;
}

// Null when the property belongs to another kind of manager; createEditor then returns null and
// updateEditor does nothing.
QtVariantPropertyManager* VariantManager(QtProperty* property)
{
    return qobject_cast<QtVariantPropertyManager*>(property->propertyManager());
}

// A 64-bit limit as a double; an absent attribute gives `fallback`.
double Limit(const QVariant& value, double fallback)
{
    return value.isValid() ? value.toDouble() : fallback;
}

// Clamps instead of truncating: a limit of 4294967295 becomes 2147483647, where a plain cast to
// int would give -1.
int IntLimit(const QVariant& value, int fallback)
{
    if (!value.isValid())
        return fallback;
    const qlonglong v = value.toLongLong();
    return int(qBound<qlonglong>(INT_MIN, v, INT_MAX));
}

} // namespace

void qtPropertyBrowserSetCommitOnEnterStringProperty(QtProperty* property, bool on)
{
    if (on)
        CommitOnEnterProperties().insert(property);
    else
        CommitOnEnterProperties().remove(property);
}

bool qtPropertyBrowserIsCommitOnEnterStringProperty(const QtProperty* property)
{
    return CommitOnEnterProperties().contains(property);
}

void qtPropertyBrowserClearCommitOnEnterStringProperties()
{
    CommitOnEnterProperties().clear();
}

QWidget* QtVariantEditorFactory::createEditor(QtProperty* property, QWidget* parent)
{
    QtVariantPropertyManager* manager = VariantManager(property);
    if (!manager)
        return nullptr;
    const int type = manager->propertyType(property);
    QWidget* editor = nullptr;
    if (type == QtVariantPropertyManager::enumTypeId()) {
        auto* box = new QComboBox(parent);
        // The manager is the context object, so the connection ends when either the box or the
        // manager is destroyed. The value of an enumeration is the index into its names.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), manager,
                [manager, property](int index) { manager->setValue(property, index); });
        editor = box;
    } else if (type == QMetaType::Bool) {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::toggled, manager,
                [manager, property](bool on) { manager->setValue(property, on); });
        editor = box;
    } else if (type == QMetaType::Int) {
        auto* box = new QSpinBox(parent);
        // With tracking on, typing 125 would set 1, 12 and 125 in turn. Now a typed value is sent
        // on Enter or when the box loses focus.
        box->setKeyboardTracking(false);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), manager,
                [manager, property](int value) { manager->setValue(property, value); });
        editor = box;
    } else if (type == QMetaType::Double) {
        auto* box = new QDoubleSpinBox(parent);
        box->setKeyboardTracking(false);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), manager,
                [manager, property](double value) { manager->setValue(property, value); });
        editor = box;
    } else if (type == QMetaType::QString) {
        auto* line = new QLineEdit(parent);
        // The mark is looked up at each edit, so changing it also affects an editor that is
        // already open. Whatever the mark, only one of the two handlers writes.
        connect(line, &QLineEdit::textEdited, manager, [manager, property](const QString& text) {
            if (!qtPropertyBrowserIsCommitOnEnterStringProperty(property))
                manager->setValue(property, text);
        });
        connect(line, &QLineEdit::returnPressed, manager, [manager, property, line] {
            if (qtPropertyBrowserIsCommitOnEnterStringProperty(property))
                manager->setValue(property, line->text());
        });
        editor = line;
    } else if (type == QMetaType::QFont || type == QMetaType::QColor) {
        editor = new QtCompoundValueEditor(manager, property, parent);
    }
    // The connections already exist here, but updateEditor blocks the widget's signals, so the
    // first fill sets nothing in the manager.
    if (editor)
        updateEditor(editor, property);
    return editor;
}

void QtVariantEditorFactory::updateEditor(QWidget* editor, QtProperty* property)
{
    QtVariantPropertyManager* manager = VariantManager(property);
    if (!manager || !editor)
        return;
    // Rebuilding a list, narrowing a range or setting a value can emit a change signal. Unblocked,
    // clearing the combo box would write index -1 to the property.
    const QSignalBlocker blocker(editor);
    const QVariant value = manager->value(property);
    auto attribute = [&](const char* name) { return manager->attributeValue(property, name); };
    editor->setEnabled(property->isEnabled());
    editor->setToolTip(property->toolTip());
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QStringList names = attribute("enumNames").toStringList();
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        // Clearing resets the current index, so the list is rebuilt only when the names differ,
        // and the index is set afterwards in either case.
        if (shown != names) {
            box->clear();
            box->addItems(names);
        }
        box->setCurrentIndex(value.toInt());
    } else if (auto* check = qobject_cast<QCheckBox*>(editor)) {
        check->setChecked(value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // The range comes before the value because a spin box clamps: with its default maximum of
        // 99, a value of 500 would show as 99.
        spin->setRange(IntLimit(attribute("minimum"), INT_MIN), IntLimit(attribute("maximum"), INT_MAX));
        spin->setSingleStep(qMax(1, IntLimit(attribute("singleStep"), 1)));
        spin->setValue(value.toInt());
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
        const QVariant decimals = attribute("decimals");
        // Decimals come first, since the spin box rounds its range and value to them: at 2
        // decimals a minimum of 0.001 becomes 0.
        real->setDecimals(decimals.isValid() ? decimals.toInt() : 2);
        real->setRange(Limit(attribute("minimum"), -1e300), Limit(attribute("maximum"), 1e300));
        const double step = Limit(attribute("singleStep"), 1.0);
        // A zero or negative step falls back to 1, so the up arrow still raises the value.
        real->setSingleStep(step > 0 ? step : 1.0);
        real->setValue(value.toDouble());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Setting the text moves the cursor to the end, so a text that already matches, as after
        // the user's own typing, is left alone.
        if (line->text() != value.toString())
            line->setText(value.toString());
    } else if (auto* compound = dynamic_cast<QtCompoundValueEditor*>(editor)) {
        // Found by dynamic_cast because the class has no Q_OBJECT macro, which qobject_cast needs.
        compound->showValue();
    }
}

namespace {
// The property's text, kept on each command button for setText("").
const char* const kCommandValueText = "qt_commandValueText";
} // namespace

// Ignores a property this manager does not hold. Both signals go out even when the text is the
// same as before, and the text is stored first, so that slots read the new one.
void CommandPropertyManager::setValue(QtProperty* property, const QString& text)
{
    auto it = m_values.find(property);
    if (it == m_values.end())
        return;
    *it = text;
    emit propertyChanged(property);
    emit valueChanged(property, text);
}

QWidget* CommandProperty::createEditor(QtProperty* property, QWidget* parent)
{
    auto* manager = qobject_cast<CommandPropertyManager*>(property->propertyManager());
    if (!manager)
        return nullptr;
    auto* button = new QPushButton(parent);
    m_buttons.removeAll(QPointer<QPushButton>()); // those the browser has deleted
    m_buttons << button;
    // The text is read at the moment of the press, so a later setValue counts. It is the
    // property's own text even when the caption is the factory's.
    connect(button, &QPushButton::clicked, this,
            [this, manager, property] { emit valueChanged(property, manager->value(property)); });
    updateEditor(button, property);
    return button;
}

void CommandProperty::updateEditor(QWidget* editor, QtProperty* property)
{
    auto* manager = qobject_cast<CommandPropertyManager*>(property->propertyManager());
    auto* button = qobject_cast<QPushButton*>(editor);
    if (!manager || !button)
        return;
    // Stored even while the factory's text covers it, so that setText can restore the caption
    // without knowing the property.
    button->setProperty(kCommandValueText, manager->value(property));
    button->setText(m_text.isEmpty() ? manager->value(property) : m_text);
    button->setEnabled(property->isEnabled());
    button->setToolTip(property->toolTip());
}

void CommandProperty::setText(const QString& text)
{
    m_text = text;
    // The living buttons show the text, or their property's text again when
    // it is empty.
    for (QPushButton* button : qAsConst(m_buttons))
        if (button)
            button->setText(text.isEmpty() ? button->property(kCommandValueText).toString() : text);
}
