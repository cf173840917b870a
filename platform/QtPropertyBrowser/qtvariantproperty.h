#pragma once
// Properties of any QVariant type, with group and enumeration kinds.
// A font property gets the sub-properties Family (enumeration of the font
// families), Point Size, Bold, Italic, Underline, Strikeout and Kerning; a
// colour property Red, Green, Blue and Alpha (0 to 255). They belong to the
// same manager and follow the value both ways: setting the font or colour
// sets them, setting one of them sets the font or colour. A caller may
// remove them from their parent to show the value as one row; they are
// deleted with their parent.

#include "qtpropertybrowser.h"

#include <QMap>
#include <QVariant>

class QtVariantPropertyManager;

class QTPROPERTYBROWSER_EXPORT QtVariantProperty : public QtProperty
{
public:
    ~QtVariantProperty() override;
    QVariant value() const;
    QVariant attributeValue(const QString& attribute) const;
    int valueType() const;
    int propertyType() const;
    void setValue(const QVariant& value);
    void setAttribute(const QString& attribute, const QVariant& value);

protected:
    explicit QtVariantProperty(QtVariantPropertyManager* manager);

private:
    friend class QtVariantPropertyManager;
    QtVariantPropertyManager* m_variantManager;
};

class QTPROPERTYBROWSER_EXPORT QtVariantPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit QtVariantPropertyManager(QObject* parent = nullptr);
    ~QtVariantPropertyManager() override;

    // A new property of the type (a QVariant/QMetaType id, groupTypeId() or
    // enumTypeId()); owned by this manager.
    virtual QtVariantProperty* addProperty(int propertyType, const QString& name = QString());
    QtVariantProperty* variantProperty(const QtProperty* property) const;

    virtual QVariant value(const QtProperty* property) const;
    virtual int valueType(const QtProperty* property) const;
    virtual int propertyType(const QtProperty* property) const;
    virtual QVariant attributeValue(const QtProperty* property, const QString& attribute) const;
    virtual bool isPropertyTypeSupported(int propertyType) const;

    static int enumTypeId();
    static int groupTypeId();

public slots:
    // Every set emits valueChanged, whether the value changed or not.
    virtual void setValue(QtProperty* property, const QVariant& value);
    virtual void setAttribute(QtProperty* property, const QString& attribute, const QVariant& value);

signals:
    void valueChanged(QtProperty* property, const QVariant& value);
    void attributeChanged(QtProperty* property, const QString& attribute, const QVariant& value);

protected:
    bool hasValue(const QtProperty* property) const override;
    QString valueText(const QtProperty* property) const override;
    void initializeProperty(QtProperty* property) override;
    void uninitializeProperty(QtProperty* property) override;
    QtProperty* createProperty() override;

private:
    struct Entry
    {
        int type = 0;
        QVariant value;
        QMap<QString, QVariant> attributes;
    };
    QMap<const QtProperty*, Entry> m_entries;
    int m_creatingType = 0;

    // Sub-properties of font and colour properties (qtvariantcompound.cpp).
    void createCompoundSubProperties(QtVariantProperty* property);
    void updateCompoundSubProperties(const QtProperty* property);
    // A sub-property was set: its parent takes the new part.
    void compoundSubPropertyChanged(const QtProperty* sub);
    void forgetCompound(QtProperty* property);
    QMap<const QtProperty*, QList<QtProperty*>> m_compoundSubs; // parent -> its subs, in order
    QMap<const QtProperty*, QtProperty*> m_compoundParent;      // sub -> parent
    bool m_updatingCompound = false; // subs are being set from their parent
};
