#include "xlsxpackage.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace QXlsx {
namespace package {

namespace {
// Refuse archives that unpack to more than this: no workbook of the
// application comes near it, and it keeps a crafted file from exhausting memory.
constexpr qint64 kMaxUnpackedBytes = qint64(512) * 1024 * 1024;
constexpr qint64 kReadPiece = 1024 * 1024;
} // namespace

bool Read(const QString& path, Parts& parts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    qint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        if (info.name.endsWith('/'))
            continue; // a folder entry
        total += static_cast<qint64>(info.uncompressedSize);
        if (total > kMaxUnpackedBytes)
            return false;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return false;
        // The size comes from the archive and may be a lie: the data is read
        // in pieces as far as it goes, one byte past the size at most,
        // instead of into a buffer of the stated size.
        const qint64 stated = static_cast<qint64>(info.uncompressedSize);
        QByteArray data;
        while (data.size() <= stated) {
            const QByteArray piece = entry.read(std::min<qint64>(kReadPiece, stated + 1 - data.size()));
            if (piece.isEmpty())
                break;
            data.append(piece);
        }
        entry.close();
        if (entry.getZipError() != UNZ_OK || data.size() != static_cast<int>(info.uncompressedSize))
            return false;
        QString name = info.name;
        if (name.startsWith('/'))
            name.remove(0, 1);
        if (!parts.content.contains(name))
            parts.order << name;
        parts.content.insert(name, data);
    }
    zip.close();
    return zip.getZipError() == UNZ_OK && !parts.order.isEmpty();
}

bool Write(const QString& path, const Parts& parts)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return false;
        for (const QString& name : parts.order) {
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 6))
                return false;
            const QByteArray& data = parts.content.value(name);
            if (entry.write(data) != data.size())
                return false;
            entry.close();
            if (entry.getZipError() != ZIP_OK)
                return false;
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return false;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace package
} // namespace QXlsx
