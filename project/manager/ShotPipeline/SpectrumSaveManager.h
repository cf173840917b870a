#pragma once
// The spectrum writer of the capture pipeline: in spectrometer mode every
// frame block the save thread writes becomes a spectrum (full vertical
// binning over a band of rows, one spectrum per track, or the pixel line
// through the display's anchor point), with the background subtracted,
// appended to one SPE file per capture and optionally written as a 32-bit
// TIFF and a CSV table per frame. Photon counting hands the frames to the
// spectrum engine instead.
//
// Owned by the capture engine and created on the GUI thread; GatherSpectrumMetadata,
// SaveSpectrum and ReleasePrismDoc run on the save thread, one at a time.
// The thumbnail signal reaches the strip on the GUI thread.
#include "HvImage.h"
#include "PrismDoc.h"
#include "shotpipeline_export.h"
#include "WriteFailures.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class SHOTPIPELINE_EXPORT SpectrumSaveManager : public QObject
{
    Q_OBJECT
public:
    explicit SpectrumSaveManager(QObject* parent = nullptr);
    ~SpectrumSaveManager() override;

    // Reads the acquisition metadata of the SPE footer from the camera and
    // the settings (when a spectrum capture starts).
    void GatherSpectrumMetadata();
    // A new capture: the failures of the last one are forgotten.
    void PrepareSave() { failures.Clear(); }
    // Writes the spectrum of one frame block (record at `block`, pixels after
    // it). True when the frame was stored and its TIFF and table, when
    // chosen, were written (or, for photon counting, the frame was taken).
    bool SaveSpectrum(unsigned char* block);
    // Ends the capture's SPE file (header and footer written, file closed);
    // false when the disk refused it then (GetFailedPath() names it).
    bool ReleasePrismDoc();

    // About the bytes a spectrum save with the current settings writes on
    // the disk for one frame of `frame`'s geometry: its spectra (one per
    // track, each as long as the frame's longer side) in the SPE file, and
    // in the TIFF and table when chosen, with room for their headers.
    static qint64 DiskBytesPerFrame(const HVCAM_FRAME& frame);

    // The first file that could not be written by the last SaveSpectrum (or
    // closed by ReleasePrismDoc); empty when everything was written.
    QString GetFailedPath() const { return failures.FirstPath(); }
    // Every file of those failures that holds no whole spectrum and that the
    // failed write reached: incomplete files, to be removed.
    QStringList GetIncompleteFiles() const { return failures.Incomplete(); }

    const PrismDoc::METADATA& GetMetadata() const { return metadata; }
    // The camera's bit depth gathered with the metadata (0 until gathered),
    // written into the SPE header with the metadata.
    int GetBitDepth() const { return bitDepth; }

signals:
    void signalAddThumbnail(QString filePath);

private slots:
    void slotAddThumbnail(QString filePath);

private:
    // The base path of the next spectrum: free of every file a spectrum
    // save writes, so that no earlier spectrum's file is overwritten when a
    // name comes up again (a numbered name starts at 1 with every capture;
    // two saves within one millisecond get the same date-time name). The
    // files at it are expected by the failures.
    QString NextBase();
    bool SaveBinning(const HVCAM_FRAME& frame);
    bool SaveMultiTrack(const HVCAM_FRAME& frame);
    bool SaveLine(const HVCAM_FRAME& frame);
    // Opens the capture's document for spectra of width x rows values (at
    // the first spectrum, with the metadata); false when it cannot be
    // created or an open document holds spectra of another size.
    bool OpenDocument(const QString& base, int width, int rows);
    // Stores the values, lists the SPE file once, then writes TIFF and CSV
    // and sets the background and reference paths.
    bool StoreSpectrum(const QString& base, int* values, int n, int rows);
    bool SaveSpectrumTiff(const QString& base, const int* values, int n, int tracks);
    bool SaveSpectrumCsv(const QString& base, const int* values, int n, int tracks);
    // A spectrum that could not be made from the frame: a failure of the
    // SPE file it was to go to (whose spectra stay).
    bool NoSpectrum(const char* why);

    WriteFailures failures;

    std::unique_ptr<PrismDoc> document; // the capture's SPE file; null between captures
    QString documentPath;               // its path with ".spe"
    int documentWidth = 0;
    int documentRows = 0;
    int documentFrames = 0; // spectra stored in it
    PrismDoc::METADATA metadata;
    int bitDepth = 0;
};
