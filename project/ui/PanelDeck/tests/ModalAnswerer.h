// Test helper: answers every modal dialog that a pane runs while the helper
// lives, and records what each one said. Yes/No questions get `answer`,
// file dialogs select `path` (or are cancelled when it is empty), every
// other dialog is closed.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class ModalAnswerer
{
public:
    explicit ModalAnswerer(int answer = 0, QString path = QString()) : answer(answer), path(std::move(path))
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { AnswerOpenDialog(); });
        poll.start(5);
    }

    int answer;       // result of Yes/No questions: 1 yes, 0 no
    QString path;     // what file dialogs choose; empty: cancel
    QStringList said; // the label texts of each dialog answered, in order

private:
    void AnswerOpenDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            said << "file dialog: " + files->windowTitle();
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->setDirectory(QFileInfo(path).absolutePath());
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept"); // protected in QFileDialog, a slot in QDialog
            return;
        }
        QStringList texts;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        said << texts.join(" | ");
        if (QString(dialog->metaObject()->className()) == "HVInformationDlg")
            dialog->done(answer);
        else
            dialog->reject();
    }

    QTimer poll;
};
