/*
 * Builds the about box in code and fills it from the company settings. The constructor drives the
 * work: BuildForm creates the widgets, the labels then receive their texts, and SetLogo scales the
 * picture at the end. The two bottom buttons are wired to their slots by object name, while the
 * website label is connected explicitly and hands its link to the desktop.
 */
#include "AboutDialog.h"

#include "CommonKit.h"
#include "HLMoreInfoDialog.h"
#include "LanguageManager.h"
#include "ShellResources.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* AddEmptyLabel(QVBoxLayout* layout, const char* name)
{
    // The label has no parent yet; Qt gives it one when the finished layout is installed on a
    // widget, which then owns it.
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : ModalKit(parent)
{
    // Has to come first, because it creates the labels that the following lines dereference.
    BuildForm();
    labelVistrand->setText(ShellResources::CompanyValue(QStringLiteral("Software")));
    // A style sheet size takes precedence over the 16 point font that BuildForm gives this label.
    labelVistrand->setStyleSheet(QStringLiteral("font-size:%1px; ").arg(CommonKit::GetActualSize(21)));
    labelCopyright->setText(CopyrightFor(LanguageManager::GetInstance()->GetLanguage(), &ShellResources::CompanyValue));
    labelPhone->setText(ShellResources::CompanyValue(QStringLiteral("Phone")));
    labelWebsite->setText(ShellResources::CompanyValue(QStringLiteral("Website")));
    labelEMail->setText(ShellResources::CompanyValue(QStringLiteral("Email")));
    connect(labelWebsite, &QLabel::linkActivated, this, &AboutDialog::slotOpenCompanyWebsite);
    resize(CommonKit::GetActualSize(500), CommonKit::GetActualSize(400));
    SetLogo();
}

QString AboutDialog::CopyrightFor(QLocale::Country language,
                                  const std::function<QString(const QString&)>& companyValue)
{
    QString line;
    if (language == QLocale::China)
        line = companyValue(QStringLiteral("CopyrightCN"));
    else if (language == QLocale::Taiwan)
        line = companyValue(QStringLiteral("CopyrightTW"));
    return line.isEmpty() ? companyValue(QStringLiteral("Copyright")) : line;
}

void AboutDialog::BuildForm()
{
    QFont font(QStringLiteral("Calibri"), 10);
    setFont(font);
    auto* all = new QVBoxLayout;
    all->setObjectName(QStringLiteral("verticalLayoutAll"));
    all->setSpacing(20);
    all->setContentsMargins(0, 0, 0, 10);

    auto* logoRow = new QHBoxLayout;
    pushButtonHalvane = new QPushButton;
    pushButtonHalvane->setObjectName(QStringLiteral("pushButtonHalvane"));
    pushButtonHalvane->setFlat(true);
    logoRow->addWidget(pushButtonHalvane);
    all->addLayout(logoRow, 4);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(30, 0, 10, 0);
    labelVistrand = AddEmptyLabel(texts, "labelVistrand");
    labelVistrand->setFont(QFont(QStringLiteral("Calibri"), 16));
    labelCopyright = AddEmptyLabel(texts, "labelCopyright");
    labelPhone = AddEmptyLabel(texts, "labelPhone");
    labelWebsite = AddEmptyLabel(texts, "labelWebsite");
    // The setting is read as HTML, so an anchor in it becomes a link that mouse or keyboard can
    // activate.
    labelWebsite->setTextFormat(Qt::RichText);
    labelWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    labelEMail = AddEmptyLabel(texts, "labelEMail");
    texts->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    all->addLayout(texts, 7);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    auto* more = new QPushButton(tr("More Information"));
    more->setObjectName(QStringLiteral("pushButtonMoreInformation"));
    more->setMinimumWidth(130);
    buttons->addWidget(more, 2);
    buttons->addStretch(4);
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    buttons->addWidget(ok, 1);
    all->addLayout(buttons);

    SetFrameLayout(all, tr("About..."), true);
    // Matches slots named on_<object name>_<signal> against existing child objects, so the buttons
    // must be named and in the form before this call. Renaming a button without its slot silently
    // breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

void AboutDialog::SetLogo()
{
    const int height = CommonKit::GetActualSize(120);
    pushButtonHalvane->setFixedHeight(height);
    const QPixmap logo(QStringLiteral(":/about.png"));
    if (logo.isNull())
        return;
    // With a height of 120 the icon is int(74.16) = 74 high, and a 300 x 100 picture becomes 74 *
    // 300 / 100 = 222 wide. Multiplying first keeps the ratio in integer arithmetic.
    const int iconHeight = int(height * 0.618);
    pushButtonHalvane->setIcon(QIcon(logo));
    pushButtonHalvane->setIconSize(QSize(iconHeight * logo.width() / logo.height(), iconHeight));
}

void AboutDialog::slotOpenCompanyWebsite(QString link)
{
    QDesktopServices::openUrl(QUrl(link));
}

void AboutDialog::on_pushButtonMoreInformation_clicked()
{
    // exec() blocks until the dialog closes; deleting it then keeps closed dialogs from piling up
    // as children of this one.
    auto* dialog = new HLMoreInfoDialog(this);
    dialog->exec();
    delete dialog;
}

void AboutDialog::on_pushButtonOK_clicked()
{
    close();
}
