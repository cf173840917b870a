#include "LiveProcessStart.h"

#include "Coordinator.h"
#include "PictureStore.h"
#include "ShotPipeline.h"

void StartOrStopLiveProcess(int type)
{
    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    if (!pipeline->isRunning()) {
        if (PictureStore* main = Coordinator::GetInstance()->GetPictureStoreMain())
            main->CloseImage();
    }
    // A refusal is reported by the pipeline itself; the refresh shows the
    // real state.
    pipeline->StartProcess(type);
}
