/*
 * Turns frame blocks into spectra and appends them to one SPE document per capture, with an
 * optional TIFF and table for each frame. SaveSpectrum picks a path by the current settings; each
 * of the three local paths gets a base name, opens or reuses the document, fills an int array and
 * passes it to StoreSpectrum, which writes the outputs. GatherSpectrumMetadata has to run before
 * the first spectrum, because the document takes the metadata when it is created, and
 * ReleasePrismDoc ends the file. Failures collect in one shared list that SaveSpectrum and
 * ReleasePrismDoc clear on entry.
 */
#include "SpectrumSaveManager.h"

#include "CameraNameManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "DisplayModeUIManager.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "FilmStrip.h"
#include "FormatBridge.h"
#include "ShotPipelineLog.h"
#include "SpectrumUIManager.h"
#include "TemperatureManager.h"
#include "WaveDesk.h"

#include <QFile>
#include <QPoint>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kCalibrationCoefficients = 6; // the SPE header's polynomial field

// The minimum passed to FormatBridge starts at the largest value an element can hold, 255 for one
// byte and 65535 otherwise, so that a pixel can only lower it.
int SeedMinimum(const HVCAM_FRAME& frame)
{
    return frame.elementBytes == 1 ? 255 : 65535;
}

// Index 0 stands for no conversion; the calibration calls and the table's converted column depend
// on a higher one.
bool FormulaSelected()
{
    return SpectrumUIManager::GetInstance()->GetSelectedConversationIndex() > 0;
}

// The endings of every file a spectrum save writes: its SPE file, and the
// TIFF and table when chosen.
QStringList SpectrumSuffixes()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    QStringList written{QStringLiteral(".spe")};
    if (settings->GetSaveTIFFlag())
        written << QStringLiteral(".tif");
    if (settings->GetSaveCSVFlag())
        written << QStringLiteral(".csv");
    return written;
}

// Yields 0.0 when Calculate leaves its output untouched, since its result is not looked at here.
double Converted(int pixel)
{
    double value = 0.0;
    SpectrumUIManager::GetInstance()->Calculate(pixel, value);
    return value;
}

} // namespace

SpectrumSaveManager::SpectrumSaveManager(QObject* parent) : QObject(parent)
{
    // The signal is emitted on the save thread while this object lives on the GUI thread, so Qt's
    // default connection queues the slot there. Calling the slot directly would run the strip's
    // code on the save thread.
    connect(this, &SpectrumSaveManager::signalAddThumbnail, this, &SpectrumSaveManager::slotAddThumbnail);
}

SpectrumSaveManager::~SpectrumSaveManager()
{
    // Completes a file still open when the owner goes away; without an open document this does
    // nothing.
    ReleasePrismDoc();
}

// Estimates from settings and geometry alone, without touching a file. For a 2048 x 512 frame with
// 3 tracks there are 2048 * 3 = 6144 values: 24576 bytes in the SPE file, 24576 + 8192 in the TIFF
// and 6144 * 48 + 8192 = 303104 in the table, 360448 in all.
qint64 SpectrumSaveManager::DiskBytesPerFrame(const HVCAM_FRAME& frame)
{
    constexpr qint64 kFileOverhead = 8 << 10; // a header and the last, partly filled block
    constexpr qint64 kTableBytesPerValue = 48; // "index,value,,converted,," of up to 10-digit numbers
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // An empty track list still counts as one track, so the estimate does not drop to zero.
    const qint64 tracks = settings->GetMultiTrackOnFlag() ? std::max(1, int(settings->GetMultiTrackList().size())) : 1;
    // A pixel line may run along either side of the frame, so the longer one bounds the length of
    // a spectrum.
    const qint64 values = qint64(std::max(frame.width, frame.height)) * tracks;
    qint64 total = values * qint64(sizeof(int));
    if (settings->GetSaveTIFFlag())
        total += values * 4 + kFileOverhead;
    if (settings->GetSaveCSVFlag())
        total += values * kTableBytesPerValue + kFileOverhead;
    return total;
}

void SpectrumSaveManager::slotAddThumbnail(QString filePath)
{
    FilmStrip::GetInstance()->AddThumbnail(filePath, 0);
}

void SpectrumSaveManager::GatherSpectrumMetadata()
{
    // The object outlives a capture, so every field is reset first; what the camera or settings do
    // not supply then keeps its default instead of the last capture's value. The gain, for
    // example, stays at -999.0 when the camera does not support it.
    metadata.readoutMode = 0;
    metadata.detectorTemperature = 0.0f;
    metadata.exposureTime = 0.0f;
    metadata.systemGainK = -999.0;
    metadata.polynomialCoefficients.assign(kCalibrationCoefficients, 0.0);
    metadata.readoutString.clear();
    metadata.cameraSN.clear();
    metadata.cameraModel.clear();
    metadata.softwareVersion.clear();

    DeviceCore* camera = DeviceCore::GetInstance();
    bitDepth = camera ? camera->GetBitOfDepth() : 0;
    // The metadata field has only 8 bits, so the depth is clamped before the cast; the bitDepth
    // member keeps the value as the camera gave it.
    metadata.bitDepth = uint8_t(std::clamp(bitDepth, 0, 32));
    metadata.detectorTemperature = float(TemperatureManager::GetInstance()->GetCurrentTemperature());
    metadata.exposureTime = float(ExposureControlManager::GetInstance()->GetExpTime());
    if (camera && camera->IsSupportSystemGainK())
        metadata.systemGainK = camera->GetSystemGainK();

    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // Without a selected formula, or with x axis mode 0, the coefficients stay the six zeros
    // assigned above.
    if (settings->GetSelectedConversationIndex() > 0 && settings->GetXAxisMode() != 0) {
        const QString formula = settings->GetSelectedUnitRules();
        // A trigonometric formula has no polynomial coefficients.
        if (!formula.contains("sin") && !formula.contains("cos"))
            settings->GetConversationCoeff(metadata.polynomialCoefficients);
    }

    metadata.readoutString = ExposureControlManager::GetInstance()->GetGainModeString().toStdString();
    if (camera) {
        const char* serial = camera->GetSN();
        // Building a std::string from a null pointer is undefined, so a missing serial number
        // becomes an empty one.
        metadata.cameraSN = serial ? serial : "";
    }
    metadata.cameraModel = CameraNameManager::GetInstance()->GetCameraName().toStdString();
    metadata.softwareVersion = CommonKit::GetSoftWareVersion("FileVersion").toStdString();
}

// Must run before anything is written for the frame: Expect records the state of each target file
// now, and Note later compares against it to tell whether a failed write reached the file. The
// same suffix list serves the name search and the expectation, so both cover exactly the files the
// settings choose.
QString SpectrumSaveManager::NextBase()
{
    const QStringList suffixes = SpectrumSuffixes();
    const QString base = FileSaveManager::GetInstance()->GetFileSavePath(true, QString(), suffixes);
    // A Save As name may be an earlier file's: a failure that never reached
    // it leaves it as it is.
    QStringList paths;
    for (const QString& suffix : suffixes)
        paths << base + suffix;
    failures.Expect(paths);
    return base;
}

bool SpectrumSaveManager::NoSpectrum(const char* why)
{
    SHOT_WARN("no spectrum of the frame: %s", why);
    // Before a document exists there is no path to blame, so one is fetched for the message.
    // Passing true keeps the file out of GetIncompleteFiles, so spectra already stored in it are
    // not removed.
    failures.Note(document ? documentPath : NextBase() + QStringLiteral(".spe"), true);
    return false;
}

// Multi-track is tested first and so wins when full vertical binning is on as well; the pixel line
// is what remains when no other mode is on. The overlap branch bypasses the document and reports
// only what WaveDesk returns.
bool SpectrumSaveManager::SaveSpectrum(unsigned char* block)
{
    failures.Clear();
    if (!block)
        return false;
    HVCAM_FRAME frame;
    std::memcpy(&frame, block, sizeof frame);
    // The pointer stored in the copied record is replaced with this block's address; the change is
    // made in the local copy, so the block itself is not modified.
    frame.buffer = block;

    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (settings->GetMultiTrackOnFlag())
        return SaveMultiTrack(frame);
    if (settings->GetFVBOnFlag())
        return SaveBinning(frame);
    if (settings->GetOverlapFlag())
        return WaveDesk::GetInstance()->Overlap(frame);
    return SaveLine(frame);
}

bool SpectrumSaveManager::ReleasePrismDoc()
{
    // A spectrum's failure was reported with that spectrum; what follows is
    // the close's own.
    failures.Clear();
    if (!document)
        return true;
    SHOT_LOG("ReleasePrismDoc");
    bool ok = true;
    if (!document->ClosePrismDoc()) {
        SHOT_WARN("spectrum file %s not completed", qUtf8Printable(documentPath));
        // With at least one stored spectrum the file is noted as keeping frames; with none it may
        // be listed as incomplete.
        failures.Note(documentPath, documentFrames > 0);
        ok = false;
    }
    // The path is needed for the failure above, so the state is cleared only now. The null
    // document makes the next spectrum open a new file, and a second release returns true at once.
    document.reset();
    documentPath.clear();
    documentWidth = documentRows = documentFrames = 0;
    return ok;
}

// Only the first spectrum's base names the SPE file; on later frames the document is reused and
// their base names just the TIFF and table. The size is fixed by that first spectrum: if the track
// count goes from 3 to 4 during a capture, the frame is refused and the file keeps what it has.
bool SpectrumSaveManager::OpenDocument(const QString& base, int width, int rows)
{
    if (document) {
        // Every frame of an SPE file has one size.
        if (width == documentWidth && rows == documentRows)
            return true;
        SHOT_WARN("spectrum of %d x %d not added to a file of %d x %d", width, rows,
                  documentWidth, documentRows);
        failures.Note(documentPath, true);
        return false;
    }
    auto created = std::make_unique<PrismDoc>();
    if (!created->CreatePrismDoc(base) || !created->SetMetadata(width, rows)) {
        SHOT_WARN("spectrum file %s.spe not created", qUtf8Printable(base));
        created.reset(); // closed before its start is removed
        failures.Note(base + QStringLiteral(".spe"));
        return false;
    }
    // The footer nodes are added once per file.
    created->SetMetaData(metadata);
    // The members change only after creation has succeeded, so a failed attempt leaves no document
    // and the next frame tries again.
    document = std::move(created);
    documentPath = base + ".spe";
    documentWidth = width;
    documentRows = rows;
    documentFrames = 0;
    return true;
}

// Needs an open document and n * rows values, one row after another. Each output is attempted even
// when an earlier one failed, so that every failed file gets noted; the result is true only if all
// of them succeeded.
bool SpectrumSaveManager::StoreSpectrum(const QString& base, int* values, int n, int rows)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (FormulaSelected())
        document->SetXCalibrationExpansion(settings->GetSelectedUnitRules());
    // The background step gets one row of n values at a time and runs before any write, so the SPE
    // file, TIFF and table all receive the same numbers.
    for (int row = 0; row < rows; ++row)
        settings->CalculateBackground(values + size_t(row) * size_t(n), n);
    FileSaveManager* files = FileSaveManager::GetInstance();
    const bool stored = document->AddFrame(values);
    if (stored) {
        ++documentFrames;
        // The document's path is the same for every frame of the capture, so it is listed once,
        // while each TIFF is appended under its own name.
        if (!files->nameList.contains(documentPath))
            files->nameList.append(documentPath);
    } else {
        // The spectra before it stay; a file without one is incomplete.
        SHOT_WARN("spectrum not added to %s", qUtf8Printable(documentPath));
        failures.Note(documentPath, documentFrames > 0);
    }
    const bool tiff = SaveSpectrumTiff(base, values, n, rows);
    const bool table = SaveSpectrumCsv(base, values, n, rows);
    // The first listed file is used for both paths, and the list can still be empty if nothing has
    // been stored.
    if (!files->nameList.isEmpty()) {
        settings->SetBackgroundPath(files->nameList.first());
        settings->SetReferencePath(files->nameList.first());
    }
    return stored && tiff && table;
}

bool SpectrumSaveManager::SaveBinning(const HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!settings->GetFVBOnFlag())
        return false;
    const int n = frame.width;
    int top = 0, bottom = 0;
    // In neither mode top and bottom both stay 0.
    if (settings->IsFVBModeAll() || settings->GetSpeedingUpFlag()) {
        bottom = frame.height;
    } else if (settings->IsFVBModeAuto()) {
        top = settings->GetTop();
        bottom = settings->GetBottom();
    }
    // Keeps the bottom row inside the frame: for 100 rows, the full-height case sets 100 and this
    // makes it 99.
    bottom = std::min(bottom, frame.height - 1);

    if (n <= 0)
        return NoSpectrum("the frame has no columns");
    // The name is taken before the document opens because creating the file would change the state
    // that Expect has to record.
    const QString base = NextBase();
    if (!OpenDocument(base, n, 1))
        return false;
    // The calibration pairs the pixel positions 0 and n with their converted values, so it needs
    // the document opened above.
    if (FormulaSelected()) {
        document->SetMetadataPixelPositon(0, n);
        document->SetMetadataCalibValue(Converted(0), Converted(n));
    }
    std::vector<int> values(size_t(n), 0);
    int minimum = SeedMinimum(frame), maximum = 0;
    if (!FormatBridge::CalculateAreaFVB(frame, top, bottom, values.data(), minimum, maximum))
        return NoSpectrum("the rows cannot be binned");
    return StoreSpectrum(base, values.data(), n, 1);
}

// Each track becomes one row of the document, so n columns and k tracks give n * k values. An
// empty track list is refused before a name is taken for opening a file.
bool SpectrumSaveManager::SaveMultiTrack(const HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    const QList<QRectF> tracks = settings->GetMultiTrackList();
    if (tracks.isEmpty())
        return NoSpectrum("no track is set");
    const int n = frame.width;
    const int k = tracks.size();
    if (n <= 0)
        return NoSpectrum("the frame has no columns");
    const QString base = NextBase();
    if (!OpenDocument(base, n, k))
        return false;
    if (FormulaSelected()) {
        document->SetMetadataPixelPositon(0, n);
        document->SetMetadataCalibValue(Converted(0), Converted(n));
    }
    std::vector<int> values(size_t(n) * size_t(k), 0);
    int minimum = SeedMinimum(frame), maximum = 0;
    if (!FormatBridge::CalculateMultiTrackFVB(frame, values.data(), minimum, maximum, tracks))
        return NoSpectrum("the tracks cannot be binned");
    return StoreSpectrum(base, values.data(), n, k);
}

// Reads the full row or column through the anchor, by the chosen direction. In a 640-wide frame
// with the anchor at y = 100, a horizontal line runs from (0, 100) to (639, 100) and gives 640
// values. The line is read before the document opens, so an anchor outside the frame creates no
// file.
bool SpectrumSaveManager::SaveLine(const HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (settings->GetFVBOnFlag() || settings->GetMultiTrackOnFlag())
        return false;
    const QPoint anchor = DisplayModeUIManager::GetInstance()->GetAnchorPoint();
    const bool horizontal = settings->IsDirectionHorinzontal();
    const int n = horizontal ? frame.width : frame.height;
    const QPoint from = horizontal ? QPoint(0, anchor.y()) : QPoint(anchor.x(), 0);
    const QPoint to = horizontal ? QPoint(frame.width - 1, anchor.y()) : QPoint(anchor.x(), frame.height - 1);
    // At least one element is allocated, because a negative n converted to size_t would ask for an
    // enormous array; the check of n below then rejects the frame.
    std::vector<int> values(size_t(std::max(n, 1)), 0);
    int maximum = 0, minimum = SeedMinimum(frame);
    // An anchor outside the frame has no line to read.
    if (n <= 0 || !FormatBridge::GetSpectrumLineData(frame, from, to, values.data(), maximum, minimum))
        return NoSpectrum("the anchor's line is outside the frame");
    const QString base = NextBase();
    if (!OpenDocument(base, n, 1))
        return false;
    if (FormulaSelected()) {
        document->SetMetadataCalibValue(QVector<double>{Converted(0), Converted(n / 2), Converted(n)});
        document->SetMetadataPixelPositon(QVector<double>{1.0, n * 0.5, double(n)});
    }
    return StoreSpectrum(base, values.data(), n, 1);
}

bool SpectrumSaveManager::SaveSpectrumTiff(const QString& base, const int* values, int n, int tracks)
{
    // An output that was not chosen counts as success, otherwise StoreSpectrum would report a
    // failure for every frame.
    if (!SpectrumUIManager::GetInstance()->GetSaveTIFFlag())
        return true;
    const QString file = base + ".tif";
    FileSaveManager* files = FileSaveManager::GetInstance();
    if (!FormatBridge::Save32BitMat(file, values, n, tracks, 1)) {
        SHOT_WARN("spectrum TIFF %s not written", qUtf8Printable(file));
        failures.Note(file);
        return false;
    }
    files->nameList.append(file);
    // Only a capture of a single frame puts its TIFF in the strip.
    if (files->GetTotalFrame() == 1)
        emit signalAddThumbnail(file);
    return true;
}

// Writes one line per pixel with a group of cells for each track side by side. The text is built
// whole in memory and written in one call, so a single comparison of byte counts shows a short
// write.
bool SpectrumSaveManager::SaveSpectrumCsv(const QString& base, const int* values, int n, int tracks)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!settings->GetSaveCSVFlag())
        return true;
    QFile file(base + ".csv");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        SHOT_WARN("spectrum table %s not opened", qUtf8Printable(file.fileName()));
        failures.Note(file.fileName());
        return false;
    }
    QVector<double> converted;
    // If the conversion fails the list is emptied, so the converted cells stay blank and the table
    // is still written.
    if (FormulaSelected() && !settings->Calculate(converted))
        converted.clear();

    QString text;
    QTextStream out(&text);
    // Each track's header has five commas, as do its cells in the rows below; changing one without
    // the other would shift the columns.
    for (int j = 0; j < tracks; ++j)
        out << "x," << tr("Pixel Value") << "," << tr("Reserved") << ",X,,";
    out << "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < tracks; ++j) {
            // Values lie track after track: with n = 1024, pixel 5 of track 2 is at 5 + 1024 * 2 =
            // 2053.
            out << i << "," << values[size_t(i) + size_t(n) * size_t(j)] << ",,";
            // The bound also covers an empty or shorter list. QString::number ignores the locale,
            // so a decimal comma cannot split the cell.
            if (i < converted.size())
                out << QString::number(converted[i], 'g', 10);
            out << ",,";
        }
        out << "\n";
    }
    // QTextStream buffers its output, so text may lack the last rows until this flush.
    out.flush();
    const QByteArray bytes = text.toUtf8();
    // The close flushes what the file's buffer holds and closes the file: the
    // error it leaves tells a refused flush and a failed close alike.
    const bool accepted = file.write(bytes) == bytes.size();
    file.close();
    const bool written = accepted && file.error() == QFileDevice::NoError;
    if (!written) {
        SHOT_WARN("spectrum table %s not written", qUtf8Printable(file.fileName()));
        failures.Note(file.fileName());
    }
    return written;
}
