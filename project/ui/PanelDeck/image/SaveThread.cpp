#include "SaveThread.h"

SaveThread::~SaveThread()
{
    // An export still writing is finished first: the file stays whole.
    wait();
}

void SaveThread::run()
{
    if (saveRequest.exchange(false))
        emit signalSave();
}
