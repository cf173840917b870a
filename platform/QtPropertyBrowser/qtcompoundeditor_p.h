#pragma once
// The editor of a font or colour property: the value as text (a colour with
// a swatch) and a "..." button that opens a QFontDialog or a QColorDialog; an
// accepted dialog sets the property through its manager.
#include <QWidget>

class QLabel;
class QToolButton;
class QtProperty;
class QtVariantPropertyManager;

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
    QLabel* m_text;
    QToolButton* m_button;
};
