#pragma once
// Manual class counting on one graphics scene: up to seven classes (name,
// colour, marker size), a current class, and per class the clicked points
// with one filled circle on the scene for each. Posts notification 15 when
// the counts or classes change. Owned by the measurement manager of its
// scene (not a singleton); GUI thread only.
#include "settingshub_export.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QGraphicsEllipseItem;
class QGraphicsScene;

class SETTINGSHUB_EXPORT ClassCountManager
{
    Q_DECLARE_TR_FUNCTIONS(ClassCountManager)
public:
    struct CLASS_COUNT_INFO
    {
        QString name;
        QColor color;
        int size = 10;                        // circle diameter in scene units, 5 to 100
        QList<QPointF> points;                // clicked scene positions, in click order
        QList<QGraphicsEllipseItem*> items;   // one circle per point; owned by the scene once added
    };

    static constexpr int MaxClassCount = 7;

    // `scene` is not owned and must outlive the manager.
    explicit ClassCountManager(QGraphicsScene* scene);
    // Frees the class records; the circles stay with the scene.
    ~ClassCountManager();
    // The class records are owned by one manager: copying would free them
    // twice. Moving hands them over and leaves the source empty.
    ClassCountManager(const ClassCountManager&) = delete;
    ClassCountManager& operator=(const ClassCountManager&) = delete;
    ClassCountManager(ClassCountManager&& other) noexcept;
    ClassCountManager& operator=(ClassCountManager&& other) noexcept;

    // Process-wide: whether counting is switched on.
    static bool IsStartCount();
    static void SetStartCountState(bool on);

    void NewClassType();
    void AddPoint(const QPointF& scenePos);
    void Undo();
    void DeleteClass(int index);
    void DeleteClass(QList<int> indices);
    void DeleteAll();
    void Reset();

    void SetCurrentClass(int index) { currentClass = index; }
    int GetCurrentClass() const { return currentClass; }
    int GetTotalClass() const { return classList.size(); }
    int GetTotalCount() const;
    // Direct access for the panes; the records stay owned by the manager.
    QList<CLASS_COUNT_INFO*>* GetCountClassList() { return &classList; }

    void SetClassName(int index, const QString& name);
    bool IsClassNameExist(const QString& name, int index) const;
    void SetClassColor(int index, QColor color);
    bool IsColorExist(const QColor& color) const;
    void SetClassSize(int index, int size);
    void SetClassSize(int index, const QString& text);
    void SetDefaultClassSize();
    void UpdateGraphics();

    void GetClassCountTableString(QList<QStringList>& rows) const;
    // Writes the table and the totals as a workbook; false when it could not be written.
    bool SaveToExcel(const QString& path) const;
    // Fills a report template cell: `document` is a QXlsx::Document; when
    // `tag` names a column ("typename", "count", "percentage") its title goes
    // to (row, column) and one value per class below it.
    void TemplateExport(void* document, int row, int column, const QString& tag) const;

    // Marker size given as typed text: 4 or more characters count as 100.
    static int ParseClassSize(const QString& text);

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < classList.size(); }
    QString PercentageText(int count, int total) const;
    void LayOut(CLASS_COUNT_INFO* info) const;
    void ReleaseClasses();
    static QString GetReplaceTag(const QString& text);
    QStringList GetTemplateExportList(const QString& tag) const;
    static bool IsTemplateExportTag(const QString& text);

    QGraphicsScene* scene = nullptr;           // not owned
    QList<CLASS_COUNT_INFO*> classList;        // owned
    int currentClass = -1;
    static bool startCountState;
};
