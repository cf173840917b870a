// The sub-properties of font and colour properties: created with their
// parent, set from it and setting it in turn, deleted with it.
#include "qtvariantproperty.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The values are positions in the parent's list in m_compoundSubs, so their order must match the
// add calls in createCompoundSubProperties: Family is 0, Kerning is 6.
enum FontPart
{
    Family,
    PointSize,
    Bold,
    Italic,
    Underline,
    Strikeout,
    Kerning
};
// Positions in the list again, in the order of the names that createCompoundSubProperties loops
// over.
enum ColorPart
{
    Red,
    Green,
    Blue,
    Alpha
};

// The families offered for `font`: the installed ones, and the font's own
// when it is not installed (so that showing a font never changes it).
QStringList FamiliesFor(const QFont& font)
{
    // Prepending moves the installed families up by one, so a family index is valid just for the
    // list it was taken from.
    QStringList families = QFontDatabase().families();
    if (!families.contains(font.family()))
        families.prepend(font.family());
    return families;
}

// The family becomes its index in `families`, which must come from FamiliesFor for the same font
// so that the index is never -1. A font sized in pixels reports a point size of -1, which is shown
// as it is.
QVariant FontPartValue(const QFont& font, int part, const QStringList& families)
{
    switch (part) {
    case Family:
        return families.indexOf(font.family());
    case PointSize:
        return font.pointSize();
    case Bold:
        return font.bold();
    case Italic:
        return font.italic();
    case Underline:
        return font.underline();
    case Strikeout:
        return font.strikeOut();
    default:
        return font.kerning();
    }
}

QVariant ColorPartValue(const QColor& color, int part)
{
    switch (part) {
    case Red:
        return color.red();
    case Green:
        return color.green();
    case Blue:
        return color.blue();
    default:
        return color.alpha();
    }
}

} // namespace

// Creates the subs through addProperty, so they are full properties of this manager. Their types
// are enumeration, Int and Bool, never font or colour, so the nesting ends after one level. The
// limits set here are attributes for the editors; setValue does not apply them.
void QtVariantPropertyManager::createCompoundSubProperties(QtVariantProperty* property)
{
    QList<QtProperty*>& subs = m_compoundSubs[property];
    auto add = [&](int type, const QString& name) {
        QtVariantProperty* sub = addProperty(type, name);
        m_compoundParent.insert(sub, property);
        subs << sub;
        property->addSubProperty(sub);
        return sub;
    };
    if (propertyType(property) == QMetaType::QFont) {
        add(enumTypeId(), tr("Family"));
        QtVariantProperty* size = add(QMetaType::Int, tr("Point Size"));
        size->setAttribute(QStringLiteral("minimum"), 1);
        add(QMetaType::Bool, tr("Bold"));
        add(QMetaType::Bool, tr("Italic"));
        add(QMetaType::Bool, tr("Underline"));
        add(QMetaType::Bool, tr("Strikeout"));
        add(QMetaType::Bool, tr("Kerning"));
    } else {
        for (const QString& name : {tr("Red"), tr("Green"), tr("Blue"), tr("Alpha")}) {
            QtVariantProperty* channel = add(QMetaType::Int, name);
            channel->setAttribute(QStringLiteral("minimum"), 0);
            channel->setAttribute(QStringLiteral("maximum"), 255);
        }
    }
    // The subs still hold the defaults of their own types; this gives them the parts of the
    // parent's value.
    updateCompoundSubProperties(property);
}

// Pushes the parent's value down into its subs. Returns at once for a property that is not a font
// or colour, so setValue can call it for whatever it has set.
void QtVariantPropertyManager::updateCompoundSubProperties(const QtProperty* property)
{
    const auto found = m_compoundSubs.constFind(property);
    if (found == m_compoundSubs.constEnd())
        return;
    const QList<QtProperty*> subs = found.value();
    const QVariant value = m_entries.value(property).value;
    const bool font = propertyType(property) == QMetaType::QFont;
    // Saved rather than cleared at the end: a handler of a sub's signal may set another font or
    // colour, and that inner run must not switch off the guard of the outer one.
    const bool wasUpdating = m_updatingCompound;
    m_updatingCompound = true;
    QStringList families;
    if (font) {
        families = FamiliesFor(value.value<QFont>());
        QtProperty* family = subs.value(Family, nullptr);
        // The names must be in place before the index is set, because setValue ignores an index
        // beyond enumNames. An unchanged list is not set again, which spares its signals.
        if (family && attributeValue(family, QStringLiteral("enumNames")).toStringList() != families)
            setAttribute(family, QStringLiteral("enumNames"), families);
    }
    for (int part = 0; part < subs.size(); ++part) {
        const QVariant shown = font ? FontPartValue(value.value<QFont>(), part, families)
                                    : ColorPartValue(value.value<QColor>(), part);
        // Skips the gaps left by deleted subs, and equal values too, since setValue emits its
        // signals even when nothing changed.
        if (subs[part] && m_entries.value(subs[part]).value != shown)
            setValue(subs[part], shown);
    }
    m_updatingCompound = wasUpdating;
}

// Carries one part up to the parent. If Green of (10, 20, 30) is set to 40, the parent is set to
// (10, 40, 30); updateCompoundSubProperties then finds the subs already equal, and the chain ends.
// While m_updatingCompound is set the parent is the source, so nothing is carried back.
void QtVariantPropertyManager::compoundSubPropertyChanged(const QtProperty* sub)
{
    QtProperty* parent = m_compoundParent.value(sub);
    if (!parent || m_updatingCompound)
        return;
    const int part = m_compoundSubs.value(parent).indexOf(const_cast<QtProperty*>(sub));
    const QVariant partValue = m_entries.value(sub).value;
    QVariant whole = m_entries.value(parent).value;
    if (propertyType(parent) == QMetaType::QFont) {
        QFont font = whole.value<QFont>();
        switch (part) {
        case Family: {
            const QString family =
                attributeValue(sub, QStringLiteral("enumNames")).toStringList().value(partValue.toInt());
            // An index outside the names yields an empty string, and the font keeps its family.
            if (!family.isEmpty())
                font.setFamily(family);
            break;
        }
        case PointSize:
            // QFont takes point sizes above zero only; for others the font keeps its size.
            if (partValue.toInt() > 0)
                font.setPointSize(partValue.toInt());
            break;
        case Bold:
            font.setBold(partValue.toBool());
            break;
        case Italic:
            font.setItalic(partValue.toBool());
            break;
        case Underline:
            font.setUnderline(partValue.toBool());
            break;
        case Strikeout:
            font.setStrikeOut(partValue.toBool());
            break;
        case Kerning:
            font.setKerning(partValue.toBool());
            break;
        default:
            return;
        }
        whole = font;
    } else {
        QColor color = whole.value<QColor>();
        // QColor channels run from 0 to 255, so 300 is taken as 255 and -5 as 0.
        const int channel = qBound(0, partValue.toInt(), 255);
        switch (part) {
        case Red:
            color.setRed(channel);
            break;
        case Green:
            color.setGreen(channel);
            break;
        case Blue:
            color.setBlue(channel);
            break;
        case Alpha:
            color.setAlpha(channel);
            break;
        default:
            return;
        }
        whole = color;
    }
    // An unchanged whole is not set again, so the parent sends no signals for it.
    if (whole != m_entries.value(parent).value)
        setValue(parent, whole);
}

void QtVariantPropertyManager::forgetCompound(QtProperty* property)
{
    // A sub deleted on its own leaves a gap, so that the others keep their part.
    if (QtProperty* parent = m_compoundParent.take(property)) {
        QList<QtProperty*>& subs = m_compoundSubs[parent];
        const int part = subs.indexOf(property);
        if (part >= 0)
            subs[part] = nullptr;
        return;
    }
    // The list is taken out and each link removed before the sub is deleted. If the delete leads
    // back here for the sub, it then finds no parent and does not touch the parent's list again.
    const QList<QtProperty*> subs = m_compoundSubs.take(property);
    for (QtProperty* sub : subs) {
        if (!sub)
            continue;
        m_compoundParent.remove(sub);
        delete sub;
    }
}
