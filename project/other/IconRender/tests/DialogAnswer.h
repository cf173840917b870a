#pragma once

// Answers the modal dialogs of a test in the order they open: each
// AnswerNext() queues one answer; a single poll (every 10 ms, while answers
// are queued) hands each newly opened modal dialog to the next answer, which
// records its texts, lets the caller fill it in, then closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace dialoganswer {

struct Seen {
    bool opened = false;
    QStringList texts; // texts of the dialog's labels
};

struct Answer {
    bool accept;
    std::function<void(QDialog*)> act;
    std::shared_ptr<Seen> seen;
};

struct Queue {
    std::deque<Answer> answers;
    QList<QPointer<QDialog>> handled;
    QTimer timer;
    Queue()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
    }
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || answers.empty() || handled.contains(QPointer<QDialog>(dialog)))
            return;
        handled << QPointer<QDialog>(dialog);
        Answer answer = answers.front();
        answers.pop_front();
        if (answers.empty())
            timer.stop();
        answer.seen->opened = true;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            answer.seen->texts << label->text();
        if (answer.act)
            answer.act(dialog);
        const char* button = answer.accept ? "pushButtonYes" : "pushButtonNo";
        if (auto* b = dialog->findChild<QAbstractButton*>(button))
            b->click();
        else if (answer.accept)
            dialog->accept();
        else
            dialog->reject();
    }
};

inline Queue& TheQueue()
{
    static Queue* queue = new Queue(); // lives as long as the test program
    return *queue;
}

inline std::shared_ptr<Seen> AnswerNext(bool accept, std::function<void(QDialog*)> act = {})
{
    auto seen = std::make_shared<Seen>();
    TheQueue().answers.push_back({accept, std::move(act), seen});
    TheQueue().timer.start(10);
    return seen;
}

// Drops answers that no dialog used (call at the end of a test).
inline void Reset()
{
    TheQueue().answers.clear();
    TheQueue().timer.stop();
}

// Sets the text of the dialog's line edit (the rename dialog).
inline std::function<void(QDialog*)> TypeText(const QString& text)
{
    return [text](QDialog* dialog) {
        if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText(text);
    };
}

} // namespace dialoganswer
