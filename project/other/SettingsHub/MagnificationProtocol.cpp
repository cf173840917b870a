/*
 * Builds the command frames for the turret, cuts its replies out of a receive buffer and orders
 * the serial ports for the automatic connection. The functions keep no state: TakeReplies shortens
 * the caller's buffer, which is to be passed again once new bytes are appended. Both frame
 * builders finish through WithChecksum, and AutoPortCandidates extends the choice made by
 * ChooseAutoPort.
 */
#include "MagnificationProtocol.h"

namespace MagnificationProtocol {

namespace {

QByteArray WithChecksum(QByteArray frame)
{
    unsigned sum = 0;
    // The sum leaves out the opening 5A A5. For a move to hole 3 it is 06+83+10+03+01+00+03 = A0
    // in hexadecimal.
    for (int i = 2; i < frame.size(); ++i)
        sum += uint8_t(frame[i]);
    frame.append(char(sum & 0xff));
    return frame;
}

} // namespace

QByteArray PositionQuery()
{
    return WithChecksum(QByteArray::fromHex("5AA50684100301"
                                            "0000"));
}

QByteArray MoveFrame(int hole)
{
    if (hole < 1 || hole > kMaxHole)
        return {};
    QByteArray frame = QByteArray::fromHex("5AA50683100301"
                                           "00");
    frame.append(char(hole));
    return WithChecksum(frame);
}

QList<int> TakeReplies(QByteArray& buffer)
{
    QList<int> holes;
    while (buffer.size() >= kReplyLength) {
        // Resynchronise on the frame start before every block, so that one
        // stray byte does not shift all later replies out of step.
        if (uint8_t(buffer[0]) != 0x5A) {
            const int first = buffer.indexOf(char(0x5A));
            buffer.remove(0, first < 0 ? buffer.size() : first);
            // Check the length again, since fewer than 7 bytes may be left.
            continue;
        }
        if (uint8_t(buffer[2]) == 0x03)
            holes.append(uint8_t(buffer[6]));
        buffer.remove(0, kReplyLength);
    }
    return holes;
}

QStringList PortListOrder(const QStringList& enumerated)
{
    QStringList list;
    for (const QString& name : enumerated)
        list.prepend(name);
    return list;
}

bool IsFirstSystemPort(const QString& name)
{
    return name == QLatin1String("COM1") || name == QLatin1String("ttyS0") ||
           name == QLatin1String("/dev/ttyS0");
}

QString ChooseAutoPort(const QStringList& list, bool* com1Skipped)
{
    if (com1Skipped)
        *com1Skipped = false;
    if (list.isEmpty())
        return {};
    if (!IsFirstSystemPort(list.first()))
        return list.first();
    if (com1Skipped)
        *com1Skipped = true;
    // When COM1 is the only port this is an empty string, so nothing is opened automatically.
    return list.value(1);
}

QStringList AutoPortCandidates(const QStringList& list, bool* com1Skipped)
{
    const QString chosen = ChooseAutoPort(list, com1Skipped);
    if (chosen.isEmpty())
        return {};
    QStringList candidates{chosen};
    // For the list COM1, COM4, COM3 the result is COM4, COM3.
    for (const QString& name : list) {
        if (!IsFirstSystemPort(name) && !candidates.contains(name))
            candidates << name;
    }
    return candidates;
}

} // namespace MagnificationProtocol
