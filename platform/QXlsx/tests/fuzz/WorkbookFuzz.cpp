// Fuzzing harness: a workbook a user picks to append measurements to or to
// fill as a report template: opened, every sheet selected and its used range
// read (at most 64 x 64 cells from its top-left corner), rows appended below
// the used range of the first sheet, saved under another name and opened
// again.
#include <QFile>
#include <QVariant>

#include <algorithm>

#include "FuzzSupport.h"
#include "xlsxdocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.xlsx"));
    const QString copy = fuzzsupport::ScratchFolder() + QStringLiteral("/appended.xlsx");
    QFile::remove(copy);
    {
        QXlsx::Document document(path);
        if (!document.isLoadPackage())
            return 0;
        const QStringList names = document.sheetNames();
        for (int i = 0; i < names.size() && i < 16; ++i) {
            if (!document.selectSheet(i))
                continue;
            const QXlsx::CellRange used = document.dimension();
            if (!used.isValid())
                continue;
            for (int row = used.firstRow(); row <= std::min(used.lastRow(), used.firstRow() + 63); ++row)
                for (int column = used.firstColumn(); column <= std::min(used.lastColumn(), used.firstColumn() + 63);
                     ++column)
                    document.read(row, column).toString();
        }
        document.selectSheet(0);
        const QXlsx::CellRange used = document.dimension();
        const int last = used.isValid() ? used.lastRow() : 0;
        document.write(last + 1, 1, QStringLiteral("Length"));
        document.write(last + 1, 2, 12.5);
        document.write(last + 2, 1, QStringLiteral("#Area"));
        document.saveAs(copy);
    }
    QXlsx::Document reopened(copy);
    if (reopened.isLoadPackage())
        reopened.dimension();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray("PK")});
    return 0;
}
