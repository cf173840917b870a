#pragma once
// Pictures of a worksheet: written at save time as a drawing part with its
// media, relationships and content types.

#include "xlsxpackage.h"
#include "xlsxworksheet_p.h"

QXLSX_BEGIN_NAMESPACE

// Adds the images to `parts` as one new drawing of the sheet whose part name
// is `sheetPart`, and refers to it from `sheetXml`. False when the package
// cannot take them (no place for the reference in the sheet).
bool AddSheetDrawing(package::Parts& parts, const QString& sheetPart, QByteArray& sheetXml,
                     const QVector<SheetImage>& images);

QXLSX_END_NAMESPACE
