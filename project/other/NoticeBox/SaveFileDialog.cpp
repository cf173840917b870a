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

bool SaveFileDialog::MatchesFilter(const QString& path, const QString& filter)
{
    // The patterns stand between the filter's last parentheses; a filter
    // without any is a list of patterns itself ("*.png *.bmp").
    QString patterns = filter.trimmed();
    const int open = patterns.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && patterns.endsWith(QLatin1Char(')')))
        patterns = patterns.mid(open + 1, patterns.size() - open - 2);
    const QString name = QFileInfo(path).fileName();
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(name).hasMatch())
            return true;
    }
    return false;
}

QString SaveFileDialog::WithFilterSuffix(const QString& path, const QString& filter, const QStringList& offered)
{
    const QString suffix = FilterSuffix(filter);
    if (suffix.isEmpty() || MatchesFilter(path, filter))
        return path;
    for (const QString& other : offered) {
        if (!FilterSuffix(other).isEmpty() && MatchesFilter(path, other))
            return path;
    }
    // A dot of the name is part of it ("beads_0.5um", "run.v2"); one it
    // ends with is where the suffix goes.
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffix;
}

QString SaveFileDialog::FileToWrite(const QString& typed) const
{
    return WithFilterSuffix(typed, selectedNameFilter(), nameFilters());
}

void SaveFileDialog::accept()
{
    // A filter chosen by the program, not by a click, sends no
    // filterSelected: the suffix is taken from the filter shown now.
    FollowFilter(selectedNameFilter());
    // The typed name; the dialog has added its default suffix to a path
    // without any dot (not to "/data.v2/cells" or "beads_0.5um").
    const QString typed = selectedFiles().value(0);
    if (!typed.isEmpty() && !QFileInfo(typed).isDir()) {
        const QString file = FileToWrite(typed);
        if (file != typed) {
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
