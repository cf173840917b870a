// Independent readers for written files: a python3 script run on them (numpy,
// tifffile, imageio, pydicom) and the libtiff and DCMTK command-line tools.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs `script` with /usr/bin/python3 and the arguments; the standard output,
// or "ERROR: ..." with the standard error when the script fails.
inline QString RunPython(const QString& script, const QStringList& arguments = {})
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "ERROR: " + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Output of a command-line tool, empty when it cannot run.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// What libtiff's tiffinfo finds wrong in `file` (empty when nothing), and
// the number of pages it lists.
inline QString LibtiffComplaints(const QString& file, int& pages)
{
    const QString info = RunTool("tiffinfo", {file});
    pages = info.count("TIFF Directory at offset");
    QStringList complaints;
    for (const QString& line : info.split('\n'))
        if (line.contains("error", Qt::CaseInsensitive) || line.contains("warning", Qt::CaseInsensitive) ||
            line.contains("fail", Qt::CaseInsensitive) || line.contains("Can not", Qt::CaseInsensitive))
            complaints << line;
    return complaints.join('\n');
}

// A reader of ".hvr" files written from the file format's table alone:
// prints, per file, the frame count, then per frame its index, time stamp
// and the sum and first sample of its pixels.
inline const char* kHvrReaderScript = R"PY(
import sys, struct, numpy as np
for path in sys.argv[1:]:
    data = open(path, 'rb').read()
    header_size, = struct.unpack_from('<H', data, 8)
    width, height = struct.unpack_from('<HH', data, 12)
    step, = struct.unpack_from('<I', data, 16)
    channels, elem = data[22], data[23]
    image_size, = struct.unpack_from('<I', data, 32)
    block = header_size + image_size
    frames = len(data) // block
    print(frames, width, height, channels, elem)
    for i in range(frames):
        b = data[i * block:(i + 1) * block]
        index, = struct.unpack_from('<I', b, 28)
        stamp, = struct.unpack_from('<d', b, 320)
        px = np.frombuffer(b, dtype='<u2' if elem == 2 else 'u1', offset=header_size,
                           count=image_size // elem).reshape(height, step // elem)
        print(index, stamp, int(px[:, :width * channels].sum()), int(px[0, 0]))
)PY";
