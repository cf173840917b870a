// Test frame of the cooling panes: a simulated camera of the chosen model and
// class, made current with the cooling manager set up for it, and a helper
// that answers the modal dialogs the panes open.
#pragma once

#include "PaneFixture.h"
#include "TemperatureManager.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>

// Answers every modal dialog that opens while it lives. A new dialog is
// recorded (its title and labels) and `whileOpen` runs; at the next poll the
// dialog is answered: `answer` when set, else accepted (Yes) or rejected
// (No). A dialog opened while another is open is recorded and answered too.
class DialogAnswerer
{
public:
    explicit DialogAnswerer(bool yes = true)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, yes] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Deleted dialogs leave the list, so a new one at a reused
            // address counts as new.
            seen.removeAll(nullptr);
            if (!seen.contains(dialog)) {
                seen << dialog;
                QString text = dialog->windowTitle();
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    text += "|" + label->text();
                shown << text;
                if (whileOpen)
                    whileOpen();
                return;
            }
            if (answer)
                answer(dialog);
            else if (yes)
                dialog->accept();
            else
                dialog->reject();
        });
        poll.start(5);
    }

    QStringList shown;                      // one entry per dialog, in order
    std::function<void()> whileOpen;        // runs once per dialog while it is open
    std::function<void(QDialog*)> answer;   // replaces the plain Yes or No

private:
    QTimer poll;
    QList<QPointer<QDialog>> seen;
};

template <typename Camera>
class CoolingPaneFixture : public PaneFixture<Probe<Camera>>
{
protected:
    explicit CoolingPaneFixture(const char* cameras) : PaneFixture<Probe<Camera>>(cameras) {}

    void SetUp() override
    {
        PaneFixture<Probe<Camera>>::SetUp();
        temperature->Init();
    }

    // One reading of the coordinator's status poll.
    void Reading(double sensor, double fpga = 40.0) { temperature->SetCurrentTemperature(sensor, fpga); }

    TemperatureManager* temperature = TemperatureManager::GetInstance();
};
