#pragma once
// Start and stop of the frame pipeline's live processing from the post-
// processing pane: while nothing runs, the main image view's image is
// closed first (the live result takes its place, even when the pipeline
// then refuses to start); then the pipeline starts `type` or stops what
// runs. GUI thread only.

void StartOrStopLiveProcess(int type);
