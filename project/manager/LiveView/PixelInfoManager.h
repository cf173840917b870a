#pragma once
// The value of the pixel under the mouse for the live view's status line.
// The view reports the mouse position (GUI thread); about once a second the
// preview thread reads that pixel of the current frame and emits the
// position with the value as text (queued to the view).
//
// One instance, never deleted. One mutex guards the position and the values
// read, so the getters may run on any thread.
#include "HvImage.h"
#include "liveview_export.h"

#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QString>

class LIVEVIEW_EXPORT PixelInfoManager : public QObject
{
    Q_OBJECT
public:
    static PixelInfoManager* GetInstance();
    // Constructs a separate instance (tests); the program uses GetInstance().
    PixelInfoManager() = default;

    void SetPixelCoordinates(int x, int y);
    QPointF GetPos();
    // Reads the pixel at the stored position, kept inside the frame (the
    // kept position is stored), and emits signalUpdatePixelInfo.
    void UpdatePixelInfo(const HVCAM_FRAME& frame);

    // "(x, y)".
    QString GetPosInfo();
    // The grey value; empty for a colour pixel or before the first read.
    QString GetGrayInfo();
    // The grey value, or "(red, green, blue)".
    QString GetRGBInfo();
    // "Pos:(x,y) Gray:v" or "Pos:(x,y) RGB:(r,g,b)".
    QString GetPixelInfo();

signals:
    void signalUpdatePixelInfo(QPointF pos, QString rgbInfo);

public slots:
    // Stores the position truncated toward zero.
    void slotUpdateMousePosition(QPointF pos);

private:
    QMutex mutex; // guards every field below
    int x = 0;
    int y = 0;
    int gray = -1;  // -1: three-channel frame, or nothing read yet
    int red = -1;   // -1: not a three-channel frame, or nothing read yet
    int green = -1;
    int blue = -1;
};
