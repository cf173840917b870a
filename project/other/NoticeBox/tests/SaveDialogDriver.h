// Drives the program's save dialogs (SaveFileDialog, the widget file dialog)
// as a person does: the filter chosen in the dialog's list with the
// keyboard, the name typed into its name field and Enter pressed, and the
// question about replacing an existing file answered by its buttons. For the
// tests of every library whose code asks for a file to write.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Chooses `filter` (when not empty) in the dialog's list of filters with the
// arrow keys, types `name` over the name field's text and presses Enter. A
// question the dialog asks then runs in a nested loop before this returns.
inline void TypeIntoSaveDialog(QWidget* widget, const QString& name, const QString& filter = QString())
{
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_TRUE(dialog) << "the modal is a " << widget->metaObject()->className();
    if (!filter.isEmpty()) {
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(filters);
        const int wanted = filters->findText(filter);
        ASSERT_GE(wanted, 0) << "no filter " << filter.toStdString();
        filters->setFocus();
        while (filters->currentIndex() != wanted)
            QTest::keyClick(filters, filters->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(edit);
    // Typed into as a person would: the dialog is the active window (a
    // display without a window manager activates nothing itself). Without
    // the focus the name field takes the name of a file the dialog selects
    // as it matches the typing, and the next keys land behind it.
    QApplication::setActiveWindow(dialog);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    ASSERT_EQ(name.toStdString(), edit->text().toStdString());
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the dialog's question about replacing a file (a QMessageBox) with
// its Yes or No button; its text goes to `text` when given.
inline void AnswerReplaceQuestion(QWidget* widget, bool replace, QString* text = nullptr)
{
    auto* box = qobject_cast<QMessageBox*>(widget);
    ASSERT_TRUE(box) << "the modal is a " << widget->metaObject()->className();
    if (text)
        *text = box->text();
    QAbstractButton* button = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
    ASSERT_TRUE(button);
    button->click();
}

// Types `name` into the save dialog as TypeIntoSaveDialog does and answers
// the question about replacing a file with `replace`. A timer's own slot is
// not run again while it runs: the question, which comes up inside the Enter,
// is answered by a timer of its own. The question's text, empty when none
// was asked.
inline QString TypeAndAnswerReplace(QWidget* dialog, const QString& name, bool replace,
                                    const QString& filter = QString())
{
    QString text;
    QTimer question;
    QObject::connect(&question, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!qobject_cast<QMessageBox*>(modal))
            return;
        question.stop();
        AnswerReplaceQuestion(modal, replace, &text);
    });
    question.start(0);
    TypeIntoSaveDialog(dialog, name, filter);
    return text;
}

// What the next save dialog showed, as AnswerNextSaveDialog answered it.
struct SaveDialogRun
{
    bool shown = false; // a file dialog came up and was answered
    QString question;   // the question about replacing a file, empty when none was asked
};

// Answers the next modal save dialog: `filter` chosen (when given), `name`
// typed, Enter pressed, a question about replacing a file answered with
// `replace`; a dialog still open after that (a "No") is cancelled.
inline std::shared_ptr<SaveDialogRun> AnswerNextSaveDialog(const QString& name, bool replace,
                                                           const QString& filter = QString(), int limitMs = 20000)
{
    auto run = std::make_shared<SaveDialogRun>();
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(limitMs);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!dialog) {
            ADD_FAILURE() << "no save dialog came up";
            return;
        }
        run->shown = true;
        run->question = TypeAndAnswerReplace(dialog, name, replace, filter);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start(0);
    return run;
}

// A file of `content` dated `kOldTime`, so that any writing shows in its time.
inline const QDateTime kOldTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
inline bool WriteOldFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return file.open(QIODevice::ReadWrite) && file.setFileTime(kOldTime, QFileDevice::FileModificationTime);
}

// Whether the file still holds `content` and its old time.
inline ::testing::AssertionResult Untouched(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << path.toStdString() << " is gone";
    const QByteArray now = file.readAll();
    if (now != content)
        return ::testing::AssertionFailure() << path.toStdString() << " was rewritten";
    const QDateTime time = QFileInfo(path).lastModified();
    if (time != kOldTime)
        return ::testing::AssertionFailure() << path.toStdString() << " has the time "
                                             << time.toString(Qt::ISODateWithMs).toStdString();
    return ::testing::AssertionSuccess();
}
