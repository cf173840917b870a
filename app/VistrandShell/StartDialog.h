#pragma once
// The splash: the built-in animation (":/vistrand.gif", or ":/vistrand2x.gif"
// on screens scaled by more than 1.5) in a frameless dialog centred on the
// primary screen, shown from start-up until the main window is built; the
// event loop keeps it moving while the cameras open. GUI thread only.

#include "vistrandshell_export.h"

#include <QDialog>
#include <QString>

class QLabel;
class QMovie;

class VISTRANDSHELL_EXPORT StartDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StartDialog(QWidget* parent = nullptr);
    ~StartDialog() override;

    // The animation for a screen zoom ratio: the large one only above 1.5.
    static QString PictureFor(double zoomRatio);

    QMovie* GetMovie() const { return movie; }

private:
    QLabel* label = nullptr;
    QMovie* movie = nullptr;
};
