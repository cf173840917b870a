#pragma once
// The menu bar's information menu: Language (the language chooser), Help
// (the user manual in the desktop's PDF viewer, or a notice saying that it
// is not installed or could not be opened) and About... (the about box).
// Each dialog is built over the top-level window, run modally and destroyed.

#include "vistrandshell_export.h"

#include <QMenu>

class VISTRANDSHELL_EXPORT InformationMenu : public QMenu
{
    Q_OBJECT
public:
    explicit InformationMenu(QWidget* parent = nullptr);

private slots:
    void slotPrefernces();
    void slotHelp();
    void slotAbout();

private:
    QWidget* DialogParent() const;
};
