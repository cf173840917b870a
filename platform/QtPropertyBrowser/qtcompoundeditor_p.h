#pragma once
// The editor of a font or colour property: the value as text (a colour with
// a swatch) and a "..." button that opens a QFontDialog or a QColorDialog; an
// accepted dialog sets the property through its manager. A value longer
// than the room the column leaves is elided, and the whole value shows in
// the text's tool tip.
#include <QLabel>
#include <QWidget>

class QToolButton;
class QtProperty;
class QtVariantPropertyManager;

// A one-line text that elides itself to its width ("[255, 190, …") and then
// shows the whole text as its tool tip; it asks for no more room than an
// ellipsis.
class QtElidedValueLabel : public QLabel
{
public:
    explicit QtElidedValueLabel(QWidget* parent) : QLabel(parent) {}
    void setFullText(const QString& text);
    QString fullText() const { return m_full; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_full;
};

class QtCompoundValueEditor : public QWidget
{
public:
    QtCompoundValueEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent);
    // Shows the property's value; writes nothing.
    void showValue();

private:
    void choose();

    QtVariantPropertyManager* m_manager;
    QtProperty* m_property;
    QLabel* m_swatch;
    QtElidedValueLabel* m_text;
    QToolButton* m_button;
};
