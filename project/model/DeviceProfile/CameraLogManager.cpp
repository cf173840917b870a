#include "CameraLogManager.h"

#include "CommonKit.h"
#include "ProfileEnvironment.h"
#include "ProfileLog.h"
#include "SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextStream>

namespace {

// The message handler's state. The mutex serialises the writes of every
// thread and guards the path and the open file; the file stays open between
// messages so that logging costs one write and one flush.
struct LogFileState
{
    QMutex mutex;
    QString folder;
    QFile file;
};

LogFileState& LogFile()
{
    // Never destroyed: messages may arrive while statics are torn down.
    static LogFileState* state = new LogFileState;
    return *state;
}

void MessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    LogFileState& state = LogFile();
    QMutexLocker lock(&state.mutex);
    if (!state.file.isOpen()) {
        state.file.setFileName(state.folder + "//log.txt");
        if (!state.file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
    }
    const QString line =
        QString("[%1] %2").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz"), message);
    state.file.write(line.toLocal8Bit());
    state.file.write("\r\n");
    state.file.flush();
}

} // namespace

CameraLogManager* CameraLogManager::GetInstance()
{
    static CameraLogManager* const instance = new CameraLogManager();
    return instance;
}

CameraLogManager::CameraLogManager()
{
    InitMap();
    InitFilter();
    configFolder = CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, "");
    InstallLogFile();
}

void CameraLogManager::InstallLogFile()
{
    {
        QMutexLocker lock(&LogFile().mutex);
        LogFile().folder = CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, "");
        LogFile().file.close();
    }
    RemoveOversizedLog(GetLogFilePath());
    qInstallMessageHandler(MessageHandler);
}

QString CameraLogManager::GetLogFilePath()
{
    QMutexLocker lock(&LogFile().mutex);
    return LogFile().folder + "//log.txt";
}

bool CameraLogManager::RemoveOversizedLog(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= kMaxLogFileBytes)
        return false;
    return QFile::remove(path);
}

void CameraLogManager::AddStringLog(const QString& text)
{
    if (AppenMsg(QStringList() << "2" << text))
        emit SignalUpdateLogUI();
}

void CameraLogManager::slotAddStringLog(QString value)
{
    AddStringLog(value);
}

void CameraLogManager::slotAddCapabilityLog(int capabilityID, int value)
{
    PROFILE_DEBUG("capabilityID: 0x%0x value: %d", capabilityID, value);
    const QStringList message = {"0", QString::number(capabilityID, 16), QString::number(value)};
    if (AppenMsg(message))
        emit SignalUpdateLogUI();
}

void CameraLogManager::slotAddPropertyLog(int propertyID, double value, int channel)
{
    PROFILE_DEBUG("propertyID: 0x%0x value: %lf", propertyID, value);
    const QStringList message = {"1", QString::number(propertyID, 16), QString::number(value, 'g', 6),
                                 QString::number(channel)};
    if (AppenMsg(message))
        emit SignalUpdateLogUI();
}

QList<CameraLogManager::LogModel> CameraLogManager::GetLogMessages() const
{
    // A list of its own, not one sharing the log's: the log grows on other
    // threads (a camera opened on the camera thread logs its settings) while
    // the reader walks its copy.
    QMutexLocker lock(&entriesMutex);
    QList<LogModel> copy = entries;
    copy.detach();
    return copy;
}

bool CameraLogManager::AppenMsg(const QStringList& message)
{
    LogModel entry;
    ConvertMsg(message, entry);
    QMutexLocker lock(&entriesMutex);
    if (!IsLog(entry))
        return false;
    if (entries.size() >= kMaxEntries)
        entries.removeFirst();
    entries.append(entry);
    return true;
}

bool CameraLogManager::IsLog(const LogModel& entry) const
{
    if (entry.logType == 0 && excludedCapabilities.contains(entry.code))
        return false;
    if (entry.logType == 1 && excludedProperties.contains(entry.code))
        return false;
    if (entry.description.isEmpty())
        return false;
    if (entries.isEmpty())
        return true;
    const LogModel& newest = entries.last();
    if (newest.logType == 1 && entry.logType == 1 && newest.code == entry.code &&
        newest.dateTime.msecsTo(entry.dateTime) < kMergeWindowMs)
        return false;
    return true;
}

void CameraLogManager::ExportLogMessage()
{
    const QString proposal = QDir::currentPath() + "/" + "logMessage" +
                             ProfileEnvironment::Now().toString("yyyyMMddHHmmss") + ".csv";
    const QString path =
        SaveFileDialog::GetSaveFileName(QApplication::activeWindow(), tr("save"), proposal, "csv File(*.csv)");
    if (path.isEmpty())
        return;
    if (!ExportLogMessage(path))
        PROFILE_DEBUG("open file fail");
}

bool CameraLogManager::ExportLogMessage(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << tr("DateTime") << "," << tr("Description") << ","
           << "\n";
    // Camera texts may hold commas, quotes or a leading "=": such cells are
    // quoted, plain ones written as they are.
    for (const LogModel& entry : GetLogMessages())
        stream << entry.dateTime.toString("yyyy-MM-dd HH:mm:ss") << "," << CommonKit::CsvCell(entry.description)
               << ","
               << "\n";
    // A full disc or a failing device shows only when the buffers are
    // written out: the answer is true only when every byte reached the file.
    stream.flush();
    const bool streamed = stream.status() == QTextStream::Ok && file.flush();
    file.close();
    return streamed && file.error() == QFileDevice::NoError;
}
