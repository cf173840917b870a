/*
 * Collects facts about the system and the running program into a plain structure and shows them as
 * tables. Gather runs once in the constructor's initialiser list, and BuildContent then only reads
 * the stored result, so the tables do not change while the dialog is open. The camera table is the
 * exception: it comes ready-made from ShellFrame.
 */
#include "HLMoreInfoDialog.h"

#include "CommonKit.h"
#include "ShellFrame.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// The version shown when the program carries none.
const char* const kFallbackVersion = "3.0.3.0";

// Uses the dialog's tr so that the free function finds its text in that class's translation
// context.
QString Bits(int bits)
{
    return QString::number(bits) + HLMoreInfoDialog::tr("bit");
}

QLabel* SectionLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

QString MoreInformation::MemoryText(qint64 totalBytes)
{
    return commonkit::MemorySizeText(totalBytes);
}

MoreInformation MoreInformation::Gather()
{
    MoreInformation info;
    info.osName = CommonKit::GetOperateSystemVersion();
    // Decided by the architecture's name: "x86_64" and "arm64" contain "64" and give 64, "i386"
    // gives 32.
    info.osBits = Bits(QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? 64 : 32);
    info.processor = CommonKit::GetProcessorName();
    // Starts at 0, the value for which MemoryText returns an empty text. The available size is
    // needed only for the call.
    qint64 total = 0;
    qint64 available = 0;
    CommonKit::GetSystemMemorySize(total, available);
    info.memory = MemoryText(total);

    const QFileInfo program(QCoreApplication::applicationFilePath());
    info.fileName = program.fileName();
    info.modified = program.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // The pointer size describes this process, not the machine: 8 bytes give 64, 4 bytes give 32,
    // even on a 64-bit system.
    info.programBits = Bits(int(sizeof(void*)) * 8);
    info.version = CommonKit::GetSoftWareVersion(QStringLiteral("ProductVersion"));
    info.fileVersion = CommonKit::GetSoftWareVersion(QStringLiteral("FileVersion"));
    // One missing value replaces both, so a real version is never shown next to a fallback one.
    if (info.version.isEmpty() || info.fileVersion.isEmpty())
        info.version = info.fileVersion = QLatin1String(kFallbackVersion);
    return info;
}

HLMoreInfoDialog::HLMoreInfoDialog(QWidget* parent) : ModalKit(parent), information(MoreInformation::Gather())
{
    auto* layout = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("pbOk"));
    row->addWidget(ok);
    layout->addLayout(row);
    // Index 0 places the content above the button row that was added before it.
    layout->insertWidget(0, BuildContent());
    SetFrameLayout(layout, tr("More Information"), true);
    resize(CommonKit::GetActualSize(546), CommonKit::GetActualSize(680));
    // Connects on_pbOk_clicked through the object name "pbOk". It has to come after
    // SetFrameLayout, which brings the button into this dialog's object tree.
    QMetaObject::connectSlotsByName(this);
}

// Builds the three sections from top to bottom. Its fixed size, 520 by 560 before scaling, stays
// below the dialog's 546 by 680, which leaves room for the frame and the button row.
QWidget* HLMoreInfoDialog::BuildContent()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("moreInfoContent"));
    content->setFixedSize(CommonKit::GetActualSize(520), CommonKit::GetActualSize(560));
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(SectionLabel(tr("Camera Information")));
    layout->addWidget(ShellFrame::GetInstance()->GetCameraInfoUI());
    layout->addWidget(SectionLabel(tr("Software")));
    // The list alternates label and value, so entries must be added or removed in pairs; the
    // system table below follows the same pattern.
    QWidget* software = CommonKit::GetPropertyUI({tr("Name"), information.fileName, tr("Version"),
                                                  information.version, tr("File Version"), information.fileVersion,
                                                  tr("Date Modified"), information.modified, tr("Process Type"),
                                                  information.programBits});
    software->setObjectName(QStringLiteral("softwareTable"));
    layout->addWidget(software);
    layout->addWidget(SectionLabel(tr("Operating System")));
    QWidget* system = CommonKit::GetPropertyUI({tr("OS"), information.osName, tr("CPU"), information.processor,
                                                tr("RAM"), information.memory, tr("Process Type"),
                                                information.osBits});
    system->setObjectName(QStringLiteral("systemTable"));
    layout->addWidget(system);
    return content;
}

void HLMoreInfoDialog::on_pbOk_clicked()
{
    close();
}
