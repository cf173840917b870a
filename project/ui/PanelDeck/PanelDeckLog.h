#pragma once
// The logging category of the control panes ("vistrand.paneldeck").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPanelDeck)
