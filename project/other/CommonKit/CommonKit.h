#pragma once
// Static utilities used by every library: configuration paths and file
// operations, screen scaling and style sheets, text conversions, table
// export, palettes, widget helpers, system information and process control.
//
// Scaling and widget functions run on the GUI thread. Conversions, table
// export and the system queries keep no state and may run on any thread.
// The static state (the global save directory and the key flags) is plain,
// unguarded and used from the GUI thread only.

#include "commonkit_export.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QBoxLayout;
class QComboBox;
class QGraphicsScene;
class QLabel;
class QSlider;
class QTableWidget;
class QWidget;

enum CUSTOM_INI_TYPE
{
    CUSTOM_INI_CAMERA = 0,  // the built-in camera table
    CUSTOM_INI_COMPANY = 1, // the built-in company information
};

class COMMONKIT_EXPORT CommonKit
{
public:
    CommonKit() = default;
    CommonKit& operator=(const CommonKit&) { return *this; }
    CommonKit& operator=(CommonKit&&) { return *this; }

    // ---- Paths, folders and files -------------------------------------
    // <application configuration folder>//<name>.ini; the folder is created when missing.
    static QString GetConfigurePath(const QString& name);
    // The first location of the type with `sub` appended unchanged (callers pass
    // a leading slash); the folder is created when missing.
    static QString GetStandardPathFolder(QStandardPaths::StandardLocation type, const QString& sub);
    static void MakeDir(const QString& path);
    static QString GetGlobalDirectory();
    static void SetGlobalDirectory(const QString& directory);
    static QString GetCustomINIPath(CUSTOM_INI_TYPE type);
    static QString GetCustomFileBaseName();
    static bool IsVideoFormat(const QString& suffix);
    static bool IsSupportLargeImageOpen();
    static void SetSupportLargeImageOpen(bool support);
    static void WriteIniFile(const QString& path, const QString& key, int value);
    // Turns back slashes into slashes in both arguments (the caller's strings change).
    static bool CopyFileTo(QString& from, QString& to, bool overwrite);
    static bool CopyDirectoryFiles(const QString& from, const QString& to, bool overwrite);
    static bool MovePathToRecycleBin(const QString& path);
    static int GetFileCount(const QString& folder, const QStringList& nameFilters);
    static QStringList GetFilePathList(const QString& folder, const QStringList& nameFilters);
    // Appends folder + "/" + name for every sub-folder matching folder + pattern;
    // never clears `out`.
    static void GetFolderList(const QString& folder, const QString& pattern, QStringList& out);

    // ---- Screen scaling and text width --------------------------------
    static int GetActualSize(int size);
    static double GetScreenZoomRatio();
    static int GetDpiTransfer(const int& size);
    static int GetScreenWidth(double factor);
    static int GetScreenHeight(double factor);
    static QRect GetMaximizedRect();
    static int GetStringWidth2(const QString& text);
    static int GetStringWidth(const QString& text);

    // ---- Style sheets --------------------------------------------------
    static void LoadAllStyleSheet(QWidget* widget, const QString& folder);
    static void LoadAllStyleSheetOnly(QWidget* widget, const QString& folder);

    // ---- Text conversions ---------------------------------------------
    static QString ConvertIPv4IntegerToString(quint32 address);
    static quint32 ConvertIPv4StringToInteger(const QString& text);
    static QString ConvertMacIntegerToString(quint64 mac);
    static quint64 ConvertMacStringToInteger(const QString& text);
    static QString ConvertDigitalFormat(const QString& text);
    static QList<float> FindNumberList(const QString& text);
    static QString GetSpecialSymbol(int code);
    static QString TimestampNanosecondsToString(quint64 nanoseconds);
    static QString GetCurrentTimeString();
    static QString GetCurrentTimeStringLite();
    static int GetRangeValue(int value, int min, int max);

    // ---- Table export and palettes -------------------------------------
    // Both return whether the file was written; callers may ignore it.
    static bool SaveToCSV(const QString& path, const QList<QStringList>& rows);
    // One CSV cell: quoted (inner quotes doubled) only when it holds a
    // separator, a quote or a line break, or begins with "=" (so that a
    // spreadsheet reads it as text, not as a formula); plain cells stay as
    // they are.
    static QString CsvCell(const QString& cell);
    static bool SaveToExcel(const QString& path, const QList<QStringList>& rows);
    // Leaves `colors` unchanged when the file cannot be opened.
    static void ReadColorsFromFile(const QString& path, QVector<QColor>& colors);

    // ---- Widget functions (signals blocked while filling) ---------------
    static void ComboBoxAddQStringList(QComboBox* box, QStringList items);
    static void ComboBoxAddStringList(QComboBox* box, std::vector<char*>& items);
    static void SetComboBoxValue(int index, QComboBox* box);
    static void SetSliderRange(double min, double max, QSlider* slider);
    static void SetSliderValue(int value, QSlider* slider, QLabel* label);
    static void SetEnabled(bool enabled, QLabel* name, QSlider* slider, QLabel* value);
    static void SetVisible(bool visible, QLabel* name, QSlider* slider, QLabel* value);
    static void FindLayouts(QWidget* widget, QList<QBoxLayout*>& out);
    static void FindLayouts(QBoxLayout* layout, QList<QBoxLayout*>& out);
    static void SetSpacing(QWidget* widget, int spacing);
    static void SetTableWidgetHeaderAndColumnWidth(QTableWidget* table, const QStringList& headers,
                                                   double factor);
    // The columns fill the table's width, each at least as wide as its title
    // and the values in sight need (with the header's font and style;
    // followed when the table's width, titles or values change): a table too
    // narrow for them scrolls sideways instead of cutting them.
    static void StretchColumnsOverTitles(QTableWidget* table);
    // Every button under `widget` with a minimum width of its form gets at
    // least the width its text needs: a minimum set for the English text
    // would cut a longer translation where the layout is tight.
    static void WidenButtonMinimumsToTexts(QWidget* widget);
    // A read-only name/value panel from (name, value) pairs; the caller owns it.
    static QWidget* GetPropertyUI(const QStringList& pairs);
    static QImage GetGraphicsSceneImage(QGraphicsScene* scene);
    static void SetCtrlKeyPressed(bool pressed);
    static bool IsCtrlKeyPressed();
    static void SetShiftKeyPressed(bool pressed);
    static bool IsShiftKeyPressed();

    // ---- Memory and disk -----------------------------------------------
    static int GetSystemFreeMemoryMB();
    static void GetSystemMemorySize(qint64& total, qint64& available);
    static unsigned long GetSystemMemoryUsage();
    static QString GetSystemMemoryGB();
    static bool IsSystemMemoryEnough(float fraction);
    static bool IsSystemMemoryEnough(int size, double fraction);
    static double GetCurrentProcessMemoryGB();
    static qint64 GetCurrentProcessMemorySize();
    static int GetDiskFreeSpaceMB(const QString& path);

    // ---- Version, system and machine -----------------------------------
    static QString GetSoftWareVersion(const QString& file, const QString& key);
    static QString GetSoftWareVersion(const QString& key);
    static QString GetOperateSystemVersion();
    static QString GetProcessorName();
    static QString GetProcessType();
    static QString GetComputerManufacturer();
    static bool IsWin32();
    static bool IsMacOS();

    // ---- Processes -----------------------------------------------------
    // A process's name is the file name of its executable (e.g. "Vistrand").
    static bool IsAppRunning(const QString& name);
    static std::vector<int> GetPIDList(const QString& name);
    // Ends every process of that name that belongs to the current user, the own one included.
    static void KillAppProcess(const QString& name);
    // The same, sparing the own process when `skipSelf` is set.
    static void KillAppProcess(const QString& name, bool skipSelf);

private:
    static QString ReadFileAllContent(const QString& path);
    static QString ReadCustomStyleSheet(const QString& folder);

    static QString saveDirectory;
    static bool s_bCtrlKeyPressed;
    static bool s_bShiftKeyPressed;
};
