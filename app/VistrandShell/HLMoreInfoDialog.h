#pragma once
// "More Information": the open camera, the program's version data and the
// operating system, gathered once when the dialog is built.

#include "vistrandshell_export.h"

#include "ModalKit.h"

struct VISTRANDSHELL_EXPORT MoreInformation
{
    QString osName, osBits, processor, memory;                         // the system
    QString fileName, version, fileVersion, modified, programBits;     // the program

    // Reads the system and the running program.
    static MoreInformation Gather();
    // "<n>GB" for the total physical memory, rounded up to a multiple of 4 GB
    // only when not one already; empty for 0 (failed query).
    static QString MemoryText(qint64 totalBytes);
};

class VISTRANDSHELL_EXPORT HLMoreInfoDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit HLMoreInfoDialog(QWidget* parent = nullptr);

    const MoreInformation& Information() const { return information; }

private slots:
    void on_pbOk_clicked();

private:
    QWidget* BuildContent();

    MoreInformation information;
};
