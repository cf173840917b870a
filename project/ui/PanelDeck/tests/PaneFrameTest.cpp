// The pane test frame itself: modal questions, file dialogs and fading
// notices answered and read as the pane tests rely on, and the python3
// reader at hand.
#include "NoticeBox.h"
#include "PaneFixture.h"

#include <QFileDialog>
#include <QTemporaryDir>

namespace {

TEST(PaneFrame, AnswersModalQuestionsAndFileDialogs)
{
    QString shown;
    std::shared_ptr<bool> answered = AnswerNextModalWith(1, &shown);
    EXPECT_EQ(1, NoticeBox::information(nullptr, "Title", "Delete it?"));
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(shown.contains("Delete it?")) << shown.toStdString();
    AnswerNextModalWith(0);
    EXPECT_EQ(0, NoticeBox::information(nullptr, "Title", "Delete it?"));

    QTemporaryDir folder;
    const QString path = folder.filePath("chosen.txt");
    AnswerNextFileDialog(path);
    EXPECT_EQ(path, QFileDialog::getSaveFileName(nullptr, "Save", folder.path(), "Text (*.txt)", nullptr,
                                                 QFileDialog::DontUseNativeDialog));
    AnswerNextFileDialog(QString());
    EXPECT_TRUE(QFileDialog::getOpenFileName(nullptr, "Open", folder.path(), QString(), nullptr,
                                             QFileDialog::DontUseNativeDialog)
                    .isEmpty());
}

TEST(PaneFrame, ReadsFadingNoticesAndRunsPython)
{
    EXPECT_TRUE(FadingNoticeTexts().isEmpty());
    NoticeBox::fade(nullptr, "Saved.", 5.0);
    EXPECT_EQ((QStringList{"Saved."}), FadingNoticeTexts());
    EXPECT_EQ("6", RunPython("import sys; print(sum(map(int, sys.argv[1:])))", {"1", "2", "3"}));
}

} // namespace
