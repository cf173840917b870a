#pragma once
// Writing and reading SPE spectroscopy files: a 4100-byte header, frames of
// 32-bit signed integers and an XML footer with the acquisition metadata.
// Files of other writers are read whatever value type their header names
// (8-, 16- and 32-bit integers, 32- and 64-bit floating point); their values
// are handed out as 32-bit signed integers (floating point rounded, values
// outside that range held at its ends).
//
// One PrismDoc object per file. A document is used by one thread at a time;
// no call throws: failures are returned and logged in "vistrand.prismdoc".

#include "prismdoc_export.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
class XMLPrinter;
} // namespace tinyxml2

class PRISMDoc;

class PRISMDOC_EXPORT PrismDoc
{
public:
    // The record's exposure unit per second of the header's.
    static constexpr double kMicrosecondsPerSecond = 1e6;

    // Acquisition metadata written into the header and the footer of a file,
    // and filled from a file by LoadPrismDoc.
    struct METADATA
    {
        uint16_t width = 0;                       // frame width (header xdim)
        uint16_t height = 0;                      // frame height (header ydim)
        uint16_t frameCount = 0;                  // frames in the file (header NumFrames)
        uint8_t bytesPerValue = 0;                // bytes of one value in the file (1, 2, 4 or 8) once loaded
        int16_t dataType = 0;                     // header datatype: 0 float, 1 int32, 2 int16, 3 uint16,
                                                  // 5 double, 6 uint8, 8 uint32
        uint64_t frameStride = 0;                 // bytes from one frame's start to the next
        uint8_t calibrationValid = 0;             // x calibration marked valid
        std::vector<double> pixelPositions;       // x calibration pixel positions (10, when valid)
        std::vector<double> calibrationValues;    // x calibration values (10, when valid)
        float exposureTime = 0.0f;                // microseconds (header exp_sec holds seconds)
        uint16_t readoutMode = 0;                 // header readoutMode
        uint8_t bitDepth = 0;                     // camera bit depth (header ADCresolution); 0 unknown
        std::string readoutString;                // footer node "readoutString"
        std::string xCalibrationExpansion;        // x calibration expansion text (UTF-8)
        float detectorTemperature = 0.0f;         // header DetTemperature
        double systemGainK = 0.0;                 // footer node "systemGainK"; -999.0 when absent
        std::vector<double> polynomialCoefficients;  // x calibration polynom_coeff, index = power
        uint64_t footerOffset = 0;                // header offset 678; all bits set below version 2.5
        float headerVersion = 0.0f;               // header file_header_ver
        std::string cameraSN;                     // footer node "cameraSN"
        std::string cameraModel;                  // footer node "cameraModel"
        std::string softwareVersion;              // footer node "softwareVersion"
    };

    PrismDoc();
    // An open written file is ended (closing bytes and header, no footer).
    ~PrismDoc();
    PrismDoc(const PrismDoc&) = delete;
    PrismDoc& operator=(const PrismDoc&) = delete;

    // ---- writing
    // Creates path + ".spe" for writing (an existing file is truncated) with a
    // fresh header dated now (date, local and UTC time). False when the file
    // cannot be opened; true without effect when a file is already open.
    bool CreatePrismDoc(QString path);
    // Frame size: width and height 0..65535 (the header's 16-bit fields);
    // false and no change for other sizes or when no file is open.
    bool SetMetadata(int width, int height);
    // Applies exposure (written in seconds), readout mode, bit depth,
    // temperature, gain and polynomial coefficients to the header and adds
    // the five metadata footer nodes.
    void SetMetaData(METADATA data);
    // x calibration values: the first two, calibration valid with count 2.
    void SetMetadataCalibValue(double first, double second);
    // x calibration values from index 0, valid with count = values.size().
    // More than 10 values: the first 10 are stored, flag and count stay
    // unchanged, and the call returns false.
    bool SetMetadataCalibValue(QVector<double> values);
    void SetMetadataPixelPositon(double first, double second);
    // More than 10 positions: the first 10 are stored and the call returns false.
    bool SetMetadataPixelPositon(QVector<double> positions);
    // x calibration expansion text in UTF-8, cut to the 87 bytes of the field.
    void SetXCalibrationExpansion(const QString& text);
    // The frame count, which is also the index of the next frame written.
    void SetMetadataNumFrame(int count);
    void SetExposureTime(float seconds);
    float GetExposureTime() const;
    void SetReadoutMode(uint16_t mode);
    uint16_t GetReadoutMode() const;
    // Appends a footer node "<name>value</name>"; a name may occur twice.
    void SetMetaDataCustomNodeString(std::string name, std::string value);
    // Appends one frame of width x height values (borrowed, not kept).
    // False when no file is open for writing or the write fails.
    bool AddFrame(const int* values);
    // Writes the footer, the closing bytes and the header and closes the
    // file (or closes a file opened for reading). False on a write error.
    bool ClosePrismDoc();

    // ---- reading
    // Opens path as given (no extension added) and decodes header and footer;
    // a file opened by an earlier load is closed first.
    // False, with the document left empty, when the file is missing,
    // unreadable, shorter than a header, names a value type that no SPE
    // writer defines, or its footer gain is not a number.
    bool LoadPrismDoc(const QString& path);
    // Frame index as a new array of width x height values; the caller frees
    // it with delete[]. Null for an index outside 0..frameCount-1 or a frame
    // larger than the whole file. Values the file does not hold are 0.
    // Values of other types than 32-bit signed integers are converted.
    int* GetFrameByIndex(int index);
    // As GetFrameByIndex, as a list; empty where that returns null.
    std::vector<int> GetDataVectorByIndex(int index);
    // The document's own METADATA record (valid while the document lives).
    const void* GetMetadata() const;
    QString GetXCalirationExpansion() const;
    // Kept for the interface; they have no effect.
    void GetMetadataCustomNodeString(std::string name, std::string& value);
    void SetReadoutString(std::string text);

private:
    void AddNode(const std::string& name, const std::string& value);
    void CreateXML();
    bool WriteXMl();
    void LoadMetadata();
    bool ParseXML();
    void GetEleValue(const tinyxml2::XMLElement* element);
    // The frame stride that a version 3 footer gives, kept by the file.
    void TakeFrameStride(const tinyxml2::XMLElement* root);
    // Reads frame index into values (sized to width x height, zero-filled).
    bool ReadFrame(int index, int* values);
    // The frame length in values when index may be read; -1 otherwise.
    int64_t ReadableFrameLength(int index) const;
    void ResetFooter();

    const std::array<std::string, 5> nodeNames_;
    std::unique_ptr<PRISMDoc> file_;  // the open file; null while none is open
    METADATA metadata_;
    std::unique_ptr<tinyxml2::XMLDocument> xml_;
    tinyxml2::XMLElement* root_ = nullptr;  // owned by xml_
    std::unique_ptr<tinyxml2::XMLPrinter> printer_;
    std::vector<char> footerBytes_;
    std::map<std::string, std::string> nodeMap_;
    bool footerPrinted_ = false;  // a footer of an earlier file is still held
};
