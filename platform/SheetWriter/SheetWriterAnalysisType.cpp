// The process-wide analysis type of the report manager and its change
// notification.
#include "SheetWriter.h"

#include "SignalHub.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

namespace {

std::atomic<int> analysisType{0};
// A notification 80 is queued and has not run yet.
std::atomic<bool> changePending{false};

} // namespace

int SheetWriter::GetAnalysisType()
{
    return analysisType.load();
}

void SheetWriter::SetAnalysisType(int type)
{
    if (analysisType.exchange(type) == type)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || changePending.exchange(true))
        return;
    // Queued: the observers re-read the type only after the caller's own
    // handling has finished (a pane that sets the type in the middle of a
    // click handler must not have its buttons reset halfway through).
    QMetaObject::invokeMethod(
        app,
        [] {
            changePending = false;
            GlobalNotifyObserver(NotifyId::AnalysisTypeChanged, nullptr);
        },
        Qt::QueuedConnection);
}
