// The files a batch report of the still-image view is made of.
#include "PictureStore.h"

#include "PixelModel.h"

QStringList PictureStore::ReportFilePaths() const
{
    QStringList paths;
    for (const PixelModel* model : GetPixelModelList()) {
        const QString path = model->GetImageFilePath();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}
