#pragma once
// What the report panes put into an analysis report (project, sample and
// user names, notes, which sections to export), the folder reports are
// saved to, and the report templates: .xlsx files in the "templates" folder
// beside the executable, three of them built in.
//
// One instance, never deleted; ReportConfigManager.ini. GUI thread.
#include "settingshub_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class SETTINGSHUB_EXPORT ReportConfigManager : public QObject
{
    Q_OBJECT
public:
    static ReportConfigManager* GetInstance();

    QString GetProjectName() const { return projectName; }
    QString GetSampleName() const { return sampleName; }
    QString GetUserNameEx() const { return userName; }
    QString GetNotes() const { return notes; }
    void SetProjectName(const QString& name);
    void SetSampleName(const QString& name);
    void SetUserName(const QString& name);
    void SetNotes(const QString& text);

    // The texts behind their translated labels, for the report.
    QString GetProjectNameWithTitle() const;
    QString GetSampleNameWithTitle() const;
    QString GetUserNameWithTitle() const;
    QString GetNotesWithTitle() const;

    bool IsImageInfoExport() const { return imageInfoExport; }
    bool IsMeasureDataExport() const { return measureDataExport; }
    bool IsClassCountExport() const { return classCountExport; }
    void SetImageInfoChecked(bool checked);
    void SetMeasureDataChecked(bool checked);
    void SetClassCountChecked(bool checked);

    QString GetSavePath() const { return savePath; }
    void SetSavePath(QString path);

    // Templates. Names are plain file names inside the templates folder; a
    // name that leads elsewhere (a folder part, "..") is refused.
    static QString GetTemplateFolder();
    static QString GetTemplatePath(const QString& fileName);
    static bool IsBuiltInTemplate(const QString& fileName);
    // Appends the .xlsx files of the folder, by name ignoring case.
    void GetTemplateList(QStringList& list) const;
    // Copies source into the folder under its own name (an existing file is
    // kept); signals in every case.
    void AddTemplate(const QString& source);
    // False for a built-in name or a name outside the folder; otherwise
    // deletes, signals and returns true (also when nothing was there).
    bool DeleteTemplate(const QString& fileName);
    // Opens the template with the desktop's application for .xlsx files;
    // false when the name is refused.
    bool OpenTemplate(const QString& fileName);

signals:
    void signalTemplateChanged();

private:
    ReportConfigManager();
    void InitReportConfig();
    void LoadReportConfig();
    void SaveReportConfig();

    QString projectName;
    QString sampleName;
    QString userName;
    QString notes;
    bool imageInfoExport = true;
    bool measureDataExport = true;
    bool classCountExport = true;
    QString savePath;
    QString configPath;
};
