#pragma once

// What an INI file holds, as a test compares it.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// Every key of the INI file at `path` with its value, "key=value", in the
// order QSettings lists them: colours as #AARRGGBB, fonts by their
// description, points as "x,y".
inline QStringList IniEntries(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList entries;
    for (const QString& key : file.allKeys()) {
        const QVariant v = file.value(key);
        QString shown;
        if (v.userType() == QMetaType::QColor)
            shown = v.value<QColor>().name(QColor::HexArgb);
        else if (v.userType() == QMetaType::QFont)
            shown = v.value<QFont>().toString();
        else if (v.userType() == QMetaType::QPointF)
            shown = QString("%1,%2").arg(v.toPointF().x()).arg(v.toPointF().y());
        else
            shown = v.toString();
        entries << key + "=" + shown;
    }
    return entries;
}
