#pragma once
// Fixed dialog sizes that never cut the content: the designed size, widened
// or heightened to what the laid-out content needs at the current font.

#include <QDialog>

inline void FixSize(QDialog* dialog, int width, int height)
{
    const QSize needed = dialog->minimumSizeHint();
    dialog->setFixedSize(qMax(width, needed.width()), qMax(height, needed.height()));
}
