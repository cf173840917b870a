#include "NoticeBox.h"

#include "ExtendAboutDialog.h"
#include "HLMultiRoiDlg.h"
#include "HVAboutDlg.h"
#include "HVFadeDlg.h"
#include "HVInformationDlg.h"
#include "HVPhysicalInfoDlg.h"

#include <QPointer>

namespace {

// Runs a modal dialog and deletes it. The guard covers a parent that is
// destroyed while the dialog's event loop runs (it then deletes the dialog).
template <typename Dialog> int RunModal(Dialog* dialog)
{
    QPointer<Dialog> guard(dialog);
    const int result = dialog->exec();
    delete guard.data();
    return result;
}

} // namespace

void NoticeBox::about(QWidget* parent, const QString& title, const QString& text)
{
    RunModal(new HVAboutDlg(title, text, parent));
}

int NoticeBox::information(QWidget* parent, const QString& title, const QString& text)
{
    return RunModal(new HVInformationDlg(title, text, parent)) == 1 ? 1 : 0;
}

int NoticeBox::ExtendAbout(QWidget* parent, const QString& title, const QString& text)
{
    return RunModal(new ExtendAboutDialog(title, text, parent)) == QDialog::Accepted ? 1 : 0;
}

void NoticeBox::Memoryinfo(QWidget* parent, const QString& title, const QString& text)
{
    RunModal(new HVPhysicalInfoDlg(title, text, parent));
}

int NoticeBox::Multiroidlg(QWidget* parent, const QString& text)
{
    return RunModal(new HLMultiRoiDlg(text, parent)) == 1 ? 1 : 0;
}

void NoticeBox::fade(QWidget* parent, const QString& text, double seconds)
{
    auto* dialog = new HVFadeDlg(text, parent, seconds); // deletes itself when the fade ends
    dialog->show();
}
