#include "BackgroundImageWarning.h"

#include "NoticeBox.h"

#include <QCoreApplication>

void ShowBackgroundImageWarning(QWidget* parent, int code)
{
    const char* text = nullptr;
    switch (code) {
    case 1: text = QT_TRANSLATE_NOOP("SubtractBackgroudUI", "Background image mismatch!"); break;
    case 2: text = QT_TRANSLATE_NOOP("SubtractBackgroudUI", "Background image file does not exist!"); break;
    case 3: text = QT_TRANSLATE_NOOP("SubtractBackgroudUI", "Reference image mismatch!"); break;
    case 4: text = QT_TRANSLATE_NOOP("SubtractBackgroudUI", "Reference image file does not exist!"); break;
    default: return; // 0 preview stopped, 5 applied
    }
    NoticeBox::about(parent, QCoreApplication::translate("SubtractBackgroudUI", "Warning"),
                     QCoreApplication::translate("SubtractBackgroudUI", text));
}
