#pragma once
// A motorised objective turret on a serial line (115200 baud, 8N1): finds
// and opens the port, asks the turret for its position, moves it, and keeps
// the user's list of the magnification in each hole (10X, 20X, ...).
//
// One instance, never deleted; MagnificationManager.ini in the application
// configuration folder. GUI thread only: the port's signals arrive there.
#include "settingshub_export.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class SETTINGSHUB_EXPORT MagnificationManager : public QObject
{
    Q_OBJECT
public:
    // The source of the serial port names, in the system's enumeration
    // order; by default Qt's list of available ports. Replace it before the
    // first GetInstance to reach a turret on a port the system does not
    // list (a pseudo-terminal, for example).
    using PortLister = std::function<QStringList()>;
    static void SetPortLister(PortLister lister);

    static MagnificationManager* GetInstance();

    // Automatic connection: the first listed port (not COM1, or ttyS0 on
    // Linux, when another one exists), opened quietly; a port another
    // program holds is skipped for the next one.
    bool ConnectSerialPort();
    // Connect to the named port, or disconnect it when it is connected.
    bool ConnectSerialPort(const QString& portName);
    QStringList GetSerialPortList() const;
    QString GetCurrentSerialPort() const { return currentPortName; }
    bool IsConnected() const;

    void InitMagnificationIndex();
    // Moves to hole index + 1 (indexes 0..6); the index changes when the
    // turret replies. Other indexes are ignored.
    void SetMagnificationIndex(int index);
    int GetMagnificationIndex() const { return magnificationIndex; }
    void SetMagnification(const QString& text);
    QString GetMagnification() const;
    QStringList GetMagnificationList() const { return magnificationList; }
    void SetMagnificationList(const QStringList& list);
    int GetHoleCount() const { return holeCount; }
    // 1..7 holes (the turret's move frames); other counts are ignored.
    void SetHoleCount(int count);
    void SetWidget(QWidget* widget) { messageParent = widget; }

signals:
    void signalUpdateMagnificationList();
    void signalUpdateMagnificationIndex(int index);
    void signalUpdateConnect();

private slots:
    void slotReadData();
    void slotSerialError(QSerialPort::SerialPortError error);

private:
    MagnificationManager();
    void ApplyLineSettings(const QString& name);
    void Write(const QByteArray& frame);
    void LoadConfig();
    void SaveConfig();
    static QString ConfigPath();

    QStringList magnificationList;
    QSerialPort* serialPort = nullptr; // child of the manager
    QString currentPortName;
    QWidget* messageParent = nullptr; // not owned
    int magnificationIndex = 0;
    QByteArray receiveBuffer;
    int holeCount = 5;
};
