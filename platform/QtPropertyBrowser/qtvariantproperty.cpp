/*
 * Stores typed values and attributes for properties and announces their changes. QtVariantProperty
 * holds no data: its methods pass themselves to the manager, which keeps one Entry per property in
 * m_entries. addProperty hands the type to initializeProperty through m_creatingType, and that
 * creates the entry. setValue converts and stores, emits the signals, then keeps fonts and colours
 * in step with their sub-properties. Lookups of an unknown property yield a default Entry: type 0
 * and an invalid value.
 */
#include "qtvariantproperty.h"

#include <QColor>
#include <QFont>
#include <QStringList>

namespace {
// Marker types whose meta-type ids name the two kinds without a value type.
struct QtGroupPropertyType
{
};
struct QtEnumPropertyType
{
};
} // namespace

// The ids are given out at run time when first asked for. They can therefore not be case labels,
// which is why the two kinds are tested with if, and they should not be stored beyond the running
// program.
Q_DECLARE_METATYPE(QtGroupPropertyType)
Q_DECLARE_METATYPE(QtEnumPropertyType)

// ---- QtVariantProperty ---------------------------------------------------------

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager* manager)
    : QtProperty(manager), m_variantManager(manager)
{
}

QtVariantProperty::~QtVariantProperty() = default;

QVariant QtVariantProperty::value() const
{
    return m_variantManager->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString& attribute) const
{
    return m_variantManager->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
    return m_variantManager->valueType(this);
}

int QtVariantProperty::propertyType() const
{
    return m_variantManager->propertyType(this);
}

void QtVariantProperty::setValue(const QVariant& value)
{
    m_variantManager->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString& attribute, const QVariant& value)
{
    m_variantManager->setAttribute(this, attribute, value);
}

// ---- QtVariantPropertyManager -------------------------------------------------

QtVariantPropertyManager::QtVariantPropertyManager(QObject* parent) : QtAbstractPropertyManager(parent) {}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
    // The override of uninitializeProperty can be reached only until this destructor ends; the
    // base destructor would no longer call it.
    clear(); // while the entries still exist
}

int QtVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<QtEnumPropertyType>();
}

int QtVariantPropertyManager::groupTypeId()
{
    return qMetaTypeId<QtGroupPropertyType>();
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    // The comparison turns away 0 and negative ids before the registry is asked.
    return propertyType == enumTypeId() || propertyType == groupTypeId() ||
           (propertyType > QMetaType::UnknownType && QMetaType::isRegistered(propertyType));
}

// Returns null for an unsupported type, with nothing created. The cast relies on createProperty,
// so an override of that must also return a QtVariantProperty.
QtVariantProperty* QtVariantPropertyManager::addProperty(int propertyType, const QString& name)
{
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;
    m_creatingType = propertyType;
    QtProperty* property = QtAbstractPropertyManager::addProperty(name);
    // Reset before the subs are made, as each of them comes through this method again with a type
    // of its own.
    m_creatingType = 0;
    auto* variant = static_cast<QtVariantProperty*>(property);
    if (propertyType == QMetaType::QFont || propertyType == QMetaType::QColor)
        createCompoundSubProperties(variant);
    return variant;
}

QtProperty* QtVariantPropertyManager::createProperty()
{
    return new QtVariantProperty(this);
}

// An enumeration starts without names at index -1, meaning no entry. A group keeps an invalid
// value. Other types start with their default value, such as 0 for Int or false for Bool.
void QtVariantPropertyManager::initializeProperty(QtProperty* property)
{
    Entry entry;
    entry.type = m_creatingType;
    if (entry.type == enumTypeId()) {
        entry.value = -1;
        entry.attributes.insert(QStringLiteral("enumNames"), QStringList());
    } else if (entry.type != groupTypeId()) {
        entry.value = QVariant(entry.type, nullptr);
    }
    m_entries.insert(property, entry);
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty* property)
{
    forgetCompound(property);
    m_entries.remove(property);
}

QtVariantProperty* QtVariantPropertyManager::variantProperty(const QtProperty* property) const
{
    // An entry in m_entries shows that this manager created the property, which makes the downcast
    // valid. Null and properties of other managers give null.
    return m_entries.contains(property) ? static_cast<QtVariantProperty*>(const_cast<QtProperty*>(property))
                                        : nullptr;
}

QVariant QtVariantPropertyManager::value(const QtProperty* property) const
{
    return m_entries.value(property).value;
}

int QtVariantPropertyManager::valueType(const QtProperty* property) const
{
    // An enumeration's value is the index into its enumNames, hence Int; a group has no value,
    // hence 0.
    const int type = propertyType(property);
    if (type == enumTypeId())
        return QMetaType::Int;
    return type == groupTypeId() ? 0 : type;
}

int QtVariantPropertyManager::propertyType(const QtProperty* property) const
{
    return m_entries.value(property).type;
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty* property, const QString& attribute) const
{
    return m_entries.value(property).attributes.value(attribute);
}

// Ignores unknown properties, groups and values that cannot be converted: for an Int property "12"
// is stored as 12, while "abc" leaves the old value and emits nothing.
void QtVariantPropertyManager::setValue(QtProperty* property, const QVariant& value)
{
    auto it = m_entries.find(property);
    if (it == m_entries.end() || it->type == groupTypeId())
        return;
    QVariant converted = value;
    const int target = valueType(property);
    if (converted.userType() != target && !converted.convert(target))
        return;
    if (it->type == enumTypeId()) {
        // An index outside the entries (-1 for "none of them") is ignored:
        // the property keeps its entry and reports nothing.
        const int count = it->attributes.value(QStringLiteral("enumNames")).toStringList().size();
        if (converted.toInt() < 0 || converted.toInt() >= count)
            return;
    }
    // Stored before the signals, so handlers that read the property see the new value.
    it->value = converted;
    emit propertyChanged(property);
    emit valueChanged(property, converted);
    // At most one of these two does any work, since a sub is never a font or colour itself. Both
    // run after the signals: a handler of valueChanged for a sub still sees the parent's old
    // value, and one for a parent the old subs.
    updateCompoundSubProperties(property);
    compoundSubPropertyChanged(property);
}

// Stores the attribute under any name without checking it. A change of enumNames can also move the
// value, because the index must fit the new list.
void QtVariantPropertyManager::setAttribute(QtProperty* property, const QString& attribute,
                                            const QVariant& value)
{
    auto it = m_entries.find(property);
    if (it == m_entries.end())
        return;
    it->attributes.insert(attribute, value);
    if (it->type == enumTypeId() && attribute == QLatin1String("enumNames")) {
        const int count = value.toStringList().size();
        const int current = it->value.toInt();
        // With index 4 and three new names the value becomes 0; with an empty list it becomes -1.
        // An enumeration at -1 moves to 0 once it gets names. An index that still fits is kept,
        // even if another name now stands there.
        if (current < 0 || current >= count) {
            it->value = count > 0 ? 0 : -1;
            emit valueChanged(property, it->value);
        }
    }
    emit attributeChanged(property, attribute, value);
    emit propertyChanged(property);
}

bool QtVariantPropertyManager::hasValue(const QtProperty* property) const
{
    // Goes by the type alone, so an enumeration at -1 still counts as having a value.
    return propertyType(property) != groupTypeId();
}

QString QtVariantPropertyManager::valueText(const QtProperty* property) const
{
    const Entry entry = m_entries.value(property);
    if (entry.type == groupTypeId())
        return QString();
    // Index -1 lies outside the list and gives an empty text.
    if (entry.type == enumTypeId())
        return entry.attributes.value(QStringLiteral("enumNames")).toStringList().value(entry.value.toInt());
    switch (entry.type) {
    case QMetaType::Bool:
        return entry.value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QColor: {
        const QColor c = entry.value.value<QColor>();
        // Opaque red reads "[255, 0, 0] (255)".
        return QStringLiteral("[%1, %2, %3] (%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    }
    case QMetaType::QFont: {
        const QFont f = entry.value.value<QFont>();
        return QStringLiteral("[%1, %2]").arg(f.family()).arg(f.pointSize());
    }
    case QMetaType::Double: {
        // 3.14159 reads "3.14" without the attribute and "3.142" with decimals set to 3.
        const QVariant decimals = entry.attributes.value(QStringLiteral("decimals"));
        return QString::number(entry.value.toDouble(), 'f', decimals.isValid() ? decimals.toInt() : 2);
    }
    default:
        return entry.value.toString();
    }
}
