// The ROI statistics table: one block of rows per frame, appended to a CSV
// file that stays open until CloseROIFile.
#include "WaveDesk.h"

#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "WaveDeskLog.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

void WaveDesk::ExportROIAnalysisInfo(QVector<QRectF> rects, HVCAM_FRAME frame, QString fileName)
{
    if (rects.isEmpty())
        return;
    // Taken here because AppendROITable expects the caller to hold it.
    QMutexLocker lock(&roiMutex);
    AppendROITable(rects, frame, fileName);
}

void WaveDesk::AppendROITable(const QVector<QRectF>& rects, const HVCAM_FRAME& frame, QString fileName)
{
    // The name matters only for the call that opens the file; later frames go to the open table
    // whatever name they bring.
    if (!roiFile.isOpen()) {
        if (fileName.isEmpty())
            fileName = FileSaveManager::GetInstance()->GetFileSavePath(true, QString(),
                                                                       QStringList{QStringLiteral(".csv")}) +
                       ".csv";
        roiFile.setFileName(fileName);
        // Truncate replaces an existing file of that name. After a failure the file stays closed
        // and the frame number is not used up, so the next call tries again.
        if (!roiFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            qCWarning(lcWaveDesk, "open file fail: %s", qUtf8Printable(fileName));
            return;
        }
    }
    QString text;
    QTextStream out(&text);
    out << tr("Frame") << roiFrameCount++ << "\n";
    out << "No.," << tr("X") << "," << tr("Y") << "," << tr("Counts") << "," << tr("Minimum") << ","
        << tr("Maximum") << "," << tr("Mean") << "," << tr("StdDev") << "," << tr("SNR") << ",\n";
    for (int i = 0; i < rects.size(); ++i) {
        int minimum = 0, maximum = 0;
        double mean = 0.0, deviation = 0.0;
        // A rectangle without pixels still gets its row, filled with zeros, so that the ROI
        // numbers keep matching the order of rects.
        if (!FormatBridge::CalculateROIInfo(frame, rects[i], minimum, maximum, mean, deviation))
            minimum = maximum = 0, mean = deviation = 0.0; // no pixel of the frame in it
        // QRect's right and bottom are inclusive: a 2 x 2 rectangle at the origin gives "0 to 1"
        // twice and 4 counts. The area is multiplied in 64 bits so that large rectangles do not
        // overflow an int.
        const QRect r = rects[i].toRect();
        out << "ROI" << (i + 1) << "," << r.left() << " to " << r.right() << "," << r.top() << " to "
            << r.bottom() << "," << qint64(r.width()) * r.height() << "," << minimum << "," << maximum << ","
            << QString::number(mean, 'f', 2) << "," << QString::number(deviation, 'f', 3) << ",";
        // A flat region has no deviation to divide by and gets a dash; mean 100 with deviation 4
        // gives 25.00000.
        if (deviation != 0.0)
            out << QString::number(mean / deviation, 'f', 5) << ",";
        else
            out << "-";
        out << "\n";
    }
    out << "\n\n";
    out.flush();
    roiFile.write(text.toUtf8());
    // Each block is handed to the system at once, although the file stays open between frames.
    roiFile.flush();
}

void WaveDesk::ExportROIAnalysisInfo(QVector<QRectF> rects)
{
    if (rects.isEmpty())
        return;
    const QString proposed = QDir::currentPath() + "/" + "ROI Analysis" + ".csv";
    const QString name = saveFileQuestion(QApplication::activeWindow(), tr("save"), proposed, "csv File(*.csv)");
    if (name.isEmpty())
        return;
    HVCAM_FRAME frame;
    {
        // Copied only after the dialog has closed, so the table describes the latest frame at that
        // moment. This lock ends before roiMutex is taken, so the two are never held together
        // here.
        QMutexLocker lock(&keptFrameMutex);
        frame = keptFrame;
    }
    if (!frame.buffer) {
        qCWarning(lcWaveDesk, "no frame to export the ROI statistics of");
        return;
    }
    // The table of a capture in progress is neither mixed into this one nor
    // closed by it; the save thread waits for the whole export.
    QMutexLocker lock(&roiMutex);
    if (roiFile.isOpen()) {
        qCWarning(lcWaveDesk, "ROI table of the running capture is open; export to %s refused",
                  qUtf8Printable(name));
        return;
    }
    AppendROITable(rects, frame, name);
    CloseROIFileLocked();
}

void WaveDesk::CloseROIFile()
{
    QMutexLocker lock(&roiMutex);
    CloseROIFileLocked();
}

void WaveDesk::CloseROIFileLocked()
{
    if (roiFile.isOpen())
        roiFile.close();
    // The next table starts at frame 0 again, also when opening the file had failed.
    roiFrameCount = 0;
}
