#pragma once
// The application's message boxes. GUI thread only; every parent may be null.

#include "noticebox_export.h"

#include <QString>

class QWidget;

class NOTICEBOX_EXPORT NoticeBox
{
public:
    NoticeBox() = default;

    // A message with OK, run modally.
    static void about(QWidget* parent, const QString& title, const QString& text);
    // A Yes/No question, run modally: 1 after Yes, 0 after No or any other close.
    static int information(QWidget* parent, const QString& title, const QString& text);
    // A message with a "Don't show again." box: 1 when OK was pressed with it checked, else 0.
    static int ExtendAbout(QWidget* parent, const QString& title, const QString& text);
    // Memory information with OK, run modally.
    static void Memoryinfo(QWidget* parent, const QString& title, const QString& text);
    // Continue (0, also any other close) or Finish (1); the text is not shown.
    static int Multiroidlg(QWidget* parent, const QString& text);
    // A notice that fades out over the given seconds; returns at once.
    static void fade(QWidget* parent, const QString& text, double seconds);
};
