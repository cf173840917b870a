#pragma once
// The deconvolution pane's worker: each start deconvolves the current still
// image once (PictureStore::DoDeconcolution) with the iterations and kernel
// size of the settings, read when it starts. The document's progress and
// stop calls are made from the GUI thread meanwhile (they are thread-safe).
// The destructor waits for a running calculation: ask the document to stop
// first so that the wait is short.

#include "paneldeck_export.h"

#include <QThread>

class PANELDECK_EXPORT ImageCalcingThd : public QThread
{
    Q_OBJECT
public:
    ImageCalcingThd() = default;
    ~ImageCalcingThd() override;

    // Starts the worker unless it runs already.
    void StartCalc();

protected:
    void run() override;
};
