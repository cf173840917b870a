#pragma once

#include <QSize>
#include <QString>

class QImage;

namespace formatbridge {

bool ReadSpeSize(const QString& path, QSize& size);
// Frame 0 of an SPE file as a grey picture of the frame's own size, the
// picture that an opened file shows (its pixels are the file's values). With
// `curveOfSpectra`, a spectrum of fewer than eight rows is drawn as a curve
// instead (the file's tile): one column per value, at most 4096 columns
// (wider spectra get the range of values of each column). Null when the
// file gives no frame.
QImage* ReadSpePicture(const QString& path, bool curveOfSpectra);

} // namespace formatbridge
