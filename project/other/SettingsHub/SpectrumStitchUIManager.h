#pragma once
// Spectral stitching: up to ten SPE spectra listed in order, each with the
// width of its overlap with the next file and the weight of its own data in
// that overlap; stitching cross-fades every pair of neighbours and writes the
// joined spectrum as a one-row SPE file.
//
// One instance, never deleted; group "SpectrumStitchUIManager" of
// Spectrum.ini (the overlap width and ratio of the next entry). GUI thread.
#include "settingshub_export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class SETTINGSHUB_EXPORT SpectrumStitchUIManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 10;
    // Values one SPE frame row can hold: a wider stitched result is refused.
    static constexpr int kMaxStitchedValues = 65535;

    struct STITCH_PARAM
    {
        QString filePath;
        int overlapWidth = 0;     // values at the end overlapping the next file
        int overlapDataRatio = 0; // weight of this file's data in the overlap, percent
    };

    static SpectrumStitchUIManager* GetInstance();

    void SetOverlapWidth(int width);
    void SetOverlapDataRatio(int ratio);
    int GetOverlapWidth() const { return overlapWidth; }
    int GetOverlapDataRatio() const { return overlapDataRatio; }
    // The candidate file; not saved.
    void SetStitchFilePath(const QString& path) { stitchFilePath = path; }
    QString GetStitchFilePath() const { return stitchFilePath; }

    // Appends the candidate with the current width and ratio when it is a
    // ".spe" path and fewer than ten files are listed.
    void Add();
    void Delete(int index);
    QVector<QStringList> GetStitchParamVector() const;

    // The candidate's spectrum width bounds the smallest width seen.
    void GetPrismDocWidth();
    int GetMaxWidth() const { return smallestWidth; }

    // Joins the listed spectra into outputPath + ".spe". False, writing
    // nothing, when fewer than two files are listed, a file is missing or an
    // overlap does not fit; false also when the file cannot be written.
    bool StartSpectrumStitch(QString outputPath);

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path) { configPath = path; }
    void SetDefault();

signals:
    // After a stitched spectrum was written, with the file's full path.
    void SlotStitchFinished(const QString& filePath);

private:
    SpectrumStitchUIManager();
    bool Stitch(STITCH_PARAM first, STITCH_PARAM second, QVector<int>& result);

    int overlapWidth = 100;
    int overlapDataRatio = 50;
    QString stitchFilePath;
    QString configPath;
    QVector<STITCH_PARAM> stitchList;
    int smallestWidth = 9999;
};
