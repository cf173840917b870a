#include "MeasureDataText.h"

#include <QTextCodec>

#include <memory>

namespace measure_data_text {

QString RightAligned(const QString& text, int width)
{
    return QString(qMax(0, width - text.size()), QLatin1Char(' ')) + text;
}

QString Line(const QStringList& cells, int width)
{
    QString line;
    for (const QString& cell : cells)
        line += RightAligned(cell, width);
    return line + QStringLiteral("\r\n");
}

QByteArray CodecName(QLocale::Country language)
{
    switch (language) {
    case QLocale::Poland: return QByteArrayLiteral("Windows -1250");
    case QLocale::France:
    case QLocale::Italy: return QByteArrayLiteral("Windows -1252");
    default: return QByteArrayLiteral("UTF-8");
    }
}

QByteArray Encode(const QString& text, QLocale::Country language)
{
    // The lookup ignores case and every character that is not a letter or a
    // digit, so "Windows -1250" finds windows-1250.
    QTextCodec* codec = QTextCodec::codecForName(CodecName(language));
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    QString written = text;
    if (codec->mibEnum() != 106) { // anything but UTF-8
        for (QChar& c : written) {
            if (codec->canEncode(c))
                continue;
            if (c == QChar(0x03BC)) // Greek small mu, as in the unit "μm"
                c = QChar(0x00B5);  // micro sign
            else if (c == QChar(0x00B2))
                c = QLatin1Char('2');
            else if (c == QChar(0x00B3))
                c = QLatin1Char('3');
        }
    }
    const std::unique_ptr<QTextEncoder> encoder(codec->makeEncoder(QTextCodec::IgnoreHeader));
    return encoder->fromUnicode(written);
}

} // namespace measure_data_text
