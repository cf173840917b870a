/*
 * Writes small sample files with the program's own writers and with plain byte strings, so loader
 * tests need no stored data. The Write helpers work on their own, and Populate calls them on a
 * folder that the caller owns and keeps alive. Its return value is the expected result of
 * ThumbnailLoadThread::GetPathList, so a file added to the folder also needs its place in that
 * list, unless the loader passes it over.
 */
#pragma once

// A temporary folder with images of every supported kind, zero-byte and
// damaged files, sub-folders, a hidden folder and a link to a folder.

#include "../../../../platform/FormatBridge/tests/HvrFixture.h"
#include "PrismDoc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "MediaCodecs.h"

#include <vector>

namespace browserfixture {

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline void WritePicture(const QString& path, int w = 60, int h = 40, QColor colour = QColor(30, 120, 200))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

inline void WriteTiff(const QString& path, int w = 50, int h = 30)
{
    // cv::Mat takes rows before columns, hence h, w. The ramp x * 500 + y peaks at 49 * 500 + 29 =
    // 24529 for the default size, and a much wider picture would wrap in 16 bits.
    cv::Mat m(h, w, CV_16UC1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.at<quint16>(y, x) = quint16(x * 500 + y);
    mediacodecs::WriteImage(path.toStdString(), m);
}

inline void WriteSpe(const QString& pathWithoutSuffix, int w = 40, int h = 20)
{
    PrismDoc doc;
    doc.CreatePrismDoc(pathWithoutSuffix);
    doc.SetMetadata(w, h);
    // AddFrame gets a bare pointer with no length, so the buffer must hold the w * h values
    // announced through SetMetadata: 40 * 20 = 800 by default.
    std::vector<int> values(size_t(w * h));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int(i);
    doc.AddFrame(values.data());
    doc.ClosePrismDoc();
}

inline void WriteVideo(const QString& path)
{
    mediacodecs::VideoSink writer;
    writer.Open(path.toStdString(), mediacodecs::FourCC('M', 'J', 'P', 'G'), 5, cv::Size(32, 24), true);
    for (int i = 0; i < 2; ++i)
        writer.Write(cv::Mat(24, 32, CV_8UC3, cv::Scalar(0, 200, 0)));
}

// Fills `dir` and returns the entries a loader considers, in the order that
// GetPathList gives them.
inline QStringList Populate(const QDir& dir)
{
    dir.mkdir("b_sub");
    dir.mkdir("A_sub");
    dir.mkdir(".hidden_sub");
    // The link appears in the returned list beside the real folders, so a link to a folder counts
    // as a folder.
    QFile::link(dir.filePath("A_sub"), dir.filePath("link_sub"));
    WritePicture(dir.filePath("a.jpg"));
    WritePicture(dir.filePath("A.jpeg"));
    WritePicture(dir.filePath("c.png"));
    WritePicture(dir.filePath("d.bmp"));
    WriteBytes(dir.filePath("damaged.png"), QByteArray(300, 'z'));
    // Opening for writing creates the file even with no bytes to write. The empty picture is left
    // out of the returned list, while damaged.png, which has content, is in it.
    WriteBytes(dir.filePath("zero.png"), QByteArray());
    WriteBytes(dir.filePath(".hidden.png"), QByteArray(10, 'h'));
    WriteTiff(dir.filePath("B.TIF"));
    WriteBytes(dir.filePath("broken.tif"), QByteArray(64, 'q'));
    WriteBytes(dir.filePath("scan.dcm"), QByteArray(400, '\1'));
    hvrfixture::WriteFile(dir.filePath("seq.hvr"),
                          {hvrfixture::MakeRecord(24, 16), hvrfixture::MakeRecord(24, 16, 1, 1, 1)});
    WriteSpe(dir.filePath("spectrum"));
    WriteVideo(dir.filePath("clip.avi"));
    WriteBytes(dir.filePath("notes.txt"), "not an image");
    auto p = [&dir](const char* name) { return dir.absoluteFilePath(name); };
    // Names sort without regard to case (A.jpeg, a.jpg, B.TIF). The hidden entries, zero.png and
    // notes.txt are absent.
    return {p("A_sub"), p("b_sub"),   p("link_sub"),    p("A.jpeg"),  p("a.jpg"),
            p("B.TIF"), p("broken.tif"), p("c.png"),    p("d.bmp"),   p("damaged.png"),
            p("seq.hvr"), p("clip.avi"), p("scan.dcm"), p("spectrum.spe")};
}

} // namespace browserfixture
