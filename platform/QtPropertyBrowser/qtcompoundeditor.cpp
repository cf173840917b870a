/*
 * Lays out a swatch, a text and a button in one row and lets a modal dialog replace the value they
 * show. The manager holds the value: showValue reads it there and choose writes it back there, so
 * the row itself follows at the next showValue, which QtVariantEditorFactory::updateEditor calls.
 * The label keeps the full text apart from the elided one on screen and elides anew when the text
 * or the width changes.
 */
#include "qtcompoundeditor_p.h"

#include "qtvariantproperty.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolButton>

QtCompoundValueEditor::QtCompoundValueEditor(QtVariantPropertyManager* manager, QtProperty* property,
                                             QWidget* parent)
    : QWidget(parent), m_manager(manager), m_property(property)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    m_swatch = new QLabel(this);
    m_text = new QtElidedValueLabel(this);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("qt_compoundEditButton"));
    m_button->setText(QStringLiteral("..."));
    m_button->setFixedWidth(20);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(m_swatch);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    // Focus given to the editor goes to the button, so the keyboard can open the dialog.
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
    m_text->setFullText(m_property->valueText());
    setEnabled(m_property->isEnabled());
    setToolTip(m_property->toolTip());
}

void QtCompoundValueEditor::choose()
{
    const QVariant value = m_manager->value(m_property);
    if (m_manager->propertyType(m_property) == QMetaType::QColor) {
        const QColor chosen =
            QColorDialog::getColor(value.value<QColor>(), this, QString(), QColorDialog::ShowAlphaChannel);
        // A cancelled colour dialog returns an invalid colour; getFont reports it through ok
        // instead.
        if (chosen.isValid())
            m_manager->setValue(m_property, chosen);
        return;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, value.value<QFont>(), this);
    if (ok)
        m_manager->setValue(m_property, chosen);
}

void QtElidedValueLabel::setFullText(const QString& text)
{
    m_full = text;
    updateGeometry();
    elide();
}

// Measured from the full text, so that eliding during a resize does not change the width asked
// for.
QSize QtElidedValueLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return QSize(metrics.horizontalAdvance(m_full) + 2 * margin() + margins.left() + margins.right(),
                 QLabel::sizeHint().height());
}

QSize QtElidedValueLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // With an ellipsis 10 pixels wide, a width hint of 80 gives 20, and one of 12 stays 12.
    return QSize(qMin(sizeHint().width(), metrics.horizontalAdvance(QChar(0x2026)) * 2), QLabel::minimumSizeHint().height());
}

void QtElidedValueLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void QtElidedValueLabel::elide()
{
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, contentsRect().width() - 2 * margin());
    setText(shown);
    // An empty tool tip lets that of the surrounding editor show.
    setToolTip(shown == m_full ? QString() : m_full);
}
