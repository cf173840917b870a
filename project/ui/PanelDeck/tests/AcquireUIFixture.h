// Test frame of the whole acquisition pane: the acquisition fixture's camera
// and capture settings, the pane built by its factory (top level, owned by
// the test, refreshed once as its host does), a free-memory answer that
// keeps the buffer capacities small (200 MB free when the file-saving
// settings start: 120 MB write, 60 MB acquire), and look-ups of the pane's
// controls and parts.
#pragma once

#include "AcquirePaneFixture.h"
#include "PanelDeck.h"
#include "ProfileEnvironment.h"

#include "camera/AcquireUI.h"
#include "camera/SaveAsUI.h"
#include "camera/VideoRecordUI.h"

#include <memory>

template <typename Camera>
class AcquireUIFixture : public AcquirePaneFixture<Camera>
{
protected:
    explicit AcquireUIFixture(const char* cameras) : AcquirePaneFixture<Camera>(cameras)
    {
        // Before the file-saving settings exist: they take their capacities from it.
        ProfileEnvironment::SetFreeMemoryQuery([this] { return freeMemoryMB.load(); });
    }

    void SetUp() override
    {
        AcquirePaneFixture<Camera>::SetUp();
        if (this->HasFatalFailure())
            return;
        pane.reset(static_cast<AcquireUI*>(PanelDeck::GetAcquireUI(nullptr)));
        pane->resize(420, 900);
        pane->show();
        pane->UpdatePanelDeck();
    }

    void TearDown() override
    {
        pane.reset();
        AcquirePaneFixture<Camera>::TearDown();
        ProfileEnvironment::SetFreeMemoryQuery({});
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }
    SaveAsUI* SaveAs() const { return pane->template findChild<SaveAsUI*>(); }
    VideoRecordUI* Video() const { return pane->template findChild<VideoRecordUI*>(); }

    std::atomic<int> freeMemoryMB{200};
    std::unique_ptr<AcquireUI> pane;
};
