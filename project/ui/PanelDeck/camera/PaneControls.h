#pragma once
// Small helpers of the camera panes' forms: blocking the signals of a set of
// controls while a redraw sets their values, showing or enabling a set, and the seconds / milliseconds /
// microseconds boxes of a duration ((s x 1,000 + ms) x 1,000 + us, shown back
// as (v / 1,000,000) mod 60, (v / 1,000) mod 1,000 and v mod 1,000).

#include <QList>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>

#include <vector>

// Blocks the signals of a list of widgets for its own lifetime.
class SignalsBlocked
{
public:
    explicit SignalsBlocked(const QList<QWidget*>& widgets)
    {
        blockers.reserve(size_t(widgets.size()));
        for (QWidget* widget : widgets)
            blockers.emplace_back(widget);
    }

private:
    std::vector<QSignalBlocker> blockers;
};

inline void ShowWidgets(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

inline void EnableWidgets(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// The duration the three boxes hold, in microseconds.
inline qint64 DurationOf(const QSpinBox* seconds, const QSpinBox* milliseconds, const QSpinBox* microseconds)
{
    return (qint64(seconds->value()) * 1000 + milliseconds->value()) * 1000 + microseconds->value();
}

// Shows `value` microseconds in the three boxes without their signals.
inline void ShowDuration(quint32 value, QSpinBox* seconds, QSpinBox* milliseconds, QSpinBox* microseconds)
{
    const SignalsBlocked blocked({seconds, milliseconds, microseconds});
    seconds->setValue(int(value / 1000000 % 60));
    milliseconds->setValue(int(value / 1000 % 1000));
    microseconds->setValue(int(value % 1000));
}
