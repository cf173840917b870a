#include "SaveFileDialog.h"

#include <QFileInfo>
#include <QRegularExpression>

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& proposed,
                               const QString& filters)
    : QFileDialog(parent, caption, proposed, filters)
{
    // The platform's own dialogs ask about the typed name and add the
    // suffix only afterwards (or not at all).
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    FollowFilter(selectedNameFilter());
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) { FollowFilter(filter); });
}

QString SaveFileDialog::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                        const QString& filters, QString* selectedFilter)
{
    SaveFileDialog dialog(parent, caption, proposed, filters);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

QString SaveFileDialog::FilterSuffix(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

QString SaveFileDialog::FileToWrite(const QString& chosen) const { return chosen; }

void SaveFileDialog::accept()
{
    // A filter chosen by the program, not by a click, sends no
    // filterSelected: the suffix is taken from the filter shown now.
    FollowFilter(selectedNameFilter());
    const QString chosen = selectedFiles().value(0);
    const QFileInfo info(chosen);
    if (!chosen.isEmpty() && !info.isDir()) {
        QString file = chosen;
        // The dialog adds its suffix only to a typed text without any dot,
        // in its folders too ("/data.v2/cells" stays as it is).
        if (!info.fileName().contains(QLatin1Char('.')) && !defaultSuffix().isEmpty())
            file += QLatin1Char('.') + defaultSuffix();
        file = FileToWrite(file);
        if (file != chosen) {
            // The name field takes a selected file only while it has no focus.
            if (QWidget* focused = focusWidget())
                focused->clearFocus();
            selectFile(file);
        }
    }
    // Asks about an existing file, then closes.
    QFileDialog::accept();
}

void SaveFileDialog::FollowFilter(const QString& filter) { setDefaultSuffix(FilterSuffix(filter)); }
