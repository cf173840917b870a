#pragma once
// Encoder settings of video recording: the recorder's encoder for AVI files,
// a fixed playback frame rate instead of the measured one, and the sound
// option. FileSaveManager owns the container choice and forwards these
// operations; it also hands this manager its configuration path.
//
// Singleton; set from the GUI thread and read by the capture pipeline's
// thread; the members are guarded by one mutex.

#include "deviceprofile_export.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class DEVICEPROFILE_EXPORT VideoRecordManager : public QObject
{
    Q_OBJECT

public:
    static VideoRecordManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();
    void SetVideoConfigDefault();

    QStringList GetEncoderList() const;
    // The four-character code at `index`; an index outside the table gives
    // the uncompressed encoder.
    unsigned long GetEncoder(int index) const;
    unsigned long GetEncoder() const;
    int GetEncoderIndex() const;
    void SetEncoderIndex(int index);
    bool IsPlayFpsChecked() const;
    void SetPlayFpsChecked(bool checked);
    int GetPlayFps() const;
    void SetPlayFps(int fps);
    void GetPlayFpsRange(int& minimum, int& maximum) const;
    bool GetRecordVoiceFlag() const;
    void SetRecordVoiceFlag(bool flag);

private:
    explicit VideoRecordManager(QObject* parent = nullptr);
    void Init();
    void InitVideoConfig();
    void SaveConfig();
    void WriteGroup(const QString& path) const;

    // Guards every member below.
    mutable QMutex mutex;
    QString configPath;
    QVector<quint32> encoderCodes;
    int encoderIndex = 0;
    bool playFpsFlag = false;
    int playFps = 25;
    bool autoStopFlag = false;
    int videoFormat = 0;
    bool recordVoiceFlag = false;
};
