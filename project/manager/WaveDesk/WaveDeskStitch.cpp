// Spectral stitching started from the stitch pane.
#include "WaveDesk.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FilmStrip.h"
#include "SpectrumUIManager.h"

#include <QDateTime>

bool WaveDesk::StartSpectrumStitch()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    QString path;
    if (DeviceCore::GetInstance()) {
        path = files->GetFileSavePath(true, QString(), QStringList{QStringLiteral(".spe")});
    } else {
        // Without a camera the name is the prefix plus 17 digits of local time down to the
        // millisecond: "shot" gives 21 characters before the extension.
        path = files->GetSavePath() + "//" + files->GetFileNamePrefix() +
               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    }
    // The path goes in without an extension; the tile below looks for the file under ".spe".
    const bool result = SpectrumUIManager::GetInstance()->StartSpectrumStitch(path);
    // Only a written file gets a tile.
    if (result)
        FilmStrip::GetInstance()->AddThumbnail(path + ".spe", 0);
    return result;
}
