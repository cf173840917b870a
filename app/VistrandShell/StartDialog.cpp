/*
 * Picks the animation for the screen's zoom ratio, plays it in a label and shows the dialog at the
 * size of the first frame, all in the constructor, so creating the object is enough to put it on
 * screen.
 */
#include "StartDialog.h"

#include "CommonKit.h"
#include "ShellLog.h"
#include "ShellResources.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScreen>

StartDialog::StartDialog(QWidget* parent) : QDialog(parent)
{
    ShellResources::Init();
    setObjectName(QStringLiteral("StartDialog"));
    setWindowTitle(QString());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    layout->addWidget(label);

    movie = new QMovie(PictureFor(CommonKit::GetScreenZoomRatio()), QByteArray(), this);
    label->setMovie(movie);
    label->setScaledContents(true);
    // Starting the movie loads its first frame; before that currentImage() is empty and gives no
    // size for the dialog.
    movie->start();
    const QSize frame = movie->currentImage().size();
    qCDebug(lcShell, "start gif: %d %d", frame.width(), frame.height());

    show();
    // The size is fixed before the move, which centres by width() and height().
    setFixedSize(frame);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

StartDialog::~StartDialog() = default;

QString StartDialog::PictureFor(double zoomRatio)
{
    return zoomRatio > 1.5 ? QStringLiteral(":/vistrand2x.gif") : QStringLiteral(":/vistrand.gif");
}
