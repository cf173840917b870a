#pragma once
// The application's log: installs the process-wide Qt message handler that
// appends every message to "log.txt" in the configuration folder, and keeps
// the user-visible operation log of camera setting changes (bounded, merged
// for quick repeats of one property, exportable as CSV).
//
// Singleton; the first GetInstance() must run on the GUI thread before other
// threads start. The intake operations may be called from any thread (the
// camera layer's log signals reach them by direct connection); the entry
// list is guarded by its own mutex. The message handler serialises its
// writes with a process-wide mutex and keeps the log file open between
// messages.

#include "deviceprofile_export.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT CameraLogManager : public QObject
{
    Q_OBJECT

public:
    // One entry of the operation log.
    struct LogModel
    {
        int code = 0;        // capability or property id
        int value = 0;       // the value text as a decimal integer, else 0
        QDateTime dateTime;  // local time of the conversion
        QString description; // the text shown to the user
        int logType = 0;     // 0 capability, 1 property, 2 free text
    };

    static CameraLogManager* GetInstance();

    void AddStringLog(const QString& text);
    QList<LogModel> GetLogMessages() const;
    // Asks for a file name, then writes the entries as CSV.
    void ExportLogMessage();
    // Writes the entries as CSV to `path`; false when it cannot be opened
    // or a write fails.
    bool ExportLogMessage(const QString& path) const;

    // Text of one message (layout: type, id in hex or text, value, channel).
    void ConvertMsg(const QStringList& message, LogModel& entry) const;
    QString FindCodeDesc(int id, bool isProperty) const;
    // The names of the capabilities and of the properties by id, as the log
    // writes them: in the language loaded now (the manager takes them once,
    // as it is made).
    static QMap<int, QString> CapabilityNames();
    static QMap<int, QString> PropertyNames();
    static QString GetSpecialResult(int id, int channel, const QString& value);

    // Installs the message handler that writes every message to the log
    // file of the configuration folder (the constructor installs it too):
    // called first thing at the start, so that nothing logged before the log
    // manager exists reaches the console.
    static void InstallLogFile();
    // The log file written by the message handler.
    static QString GetLogFilePath();
    // Deletes the file when it is larger than kMaxLogFileBytes; true when
    // it was deleted.
    static bool RemoveOversizedLog(const QString& path);

    // Largest number of stored entries.
    static constexpr int kMaxEntries = 1001;
    // Repeats of one property within this time make one entry.
    static constexpr int kMergeWindowMs = 2000;
    // Largest size of the log file that survives a start.
    static constexpr qint64 kMaxLogFileBytes = 10485760;

signals:
    void SignalUpdateLogUI();

public slots:
    void slotAddStringLog(QString value);
    void slotAddCapabilityLog(int capabilityID, int value);
    void slotAddPropertyLog(int propertyID, double value, int channel);

private:
    CameraLogManager();
    void InitMap();
    void InitFilter();
    // Converts, filters and stores; true when an entry was added.
    bool AppenMsg(const QStringList& message);
    bool IsLog(const LogModel& entry) const;

    QString configFolder;
    QMap<int, QString> capabilityNames;
    QMap<int, QString> propertyNames;
    QList<int> excludedProperties;
    QList<int> excludedCapabilities;
    QList<int> nameOnlyProperties;
    // Guards `entries`.
    mutable QMutex entriesMutex;
    QList<LogModel> entries;
};
