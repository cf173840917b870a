#pragma once
// The about box: logo, product line, copyright (in the stored language's
// own line where there is one), telephone, web link and e-mail from the
// built-in company settings; "More Information" opens the system and camera
// information.

#include "vistrandshell_export.h"

#include "ModalKit.h"

#include <QLocale>

#include <functional>

class QLabel;
class QPushButton;

class VISTRANDSHELL_EXPORT AboutDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // CopyrightCN for China, CopyrightTW for Taiwan, else Copyright; Copyright
    // too when the chosen line is empty. `companyValue` reads a key of the
    // company settings.
    static QString CopyrightFor(QLocale::Country language,
                                const std::function<QString(const QString&)>& companyValue);

private slots:
    void slotOpenCompanyWebsite(QString link);
    void on_pushButtonMoreInformation_clicked();
    void on_pushButtonOK_clicked();

private:
    void BuildForm();
    void SetLogo();

    QPushButton* pushButtonHalvane = nullptr;
    QLabel* labelVistrand = nullptr;
    QLabel* labelCopyright = nullptr;
    QLabel* labelPhone = nullptr;
    QLabel* labelWebsite = nullptr;
    QLabel* labelEMail = nullptr;
};
