#pragma once
// The serial protocol of the motorised objective turret: the frames sent to
// it and the position replies it sends back. Pure functions, no I/O.
//
// Every frame opens with 5A A5; a sent frame's third byte counts the bytes
// after it before the checksum, which is the low 8 bits of the sum of the
// bytes from the third to the last data byte. A reply is 7 bytes,
// 5A A5 03 x x x p, with p the 1-based hole.
#include "settingshub_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace MagnificationProtocol {

constexpr int kReplyLength = 7;
constexpr int kMaxHole = 7;

// 5A A5 06 84 10 03 01 00 00 9E
SETTINGSHUB_EXPORT QByteArray PositionQuery();
// 5A A5 06 83 10 03 01 00 0p cs for hole 1..7; empty for any other hole.
SETTINGSHUB_EXPORT QByteArray MoveFrame(int hole);
// Takes the complete replies out of buffer and returns their hole bytes
// (1-based, as sent). While at least a reply's length is buffered, bytes in
// front of a 5A are dropped and 7-byte blocks whose third byte is not 03 are
// dropped; fewer than 7 bytes wait for more.
SETTINGSHUB_EXPORT QList<int> TakeReplies(QByteArray& buffer);

// The port list as the user sees it: each enumerated name in front of the
// earlier ones.
SETTINGSHUB_EXPORT QStringList PortListOrder(const QStringList& enumerated);
// True for the machine's first built-in serial port, which the automatic
// connection leaves alone: "COM1" on Windows, "ttyS0" (or "/dev/ttyS0") on
// Linux.
SETTINGSHUB_EXPORT bool IsFirstSystemPort(const QString& name);
// The port the automatic connection takes from that list: the first, or the
// second when the first is the first system port (com1Skipped set); empty
// when none.
SETTINGSHUB_EXPORT QString ChooseAutoPort(const QStringList& list, bool* com1Skipped = nullptr);
// The ports the automatic connection tries in turn: ChooseAutoPort's choice,
// then the rest of the list in order, never the first system port. A port
// another program holds fails to open and the next one is tried.
SETTINGSHUB_EXPORT QStringList AutoPortCandidates(const QStringList& list, bool* com1Skipped = nullptr);

} // namespace MagnificationProtocol
