/*
 * Declares two plain structs of widget pointers, one for each form. The owner creates the struct,
 * calls setupUi once with itself as the form and then reaches its controls through the members;
 * until that call they are null. Deleting the struct doesn't delete the widgets, which belong to
 * the Qt parent tree of the form.
 */
#pragma once
// The forms of the dye chooser and of the dialog that adds a dye of the
// user's own (object names as the style sheets and the by-name slot
// connections know them).

#include <QCoreApplication>

// Forward declarations are enough for pointers; code that uses the members includes the Qt headers
// itself.
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct StainPickerForm
{
    QWidget* layoutWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widgetFluorescence = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBoxDyeMode = nullptr;
    QCheckBox* checkBoxApply = nullptr;
    QLabel* labelColor = nullptr;
    QWidget* widgetPalette = nullptr;
    QPushButton* pushButtonPseudoRed = nullptr;
    QPushButton* pushButtonPseudoGreen = nullptr;
    QPushButton* pushButtonPseudoBlue = nullptr;
    QPushButton* pushButtonPseudoColor = nullptr;
    QLabel* labelCurrent = nullptr;
    QWidget* widgetCurrent = nullptr;
    QLineEdit* lineEditDyeColor = nullptr;
    QLabel* labelDyeColor = nullptr;
    QLabel* labelColor_2 = nullptr;
    QWidget* widgetColor = nullptr;
    QPushButton* pushButtonRed = nullptr;
    QPushButton* pushButtonGreen = nullptr;
    QPushButton* pushButtonBlue = nullptr;
    QPushButton* pushButtonYellow = nullptr;
    QPushButton* pushButtonRoyalblue = nullptr;
    QPushButton* pushButtonMagenta = nullptr;
    QPushButton* pushButtonWhite = nullptr;
    QWidget* widgetAddNewDye = nullptr;
    QPushButton* pushButtonSelectColor = nullptr;
    QPushButton* pushButtonAddCustomDyeType = nullptr;
    QLabel* labelType = nullptr;
    QLabel* labelNewType = nullptr;
    QWidget* widgetDyeType = nullptr;
    QComboBox* comboBoxDyeType = nullptr;
    QComboBox* comboBoxCustomDyeType = nullptr;
    QPushButton* pushButtonDeleteCustomDyeType = nullptr;

    // Passes the form as parent to what it builds and fills in every pointer above, ending with
    // the connection by name.
    void setupUi(QWidget* form);
    // Needs the widgets to exist, so it may run again after setupUi but not before it.
    void retranslateUi(QWidget* form);
};

struct AddCustomDyeTypeDialogForm
{
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* pushButtonAdd = nullptr;

    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);
};
