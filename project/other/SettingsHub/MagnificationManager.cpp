/*
 * Drives an objective turret over a serial port and keeps a magnification text for each hole.
 * Connecting opens a port and loads the list from the ini file; moves and position queries go out
 * as frames built by MagnificationProtocol. No call waits for an answer: replies come back through
 * slotReadData, the one place that changes magnificationIndex. When the device disappears,
 * slotSerialError closes the port and empties the list.
 */
#include "MagnificationManager.h"

#include "MagnificationProtocol.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <NoticeBox.h>

#include <QSerialPortInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace {

MagnificationManager::PortLister& Lister()
{
    // The function-local static is created on first use, so SetPortLister can replace the default
    // before the manager exists.
    static MagnificationManager::PortLister lister = [] {
        QStringList names;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            names << info.portName();
        return names;
    };
    return lister;
}

} // namespace

void MagnificationManager::SetPortLister(PortLister lister)
{
    Lister() = std::move(lister);
}

MagnificationManager* MagnificationManager::GetInstance()
{
    static MagnificationManager* instance = new MagnificationManager();
    return instance;
}

MagnificationManager::MagnificationManager() : serialPort(new QSerialPort(this))
{
    // The slots are connected before the port is opened, so they are in place for its first data.
    // Signals emitted during construction reach no outside listener, because GetInstance() has not
    // returned yet; callers read the getters instead.
    connect(serialPort, &QSerialPort::readyRead, this, &MagnificationManager::slotReadData);
    connect(serialPort, &QSerialPort::errorOccurred, this, &MagnificationManager::slotSerialError);
    ConnectSerialPort();
    // The automatic connection does not ask for the position itself. With no open port, Write
    // drops this query.
    InitMagnificationIndex();
}

QString MagnificationManager::ConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/MagnificationManager.ini";
}

QStringList MagnificationManager::GetSerialPortList() const
{
    // An empty lister gives an empty list; calling an empty std::function would throw.
    return MagnificationProtocol::PortListOrder(Lister() ? Lister()() : QStringList());
}

void MagnificationManager::ApplyLineSettings(const QString& name)
{
    serialPort->setPortName(name);
    serialPort->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
}

bool MagnificationManager::ConnectSerialPort()
{
    const QStringList list = GetSerialPortList();
    bool com1Skipped = false;
    const QStringList candidates = MagnificationProtocol::AutoPortCandidates(list, &com1Skipped);
    if (com1Skipped)
        qCDebug(lcSettings) << "COM1 not connect";
    if (candidates.isEmpty())
        return false;
    // A port that is already open is kept as it is, without a reload or a signal.
    if (serialPort->isOpen())
        return true;
    // QSerialPort opens a port exclusively (lock file and TIOCEXCL): a port
    // that another program holds fails here and is skipped, so the position
    // query never reaches a device that program is talking to.
    for (const QString& name : candidates) {
        ApplyLineSettings(name);
        if (!serialPort->open(QIODevice::ReadWrite)) {
            qCInfo(lcSettings) << "serial port" << name << "skipped:" << serialPort->errorString();
            continue;
        }
        currentPortName = name;
        LoadConfig();
        emit signalUpdateMagnificationList();
        qCDebug(lcSettings) << "Device connect successful!";
        return true;
    }
    // No port could be opened. The first candidate is still remembered, so GetCurrentSerialPort()
    // can name a port while IsConnected() is false.
    currentPortName = candidates.first();
    ApplyLineSettings(currentPortName);
    return false;
}

// Works as a toggle: a working connection is closed whatever portName says, and true then means
// disconnected, so changing ports takes a second call. The list is emptied and signalled first,
// which leaves listeners without old magnifications after a disconnect or a failed open.
bool MagnificationManager::ConnectSerialPort(const QString& portName)
{
    currentPortName = portName;
    ApplyLineSettings(portName);
    magnificationList.clear();
    emit signalUpdateMagnificationList();
    if (IsConnected()) {
        serialPort->close(); // the disconnect
        return true;
    }
    if (serialPort->isOpen())
        serialPort->close(); // lost after a resource error
    if (serialPort->open(QIODevice::ReadWrite)) {
        LoadConfig();
        InitMagnificationIndex();
        emit signalUpdateMagnificationList();
        qCDebug(lcSettings) << "Device connect successful!";
        NoticeBox::about(messageParent, QString(), tr("Connect succeed."));
        return true;
    }
    NoticeBox::about(messageParent, QString(), tr("Connect failed."));
    return false;
}

bool MagnificationManager::IsConnected() const
{
    // The port object can still be open after the device has gone, so its last error counts too.
    return serialPort && serialPort->isOpen() && serialPort->error() != QSerialPort::ResourceError;
}

void MagnificationManager::Write(const QByteArray& frame)
{
    // A closed port loses the frame, as a turret that is not there would.
    if (!serialPort->isOpen() || frame.isEmpty())
        return;
    serialPort->write(frame);
}

void MagnificationManager::InitMagnificationIndex()
{
    Write(MagnificationProtocol::PositionQuery());
}

void MagnificationManager::SetMagnificationIndex(int index)
{
    if (index < 0 || index >= MagnificationProtocol::kMaxHole) {
        qCWarning(lcSettings, "turret hole index %d has no move frame", index);
        return;
    }
    // The protocol counts holes from 1: index 2 is sent as hole 3.
    Write(MagnificationProtocol::MoveFrame(index + 1));
}

void MagnificationManager::SetMagnification(const QString& text)
{
    if (magnificationList.isEmpty() || !magnificationList.contains(text) || text == GetMagnification())
        return;
    // If two holes carry the same text, the first of them is chosen.
    SetMagnificationIndex(magnificationList.indexOf(text));
}

QString MagnificationManager::GetMagnification() const
{
    // value() returns an empty string for an index outside the list, for example when a disconnect
    // has emptied the list but left the index.
    return magnificationList.value(magnificationIndex);
}

void MagnificationManager::SetMagnificationList(const QStringList& list)
{
    magnificationList = list;
    emit signalUpdateMagnificationList();
    SaveConfig();
}

void MagnificationManager::SetHoleCount(int count)
{
    if (count < 1 || count > MagnificationProtocol::kMaxHole) {
        qCWarning(lcSettings, "turret hole count %d refused", count);
        return;
    }
    holeCount = count;
    // Saving first puts the new count into the file; otherwise LoadConfig would bring back the old
    // one. Going from 5 to 6 holes adds the stored sixth text, or "60X" if there is none. Going
    // down leaves the higher entries in the file, so they return when the count is raised again.
    SaveConfig();
    LoadConfig();
    emit signalUpdateMagnificationList();
}

void MagnificationManager::slotReadData()
{
    const QByteArray data = serialPort->readAll();
    if (data.isEmpty())
        return;
    qCDebug(lcSettings, "slot read data, %d", int(data.size()));
    for (int i = 0; i < data.size(); ++i)
        qCDebug(lcSettings, "buf%d %d %02x ", i + 1, int(uint8_t(data[i])), unsigned(uint8_t(data[i])));
    // A reply may arrive in pieces, say 4 bytes and then 3, so the remainder has to survive
    // between calls.
    receiveBuffer.append(data);
    qCDebug(lcSettings, "slot read dataList, %d", int(receiveBuffer.size()));
    for (int i = 0; i < receiveBuffer.size(); ++i)
        qCDebug(lcSettings, "%d %d %02x ", i, int(uint8_t(receiveBuffer[i])),
                unsigned(uint8_t(receiveBuffer[i])));

    for (int hole : MagnificationProtocol::TakeReplies(receiveBuffer)) {
        int index = hole - 1;
        // A hole beyond the list is reported as the last entry: with 5 entries, hole 7 gives index
        // 6, which becomes 4.
        if (index >= magnificationList.size())
            index = magnificationList.size() - 1;
        magnificationIndex = index;
        emit signalUpdateMagnificationIndex(index);
    }
}

void MagnificationManager::slotSerialError(QSerialPort::SerialPortError error)
{
    qCDebug(lcSettings) << "QSerialPort::SerialPortError" << error;
    // A failed open reports its error while the port is closed. Returning here keeps such attempts
    // from being handled as an unplugged device.
    if (!serialPort->isOpen() || serialPort->error() != QSerialPort::ResourceError)
        return;
    // The device was unplugged.
    serialPort->close();
    magnificationList.clear();
    emit signalUpdateMagnificationList();
    // Blocks the GUI thread for 100 ms. By the time signalUpdateConnect goes out, the port is
    // closed and the list is empty.
    QThread::msleep(100);
    emit signalUpdateConnect();
}

void MagnificationManager::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(ConfigPath());
    if (!opened)
        return;
    QSettings& s = *opened;
    magnificationList.clear();
    // The stored count is forced into 0..7, and text that is not a number becomes 0, giving an
    // empty list. With nothing stored the current count stays, and 5 holes default to 10X up to
    // 50X.
    holeCount = std::clamp(s.value("holeCount", holeCount).toInt(), 0, MagnificationProtocol::kMaxHole);
    for (int i = 0; i < holeCount; ++i)
        magnificationList << s.value(QStringLiteral("magnification%1").arg(i),
                                     QStringLiteral("%1X").arg(10 * (i + 1)))
                                 .toString();
}

void MagnificationManager::SaveConfig()
{
    const auto opened = CommonKitSettingsFile::Open(ConfigPath());
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("holeCount", holeCount);
    s.setValue("count", magnificationList.size());
    for (int i = 0; i < magnificationList.size(); ++i)
        s.setValue(QStringLiteral("magnification%1").arg(i), magnificationList[i]);
}
