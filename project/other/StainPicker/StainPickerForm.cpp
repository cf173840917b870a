/*
 * Builds the widget trees of the dye chooser and of the add-dye dialog in code. Each setupUi
 * creates the widgets under their parents, gives them object names, places them in layouts, sets
 * the texts through retranslateUi and lastly connects the slots by name. That connection looks for
 * children whose object names match slots of the form on_name_signal, so it must come after the
 * naming, and renaming an object cuts its slot off without a compile error. The small helpers
 * above the chooser's setupUi hold what its rows have in common.
 */
#include "StainPickerForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes an empty right-aligned label for the left column; its text is set later in retranslateUi.
QLabel* RowLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Returns a container widget and hands its layout back through the reference, so the caller can
// add controls to it. Wrapping a row in one widget lets UpdateUI hide the whole row with a single
// call. A negative spacing means the style's default is kept.
QWidget* Row(QWidget* parent, const char* name, int spacing, QHBoxLayout*& layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return widget;
}

// Takes up the spare width at the end of a row, so the controls before it stay together at the
// left. The layout it is added to becomes its owner.
QSpacerItem* Spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void StainPickerForm::setupUi(QWidget* form)
{
    // A name the caller has already given to the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("StainPicker"));
    form->resize(744, 435);
    form->setAutoFillBackground(true);
    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // Placed at a fixed position, as the form itself gets no layout here. The layout inside this
    // widget is the one StainPicker hands to derived panes through MainLayout().
    layoutWidget->setGeometry(6, 6, 552, 291);
    verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    widgetFluorescence = new QWidget(layoutWidget);
    widgetFluorescence->setObjectName(QStringLiteral("widgetFluorescence"));
    gridLayout_2 = new QGridLayout(widgetFluorescence);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    QWidget* w = widgetFluorescence;
    // Reused for each row: every call of Row points it at that row's new layout, so a row must be
    // filled before the next one is made.
    QHBoxLayout* row = nullptr;

    label_2 = RowLabel(w, "label_2");
    gridLayout_2->addWidget(label_2, 0, 0);
    // Created without a parent; addLayout below makes it part of the grid. This row needs no
    // container widget because it stays visible in both modes.
    auto* modeRow = new QHBoxLayout;
    comboBoxDyeMode = new QComboBox(w);
    comboBoxDyeMode->setObjectName(QStringLiteral("comboBoxDyeMode"));
    checkBoxApply = new QCheckBox(w);
    checkBoxApply->setObjectName(QStringLiteral("checkBoxApply"));
    modeRow->addWidget(comboBoxDyeMode);
    modeRow->addWidget(checkBoxApply);
    gridLayout_2->addLayout(modeRow, 0, 1);

    labelColor = RowLabel(w, "labelColor");
    gridLayout_2->addWidget(labelColor, 1, 0);
    widgetPalette = Row(w, "widgetPalette", 14, row);
    pushButtonPseudoRed = Button(widgetPalette, "pushButtonPseudoRed");
    pushButtonPseudoGreen = Button(widgetPalette, "pushButtonPseudoGreen");
    pushButtonPseudoBlue = Button(widgetPalette, "pushButtonPseudoBlue");
    pushButtonPseudoColor = Button(widgetPalette, "pushButtonPseudoColor");
    for (QPushButton* button : {pushButtonPseudoRed, pushButtonPseudoGreen, pushButtonPseudoBlue, pushButtonPseudoColor}) {
        // The outline of the chosen palette comes from the style sheet that StainPicker sets, not
        // from the checked state.
        button->setCheckable(true);
        row->addWidget(button);
    }
    row->addItem(Spacer());
    gridLayout_2->addWidget(widgetPalette, 1, 1);

    labelCurrent = RowLabel(w, "labelCurrent");
    gridLayout_2->addWidget(labelCurrent, 2, 0);
    widgetCurrent = Row(w, "widgetCurrent", -1, row);
    lineEditDyeColor = new QLineEdit(widgetCurrent);
    lineEditDyeColor->setObjectName(QStringLiteral("lineEditDyeColor"));
    // Serves as a colour swatch: it is disabled against typing, and StainPicker paints its
    // background with the current dye colour.
    lineEditDyeColor->setEnabled(false);
    labelDyeColor = new QLabel(widgetCurrent);
    labelDyeColor->setObjectName(QStringLiteral("labelDyeColor"));
    row->addWidget(lineEditDyeColor);
    row->addWidget(labelDyeColor);
    row->addItem(Spacer());
    gridLayout_2->addWidget(widgetCurrent, 2, 1);

    labelColor_2 = RowLabel(w, "labelColor_2");
    gridLayout_2->addWidget(labelColor_2, 3, 0);
    widgetColor = Row(w, "widgetColor", 2, row);
    pushButtonRed = Button(widgetColor, "pushButtonRed");
    pushButtonGreen = Button(widgetColor, "pushButtonGreen");
    pushButtonBlue = Button(widgetColor, "pushButtonBlue");
    pushButtonYellow = Button(widgetColor, "pushButtonYellow");
    pushButtonRoyalblue = Button(widgetColor, "pushButtonRoyalblue");
    pushButtonMagenta = Button(widgetColor, "pushButtonMagenta");
    pushButtonWhite = Button(widgetColor, "pushButtonWhite");
    for (QPushButton* button : {pushButtonRed, pushButtonGreen, pushButtonBlue, pushButtonYellow,
                                pushButtonRoyalblue, pushButtonMagenta, pushButtonWhite})
        row->addWidget(button);
    row->addItem(Spacer());
    gridLayout_2->addWidget(widgetColor, 3, 1);

    // Grid row 4 has no label of its own; its buttons continue the colour row above.
    widgetAddNewDye = Row(w, "widgetAddNewDye", -1, row);
    pushButtonSelectColor = Button(widgetAddNewDye, "pushButtonSelectColor");
    pushButtonSelectColor->setFlat(true);
    pushButtonSelectColor->setIconSize(QSize(31, 31));
    pushButtonAddCustomDyeType = Button(widgetAddNewDye, "pushButtonAddCustomDyeType");
    pushButtonAddCustomDyeType->setMinimumWidth(145);
    row->addWidget(pushButtonSelectColor);
    row->addWidget(pushButtonAddCustomDyeType);
    row->addItem(Spacer());
    gridLayout_2->addWidget(widgetAddNewDye, 4, 1);

    labelType = RowLabel(w, "labelType");
    gridLayout_2->addWidget(labelType, 5, 0);
    labelNewType = RowLabel(w, "labelNewType");
    gridLayout_2->addWidget(labelNewType, 6, 0);
    // Holds both dye boxes in one widget spanning grid rows 5 and 6, next to the labels labelType
    // and labelNewType. Its inner grid puts the table's dyes on top across three columns and the
    // user's dyes below, followed by the Delete button and a spacer.
    widgetDyeType = new QWidget(w);
    widgetDyeType->setObjectName(QStringLiteral("widgetDyeType"));
    auto* typeGrid = new QGridLayout(widgetDyeType);
    typeGrid->setContentsMargins(0, 0, 0, 0);
    comboBoxDyeType = new QComboBox(widgetDyeType);
    comboBoxDyeType->setObjectName(QStringLiteral("comboBoxDyeType"));
    typeGrid->addWidget(comboBoxDyeType, 0, 0, 1, 3);
    comboBoxCustomDyeType = new QComboBox(widgetDyeType);
    comboBoxCustomDyeType->setObjectName(QStringLiteral("comboBoxCustomDyeType"));
    pushButtonDeleteCustomDyeType = Button(widgetDyeType, "pushButtonDeleteCustomDyeType");
    typeGrid->addWidget(comboBoxCustomDyeType, 1, 0);
    typeGrid->addWidget(pushButtonDeleteCustomDyeType, 1, 1);
    typeGrid->addItem(Spacer(), 1, 2);
    gridLayout_2->addWidget(widgetDyeType, 5, 1, 2, 1);

    // Shares the width 1 to 4 between labels and controls as far as their minimum sizes allow: of
    // 500 pixels about 100 go to the labels.
    gridLayout_2->setColumnStretch(0, 1);
    gridLayout_2->setColumnStretch(1, 4);
    verticalLayout->addWidget(widgetFluorescence);

    retranslateUi(form);
    // Comes last so that the setup above can't trigger a slot. The chooser's combo boxes are still
    // empty here; StainPicker fills them afterwards with signals blocked.
    QMetaObject::connectSlotsByName(form);
}

// Holds the fixed texts, apart from the combo box entries, which StainPicker adds. The RGB text is
// a first value that UpdateStainPicker replaces. The context string "StainPicker" is part of the
// lookup key for translations and must match the translation files.
void StainPickerForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("StainPicker", "Form"));
    label_2->setText(QCoreApplication::translate("StainPicker", "Mode :"));
    checkBoxApply->setText(QCoreApplication::translate("StainPicker", "Apply"));
    labelColor->setText(QCoreApplication::translate("StainPicker", "     Color :"));
    labelCurrent->setText(QCoreApplication::translate("StainPicker", "Current :"));
    labelDyeColor->setText(QCoreApplication::translate("StainPicker", "RGB(255, 255, 255)"));
    labelColor_2->setText(QCoreApplication::translate("StainPicker", "     Color :"));
    pushButtonSelectColor->setToolTip(QCoreApplication::translate("StainPicker", "Select Color"));
    pushButtonAddCustomDyeType->setText(QCoreApplication::translate("StainPicker", "Add To New Dye"));
    labelType->setText(QCoreApplication::translate("StainPicker", "Type :"));
    labelNewType->setText(QCoreApplication::translate("StainPicker", "New Dye :"));
    pushButtonDeleteCustomDyeType->setText(QCoreApplication::translate("StainPicker", "Delete"));
}

// Same order as in the chooser's form: names first, connection last. The Add button reaches its
// slot through the name pushButtonAdd.
void AddCustomDyeTypeDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AddCustomDyeTypeDialog"));
    dialog->resize(411, 143);
    horizontalLayoutWidget = new QWidget(dialog);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(10, 10, 391, 123);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The side margins leave 291 of the 391 pixels for the label, the edit field and the button.
    horizontalLayout->setContentsMargins(50, 0, 50, 0);
    label = new QLabel(horizontalLayoutWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit = new QLineEdit(horizontalLayoutWidget);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    pushButtonAdd = new QPushButton(horizontalLayoutWidget);
    pushButtonAdd->setObjectName(QStringLiteral("pushButtonAdd"));
    pushButtonAdd->setMinimumSize(67, 21);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(lineEdit);
    horizontalLayout->addWidget(pushButtonAdd);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void AddCustomDyeTypeDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AddCustomDyeTypeDialog", "Dialog"));
    label->setText(QCoreApplication::translate("AddCustomDyeTypeDialog", "Dye Type Name : "));
    pushButtonAdd->setText(QCoreApplication::translate("AddCustomDyeTypeDialog", "Add"));
}
