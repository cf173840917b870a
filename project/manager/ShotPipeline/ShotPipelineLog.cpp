/*
 * Defines the two log categories; per-frame output starts at warning level.
 */
#include "ShotPipelineLog.h"

Q_LOGGING_CATEGORY(lcShotPipeline, "vistrand.shotpipeline")
Q_LOGGING_CATEGORY(lcShotPipelineFrames, "vistrand.shotpipeline.frames", QtWarningMsg)
