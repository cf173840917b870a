#pragma once

// What a test reads back of a file it or the program wrote.

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of the file at `path`; none when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Its text (UTF-8); "<missing>" when it cannot be read, so that a failure
// message tells a missing file from an empty one.
inline QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}
