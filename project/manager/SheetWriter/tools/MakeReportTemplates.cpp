// Makes the three built-in report templates, report_template1.xlsx to
// report_template3.xlsx, in the folder given as the only argument: the
// report's named rows with the tags the report library fills in; the second
// adds the picture's size, the third the class-counting columns.
#include "ReportTemplateTags.h"
#include "xlsxdocument.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<const char*, const char*>;

// Puts the title in A1 and one label and tag pair per row below it, in columns 1 and 2. The result
// is that of saveAs alone.
bool MakeTemplate(const QString& path, const char* title, const std::vector<Row>& rows, bool classColumns)
{
    QXlsx::Document document;
    document.write(1, 1, QString::fromLatin1(title));
    int row = 2;
    for (const Row& r : rows) {
        document.write(row, 1, QString::fromLatin1(r.first));
        document.write(row, 2, QString::fromLatin1(r.second));
        ++row;
    }
    if (classColumns) {
        // Leaves one row blank after the named rows. With six of them in rows 2 to 7, row is 8
        // here, so the heading goes to row 9 and the column names to row 10.
        ++row;
        document.write(row++, 1, QStringLiteral("Class Counting"));
        document.write(row, 1, QStringLiteral("typename"));
        document.write(row, 2, QStringLiteral("count"));
        document.write(row, 3, QStringLiteral("percentage"));
    }
    return document.saveAs(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_report_templates FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using namespace reporttags;
    const std::vector<Row> fields = {{"Project Name :", kProjectName}, {"Sample Name :", kSampleName},
                                     {"User Name :", kUserName},       {"Notes :", kNotes},
                                     {"Image Name :", kImageName},     {"Date :", kDate}};
    // The size rows come after the common ones, so width and height land in rows 8 and 9 and the
    // others keep their places.
    std::vector<Row> withSize = fields;
    withSize.push_back({"Image Width :", kImageWidth});
    withSize.push_back({"Image Height :", kImageHeight});
    // The && chain stops at the first template that cannot be saved: later ones are not tried, and
    // those already saved stay in the folder.
    const bool made = MakeTemplate(folder.filePath("report_template1.xlsx"), "Report", fields, false) &&
                      MakeTemplate(folder.filePath("report_template2.xlsx"), "Image Report", withSize, false) &&
                      MakeTemplate(folder.filePath("report_template3.xlsx"), "Class Counting Report", fields, true);
    if (!made) {
        std::fprintf(stderr, "make_report_templates: cannot write to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
