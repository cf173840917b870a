/*
 * Maps a result code to a translated sentence and shows it in a notice box over the given parent.
 */
#include "BackgroundImageWarning.h"

#include "NoticeBox.h"

#include <QObject>

void ShowBackgroundImageWarning(QWidget* parent, int code)
{
    QString text;
    switch (code) {
    case 1:
        text = QObject::tr("Background image mismatch!");
        break;
    case 2:
        text = QObject::tr("Background image file does not exist!");
        break;
    case 3:
        text = QObject::tr("Reference image mismatch!");
        break;
    case 4:
        text = QObject::tr("Reference image file does not exist!");
        break;
    default:
        // Leaves before the box is reached, so success never raises an empty notice.
        return;
    }
    NoticeBox::about(parent, QObject::tr("Warning"), text);
}
