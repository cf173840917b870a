#pragma once
// The language chooser: one radio button per interface language. A click
// stores the language (used from the next start) and says so; the stored
// language is checked when the dialog opens, English when it is none of them.

#include "vistrandshell_export.h"

#include "ModalKit.h"

#include <QLocale>
#include <QMap>

class QAbstractButton;
class QButtonGroup;

class VISTRANDSHELL_EXPORT LanguageUI : public ModalKit
{
    Q_OBJECT
public:
    explicit LanguageUI(QWidget* parent = nullptr);

private slots:
    void slotButtonClicked(QAbstractButton* button);
    void slotClose();

private:
    QButtonGroup* group;
    QMap<QAbstractButton*, QLocale::Country> countryOfButton;
    QMap<QLocale::Country, QAbstractButton*> buttonOfCountry;
};
