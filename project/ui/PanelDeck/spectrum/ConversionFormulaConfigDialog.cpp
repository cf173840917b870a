/*
 * Edits the list of conversion formulas held by the spectrum settings object. Selecting, deleting
 * and adding call that object directly and then run UpdateUI, which rebuilds the combo box from
 * it, so the box is a view and not a second copy to keep in step. Typed text is filtered by
 * character on each change, while the formula as a whole is checked when Add is pressed.
 */
#include "ConversionFormulaConfigDialog.h"

#include "ui_ConversionFormulaConfigDialog.h"

#include "CommonKit.h"
#include "NoticeBox.h"
#include "PaneManagers.h"
#include "SpectrumUIManager.h"

#include <QRegExp>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {
using panes::Spectrum;
} // namespace

ConversionFormulaConfigDialog::ConversionFormulaConfigDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::ConversionFormulaConfigDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Conversion Formula Config"), true);
    setFixedSize(CommonKit::GetActualSize(600), CommonKit::GetActualSize(300));
    connect(ui->textEdit, &QTextEdit::textChanged, this, &ConversionFormulaConfigDialog::SlotTextEditChanged);
    UpdateUI();
}

ConversionFormulaConfigDialog::~ConversionFormulaConfigDialog() { delete ui; }

void ConversionFormulaConfigDialog::on_comboBoxUnitRules_currentIndexChanged(int index)
{
    if (index < 0)
        return; // the list was emptied: no entry to select
    Spectrum()->SetSelectedConversationIndex(index);
    UpdateUI();
}

void ConversionFormulaConfigDialog::on_pushButtonDelete_clicked(bool)
{
    const int index = ui->comboBoxUnitRules->currentIndex();
    // The first formula cannot be deleted, and -1 means that nothing is selected. UpdateUI
    // disables the button in the same cases.
    if (index == -1 || index == 0)
        return;
    Spectrum()->DeleteConversation(index);
    UpdateUI();
}

void ConversionFormulaConfigDialog::on_pushButtonAdd_clicked(bool)
{
    QString text = ui->textEdit->toPlainText();
    // Passed by address, so the test for x and AddConversation work on the text as this call
    // leaves it.
    const bool valid = Spectrum()->IsValidConversation(&text);
    if (!valid || (!text.contains(QLatin1Char('x')) && !text.contains(QLatin1Char('X')))) {
        NoticeBox::about(this, tr("Warning"), tr("Conversation formula is invalid."));
        return;
    }
    Spectrum()->AddConversation(text);
    ui->textEdit->setPlainText(QString());
    UpdateUI();
}

void ConversionFormulaConfigDialog::UpdateUI()
{
    // Refilling an emptied box makes entry 0 current. Unblocked, that would store 0 as the
    // selection and enter this method again.
    const QSignalBlocker blocker(ui->comboBoxUnitRules);
    const QStringList formulas = Spectrum()->getConversationList();
    const int selected = Spectrum()->GetSelectedConversationIndex();
    ui->comboBoxUnitRules->clear();
    ui->comboBoxUnitRules->addItems(formulas);
    ui->comboBoxUnitRules->setCurrentIndex(selected);
    ui->pushButtonDelete->setEnabled(formulas.size() > 1 && selected > 0);
}

void ConversionFormulaConfigDialog::SlotTextEditChanged()
{
    const QString text = ui->textEdit->toPlainText();
    if (text.isEmpty())
        return;
    // White space, x, the letters of sin and cos, digits, brackets and the
    // operators.
    const QRegExp alphabet(QStringLiteral("[\\sxSsinCcos0-9()^+\\-*/.]+$"), Qt::CaseSensitive, QRegExp::RegExp);
    // The whole text must match, so a single foreign character, as in "2*y", turns it down.
    if (alphabet.exactMatch(text)) {
        acceptedText = text;
        return;
    }
    // Setting the text runs this slot again with a text that matches.
    ui->textEdit->setPlainText(acceptedText);
    // Setting the text moves the cursor to the start; typing should go on at the end.
    ui->textEdit->moveCursor(QTextCursor::End);
}
