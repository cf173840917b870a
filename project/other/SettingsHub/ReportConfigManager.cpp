/*
 * Keeps the texts and section switches for analysis reports in an ini file and manages the folder
 * of report templates. The constructor sets defaults and then lays the stored values over them;
 * from then on each setter changes its field and writes the whole record back. The template
 * methods hold no state of their own: they work on the folder directly, and adding or deleting
 * ends in signalTemplateChanged, after which GetTemplateList gives the new contents.
 */
#include "ReportConfigManager.h"

#include "PlainFileName.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// DeleteTemplate refuses the names in this list; a template that must stay in the folder has to be
// entered here.
const char* const kBuiltInTemplates[] = {"report_template1.xlsx", "report_template2.xlsx",
                                         "report_template3.xlsx"};

} // namespace

ReportConfigManager* ReportConfigManager::GetInstance()
{
    static ReportConfigManager* instance = new ReportConfigManager();
    return instance;
}

ReportConfigManager::ReportConfigManager() : configPath(CommonKit::GetConfigurePath("ReportConfigManager"))
{
    // The defaults must come first, since LoadReportConfig uses the current fields as fallbacks
    // and returns early when there is no file.
    InitReportConfig();
    LoadReportConfig();
}

void ReportConfigManager::InitReportConfig()
{
    imageInfoExport = true;
    measureDataExport = true;
    classCountExport = true;
    // value(0) gives an empty string when the system reports no desktop folder, where first()
    // would need a non-empty list.
    savePath = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
}

void ReportConfigManager::LoadReportConfig()
{
    if (!QFileInfo::exists(configPath))
        return;
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    // Passing the field as the default keeps its value when the key is missing. The keys must
    // match those in SaveReportConfig; the three switches carry the suffix Flag there, unlike the
    // fields.
    projectName = s.value("projectName", projectName).toString();
    sampleName = s.value("sampleName", sampleName).toString();
    userName = s.value("userName", userName).toString();
    notes = s.value("notes", notes).toString();
    imageInfoExport = s.value("imageInfoExportFlag", imageInfoExport).toBool();
    measureDataExport = s.value("measureDataExportFlag", measureDataExport).toBool();
    classCountExport = s.value("classCountExportFlag", classCountExport).toBool();
    savePath = s.value("savePath", savePath).toString();
}

// Writes all the keys whichever field has changed, so a setter needs only to store its value and
// call this.
void ReportConfigManager::SaveReportConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("projectName", projectName);
    s.setValue("sampleName", sampleName);
    s.setValue("userName", userName);
    s.setValue("notes", notes);
    s.setValue("imageInfoExportFlag", imageInfoExport);
    s.setValue("measureDataExportFlag", measureDataExport);
    s.setValue("classCountExportFlag", classCountExport);
    s.setValue("savePath", savePath);
}

void ReportConfigManager::SetProjectName(const QString& name)
{
    projectName = name;
    SaveReportConfig();
}

void ReportConfigManager::SetSampleName(const QString& name)
{
    sampleName = name;
    SaveReportConfig();
}

void ReportConfigManager::SetUserName(const QString& name)
{
    userName = name;
    SaveReportConfig();
}

void ReportConfigManager::SetNotes(const QString& text)
{
    notes = text;
    SaveReportConfig();
}

// The label is translated at the time of the call and never stored with the name. Nothing is put
// between them: the name A12 gives "Project Name :A12" when untranslated.
QString ReportConfigManager::GetProjectNameWithTitle() const
{
    return tr("Project Name :") + projectName;
}
QString ReportConfigManager::GetSampleNameWithTitle() const
{
    return tr("Sample Name :") + sampleName;
}
QString ReportConfigManager::GetUserNameWithTitle() const
{
    return tr("User Name :") + userName;
}
QString ReportConfigManager::GetNotesWithTitle() const
{
    return tr("Notes :") + notes;
}

void ReportConfigManager::SetImageInfoChecked(bool checked)
{
    imageInfoExport = checked;
    SaveReportConfig();
}

void ReportConfigManager::SetMeasureDataChecked(bool checked)
{
    measureDataExport = checked;
    SaveReportConfig();
}

void ReportConfigManager::SetClassCountChecked(bool checked)
{
    classCountExport = checked;
    SaveReportConfig();
}

void ReportConfigManager::SetSavePath(QString path)
{
    savePath = path;
    SaveReportConfig();
}

QString ReportConfigManager::GetTemplateFolder()
{
    // Qt knows the executable's folder only once the application object exists, so this must not
    // be called before that.
    return QDir(QCoreApplication::applicationDirPath()).filePath("templates");
}

QString ReportConfigManager::GetTemplatePath(const QString& fileName)
{
    // filePath only joins and checks nothing: an absolute name comes back unchanged and ".." stays
    // in the path. Names given by a caller therefore go through IsPlainFileName before they reach
    // this point.
    return QDir(GetTemplateFolder()).filePath(fileName);
}

bool ReportConfigManager::IsBuiltInTemplate(const QString& fileName)
{
    for (const char* name : kBuiltInTemplates) {
        if (fileName == QLatin1String(name))
            return true;
    }
    return false;
}

void ReportConfigManager::GetTemplateList(QStringList& list) const
{
    // Entries already in the list are kept, so a caller that refills it must clear it first. The
    // filter ignores case, so A.XLSX is listed too, and a missing folder adds nothing.
    list += QDir(GetTemplateFolder()).entryList({"*.xlsx"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void ReportConfigManager::AddTemplate(const QString& source)
{
    // Only the last part of the source path is used: /data/lab.xlsx becomes lab.xlsx in the
    // templates folder.
    const QString target = GetTemplatePath(QFileInfo(source).fileName());
    // The copy also fails when the templates folder does not exist, as QFile::copy creates no
    // folders; the caller learns of it only through the log.
    if (!QFile::copy(source, target))
        qCWarning(lcSettings, "template %s not copied to %s", qUtf8Printable(source), qUtf8Printable(target));
    emit signalTemplateChanged();
}

bool ReportConfigManager::DeleteTemplate(const QString& fileName)
{
    if (IsBuiltInTemplate(fileName))
        return false;
    // Must come before the path is built, because a name such as ../x.xlsx would make the removal
    // act outside the folder.
    if (!CommonKitFileName::IsPlainFileName(fileName)) {
        qCWarning(lcSettings, "template name %s refused: not a file of the templates folder",
                  qUtf8Printable(fileName));
        return false;
    }
    QFile::remove(GetTemplatePath(fileName));
    emit signalTemplateChanged();
    return true;
}

bool ReportConfigManager::OpenTemplate(const QString& fileName)
{
    if (!CommonKitFileName::IsPlainFileName(fileName)) {
        qCWarning(lcSettings, "template name %s refused: not a file of the templates folder",
                  qUtf8Printable(fileName));
        return false;
    }
    // Built-in templates may be opened as well. The result is that of the desktop call, so false
    // can also mean that the file could not be opened.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(GetTemplatePath(fileName)));
}
