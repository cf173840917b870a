/*
 * Lets the user pick the program's language from a fixed table of radio buttons. The constructor
 * makes one button per table row and records the pairing in two maps: one finds the button for the
 * stored country, the other the country for a clicked button. A click stores the choice at once
 * through LanguageManager and announces that a restart is needed, so Close has nothing to save.
 */
#include "LanguageUI.h"

#include "CommonKit.h"
#include "LanguageManager.h"
#include "NoticeBox.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The languages in display order; the native names stay untranslated.
struct Language
{
    // Has to be decoded with fromUtf8, since the native names go beyond ASCII.
    const char* text; // UTF-8
    QLocale::Country country;
};

// Each country may appear only once, because it is the key that leads back to its button. A new
// row needs no other change in this file, though the dialog's fixed height limits how many fit.
const Language kLanguages[] = {
    {"English", QLocale::UnitedStates},
    {"Simplified Chinese (简体中文)", QLocale::China},
    {"Traditional Chinese (繁體中文)", QLocale::Taiwan},
    {"Korean (한국어)", QLocale::SouthKorea},
    {"Italian (Italiano)", QLocale::Italy},
    {"Polish (Polski)", QLocale::Poland},
    {"French (Français)", QLocale::France},
    {"Japan (日本語)", QLocale::Japan},
    {"Portugal (Português)", QLocale::Portugal},
    {"Germany (Deutschland)", QLocale::Germany},
    {"Russia (Pусский язык)", QLocale::RussianFederation},
    {"Spanish (Español)", QLocale::Spain},
};

} // namespace

LanguageUI::LanguageUI(QWidget* parent) : ModalKit(parent), group(new QButtonGroup(this))
{
    const int s = CommonKit::GetActualSize(8);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(s);
    // The left margin is three times the others: with a scaled unit of 8 it is 24 against 8.
    layout->setContentsMargins(3 * s, s, s, s);
    layout->addWidget(new QLabel(tr("Language (Take effect after restarting application)")));
    group->setExclusive(true);
    for (const Language& language : kLanguages) {
        auto* button = new QRadioButton(QString::fromUtf8(language.text));
        layout->addWidget(button);
        group->addButton(button);
        countryOfButton.insert(button, language.country);
        buttonOfCountry.insert(language.country, button);
    }
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("pushButtonClose"));
    row->addWidget(close);
    layout->addLayout(row);
    SetFrameLayout(layout, tr("Language"), true);
    setFixedSize(CommonKit::GetActualSize(450), CommonKit::GetActualSize(450));

    // The lookup gives null for a country outside the table, and the United States button is
    // checked instead. That row must therefore stay in the table.
    QAbstractButton* stored = buttonOfCountry.value(LanguageManager::GetInstance()->GetLanguage());
    (stored ? stored : buttonOfCountry.value(QLocale::UnitedStates))->setChecked(true);
    // buttonClicked reports user clicks, not setChecked, so preselecting the stored language
    // neither saves it nor shows the notice.
    connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &LanguageUI::slotButtonClicked);
    connect(close, &QPushButton::clicked, this, &LanguageUI::slotClose);
}

// Clicking the language that is already selected also arrives here, and stores and announces it
// again.
void LanguageUI::slotButtonClicked(QAbstractButton* button)
{
    // Without this check an unknown button would yield a default-constructed country and store
    // that as the language.
    if (!countryOfButton.contains(button))
        return;
    LanguageManager::GetInstance()->SetLanguage(countryOfButton.value(button), false);
    NoticeBox::about(this, tr("Language Setting"), tr("The setting will take effect after restarting application."));
}

void LanguageUI::slotClose()
{
    close();
}
