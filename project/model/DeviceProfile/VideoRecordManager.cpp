/*
 * Holds the encoder choice, the playback rate and related options of video recording and keeps
 * them in one settings group. A value setter locks the mutex, stores the value and calls the
 * private SaveConfig, which writes the whole group to configPath, so SetConfigPath decides where
 * changes go. Loading or saving with an explicit path leaves configPath as it is. The mutex is not
 * recursive: the private helpers take no lock and rely on their caller's.
 */
#include "SettingsFileCheck.h"
#include "VideoRecordManager.h"

#include <QMutexLocker>
#include <QSettings>

namespace {
// Puts the first character into the lowest byte: 'D', 'I', 'B', ' ' gives 0x20424944. The casts to
// quint8 keep a negative char from spreading its sign bits over the other bytes.
constexpr quint32 FourCC(char a, char b, char c, char d)
{
    return quint32(quint8(a)) | (quint32(quint8(b)) << 8) | (quint32(quint8(c)) << 16) |
           (quint32(quint8(d)) << 24);
}
constexpr quint32 kUncompressed = FourCC('D', 'I', 'B', ' ');
constexpr quint32 kMpeg4 = FourCC('M', 'P', 'G', '4');
} // namespace

VideoRecordManager* VideoRecordManager::GetInstance()
{
    static VideoRecordManager* const instance = new VideoRecordManager();
    return instance;
}

VideoRecordManager::VideoRecordManager(QObject* parent) : QObject(parent)
{
    Init();
}

// Takes no lock: the constructor runs before another thread can have the object, and SetDefault
// already holds the mutex.
void VideoRecordManager::Init()
{
    encoderCodes = {kUncompressed, kMpeg4};
    encoderIndex = 0;
    playFpsFlag = false;
    playFps = 25;
    autoStopFlag = false;
    videoFormat = 0;
    recordVoiceFlag = false;
}

void VideoRecordManager::InitVideoConfig()
{
    playFpsFlag = false;
    playFps = 25;
    encoderIndex = 0;
}

void VideoRecordManager::SetConfigPath(const QString& path)
{
    QMutexLocker lock(&mutex);
    configPath = path;
}

void VideoRecordManager::LoadConfig(const QString& path)
{
    QMutexLocker lock(&mutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("VideoRecordManager");
    // The current value is passed as the default, so a key missing from the group leaves its field
    // as it was.
    encoderIndex = settings.value("encoderIndex", encoderIndex).toInt();
    playFps = settings.value("playFps", playFps).toInt();
    videoFormat = settings.value("videoFormat", videoFormat).toInt();
    autoStopFlag = settings.value("autoStopFlag", autoStopFlag).toBool();
    playFpsFlag = settings.value("playFpsFlag", playFpsFlag).toBool();
    settings.endGroup();
    // The encoder list has two entries; an edited file cannot select more.
    if (encoderIndex < 0 || encoderIndex >= encoderCodes.size())
        encoderIndex = 0;
}

void VideoRecordManager::WriteGroup(const QString& path) const
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("VideoRecordManager");
    settings.setValue("encoderIndex", encoderIndex);
    settings.setValue("playFps", playFps);
    settings.setValue("videoFormat", videoFormat);
    settings.setValue("autoStopFlag", autoStopFlag);
    settings.setValue("playFpsFlag", playFpsFlag);
    settings.endGroup();
}

void VideoRecordManager::SaveConfig(const QString& path)
{
    QMutexLocker lock(&mutex);
    WriteGroup(path);
}

void VideoRecordManager::SaveConfig()
{
    WriteGroup(configPath);
}

void VideoRecordManager::SetDefault()
{
    QMutexLocker lock(&mutex);
    Init();
    SaveConfig();
}

// Resets the encoder and the fixed frame rate; autoStopFlag, videoFormat and recordVoiceFlag keep
// their values, unlike in SetDefault.
void VideoRecordManager::SetVideoConfigDefault()
{
    QMutexLocker lock(&mutex);
    InitVideoConfig();
    SaveConfig();
}

QStringList VideoRecordManager::GetEncoderList() const
{
    // Same order as encoderCodes in Init: the list index is also the code index, so a new encoder
    // goes to the same place in both.
    return {tr("Full Frame(No Compression)"), tr("MPEG-4")};
}

unsigned long VideoRecordManager::GetEncoder(int index) const
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= encoderCodes.size())
        return encoderCodes.isEmpty() ? kUncompressed : encoderCodes.first();
    return encoderCodes.at(index);
}

unsigned long VideoRecordManager::GetEncoder() const
{
    // No lock here, since both calls lock the mutex themselves and a second lock by the same
    // thread would deadlock.
    return GetEncoder(GetEncoderIndex());
}

int VideoRecordManager::GetEncoderIndex() const
{
    QMutexLocker lock(&mutex);
    return encoderIndex;
}

void VideoRecordManager::SetEncoderIndex(int index)
{
    QMutexLocker lock(&mutex);
    encoderIndex = index;
    SaveConfig();
}

bool VideoRecordManager::IsPlayFpsChecked() const
{
    QMutexLocker lock(&mutex);
    return playFpsFlag;
}

void VideoRecordManager::SetPlayFpsChecked(bool checked)
{
    QMutexLocker lock(&mutex);
    playFpsFlag = checked;
    SaveConfig();
}

int VideoRecordManager::GetPlayFps() const
{
    QMutexLocker lock(&mutex);
    return playFps;
}

void VideoRecordManager::SetPlayFps(int fps)
{
    QMutexLocker lock(&mutex);
    playFps = fps;
    SaveConfig();
}

void VideoRecordManager::GetPlayFpsRange(int& minimum, int& maximum) const
{
    minimum = 1;
    maximum = 1000;
}

bool VideoRecordManager::GetRecordVoiceFlag() const
{
    QMutexLocker lock(&mutex);
    return recordVoiceFlag;
}

void VideoRecordManager::SetRecordVoiceFlag(bool flag)
{
    QMutexLocker lock(&mutex);
    recordVoiceFlag = flag;
    SaveConfig();
}
