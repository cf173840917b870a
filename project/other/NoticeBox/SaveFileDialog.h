#pragma once
// The program's one way of asking for a file to write: the widget file dialog
// in save mode, whose chosen filter's suffix is added to a name typed without
// one before the dialog asks whether to replace an existing file. The
// question thus names the file that will be written, and the path the dialog
// gives is that file: callers write it as it is. GUI thread only.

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

protected:
    // The file the accepted name stands for, asked about and given back
    // (`chosen` is that name with the filter's suffix added when it had
    // none). The base keeps it; a dialog whose filter decides the suffix of
    // what it writes gives that name here.
    virtual QString FileToWrite(const QString& chosen) const;

    void accept() override;

private:
    void FollowFilter(const QString& filter);
};
