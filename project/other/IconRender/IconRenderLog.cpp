/*
 * Defines both logging categories; the poll category starts at info level.
 */
#include "IconRenderLog.h"

Q_LOGGING_CATEGORY(lcIconRender, "vistrand.iconrender")
Q_LOGGING_CATEGORY(lcIconRenderPoll, "vistrand.iconrender.poll", QtInfoMsg)
