#include "qtcompoundeditor_p.h"

#include "qtvariantproperty.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

QtCompoundValueEditor::QtCompoundValueEditor(QtVariantPropertyManager* manager, QtProperty* property,
                                             QWidget* parent)
    : QWidget(parent), m_manager(manager), m_property(property)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    m_swatch = new QLabel(this);
    m_text = new QLabel(this);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("qt_compoundEditButton"));
    m_button->setText(QStringLiteral("..."));
    m_button->setFixedWidth(20);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(m_swatch);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_button);
    connect(m_button, &QToolButton::clicked, this, [this] { choose(); });
    showValue();
}

void QtCompoundValueEditor::showValue()
{
    const QVariant value = m_manager->value(m_property);
    if (m_manager->propertyType(m_property) == QMetaType::QColor) {
        QPixmap swatch(12, 12);
        swatch.fill(value.value<QColor>());
        m_swatch->setPixmap(swatch);
        m_swatch->show();
    } else {
        m_swatch->hide();
    }
    m_text->setText(m_property->valueText());
    setEnabled(m_property->isEnabled());
    setToolTip(m_property->toolTip());
}

void QtCompoundValueEditor::choose()
{
    const QVariant value = m_manager->value(m_property);
    if (m_manager->propertyType(m_property) == QMetaType::QColor) {
        const QColor chosen =
            QColorDialog::getColor(value.value<QColor>(), this, QString(), QColorDialog::ShowAlphaChannel);
        if (chosen.isValid())
            m_manager->setValue(m_property, chosen);
        return;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, value.value<QFont>(), this);
    if (ok)
        m_manager->setValue(m_property, chosen);
}
