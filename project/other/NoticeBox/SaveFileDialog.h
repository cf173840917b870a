#pragma once
// The program's one way of asking for a file to write: the widget file dialog
// in save mode, whose chosen filter's suffix is added to a name that does not
// already end in the suffix of a filter it offers ("beads_0.5um" with Excel
// chosen is beads_0.5um.xlsx) before the dialog asks whether to replace an
// existing file. The question thus names the file that will be written, and
// the path the dialog gives is that file: callers write it as it is. GUI
// thread only.

#include "noticebox_export.h"

#include <QFileDialog>

// No Q_OBJECT: the dialog adds no signal or slot, and it is found as the
// QFileDialog it is.
class NOTICEBOX_EXPORT SaveFileDialog : public QFileDialog
{
public:
    // `proposed` is a file path (its folder opened, its name preselected) or
    // a folder; `filters` are separated by ";;", the first one selected.
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& proposed = QString(),
                   const QString& filters = QString());

    // Runs the dialog modally, as QFileDialog::getSaveFileName does with the
    // same arguments: `selectedFilter`, when given and not empty, is selected
    // first and receives the filter chosen. The path to write, or an empty
    // text when the dialog was cancelled.
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filters, QString* selectedFilter = nullptr);

    // The first suffix a filter names, without its dot: "png" for
    // "PNG(*.png)", "tif" for "TIFF (*.tif *.tiff)"; empty for a filter of
    // any file ("All Files(*.*)", "*").
    static QString FilterSuffix(const QString& filter);

    // Whether the name of `path` (not its folders) matches one of the
    // patterns of `filter` ("*.tif" and "*.tiff" of "TIFF (*.tif *.tiff)"),
    // in any case, as the dialog's own list of files matches them: a.XLSX is
    // an Excel file.
    static bool MatchesFilter(const QString& path, const QString& filter);

    // `path` as written when `filter` is chosen of the `offered` ones: with
    // the chosen filter's suffix added ("beads_0.5um", "run.v2" with Excel
    // chosen are beads_0.5um.xlsx, run.v2.xlsx), unless the chosen filter
    // names no suffix (a filter of any file) or the name matches a pattern
    // of the chosen filter or of another offered filter that names a suffix
    // (a.XLSX, and flow.xlsx with PDF chosen and Excel offered, stay as they
    // are: the callers write the format of the suffix).
    static QString WithFilterSuffix(const QString& path, const QString& filter,
                                    const QStringList& offered = QStringList());

protected:
    // The file the accepted name (`typed`, a full path) stands for, asked
    // about and given back. The base gives WithFilterSuffix of the chosen
    // and the offered filters; a dialog whose filter decides the suffix of
    // what it writes gives that name here.
    virtual QString FileToWrite(const QString& typed) const;

    void accept() override;

private:
    void FollowFilter(const QString& filter);
};
