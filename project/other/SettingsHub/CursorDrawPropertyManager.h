#pragma once
// Look of the measuring cursor (a cross with a pick box at its centre);
// cursor.ini. GUI thread only.
#include "settingshub_export.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QString>

class SETTINGSHUB_EXPORT CursorDrawPropertyManager
{
public:
    struct CURSOR_DRAW_PROPERTY
    {
        int width = 2;          // thickness of the cross lines and of the pick-box frame
        int crossStyle = 0;     // every (crossStyle + 1)-th pixel of the cross is drawn
        int crossLength = 100;  // side of the cursor image and length of the cross lines
        int pickboxLength = 20; // side of the pick box
        QColor color;
    };

    static CursorDrawPropertyManager* GetInstance();

    CURSOR_DRAW_PROPERTY GetCursorDrawProperty() const { return drawProperty; }
    void SetCursorDrawProperty(CURSOR_DRAW_PROPERTY property);
    void SetDefaultCursorDrawProperty();
    void SaveCursorDrawProperty(const QString& path);
    // Reads the keys present in `path`; missing keys keep their values. What
    // is read from another file than the own one is saved to the own file; a
    // file without any of the keys changes neither. True when the file held
    // any of them.
    bool LoadCursorDrawProperty(const QString& path);

    // The measuring cursor, hot spot at the centre.
    QCursor GetDrawCursor() const;
    // The cursor image of a record; a null image when crossLength < 1.
    static QImage DrawCursorImage(const CURSOR_DRAW_PROPERTY& property);

    static CURSOR_DRAW_PROPERTY DefaultCursorDrawProperty();

private:
    CursorDrawPropertyManager();
    void Init();
    void InitCursorDrawProperty();

    CURSOR_DRAW_PROPERTY drawProperty;
    QString configPath;
};
