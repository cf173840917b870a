#pragma once
// The "Automatic Counting Statistics" pane: per enabled feature the mean,
// standard deviation, minimum, maximum, range, sum and count over the shown
// objects, in the drawing precision.
//
// GUI thread only.

#include "CountResultPane.h"
#include "paneldeck_export.h"

namespace Ui {
class AutoCountStatisticsUI;
}

class PANELDECK_EXPORT AutoCountStatisticsUI : public CountResultPane
{
    Q_OBJECT
public:
    explicit AutoCountStatisticsUI(QWidget* parent = nullptr);
    ~AutoCountStatisticsUI() override;

    void UpdatePanelDeck() override;

private:
    // The table is as tall as its rows, header and frame, and its sideways
    // scroll bar while that shows: neither the bar nor the frame takes the
    // rows' room.
    void FitHeight();

    Ui::AutoCountStatisticsUI* ui; // owned
};
