// Test frame of the counting result panes: a generated picture of bright
// discs of four sizes in an offscreen counting view whose mouse events go to
// the counting manager (as the counting console's view does), a still-image
// document made the coordinator's current one, and the counting manager
// driven to the data-type step with the objects shown.
#pragma once

#include "../../../manager/ObjectTally/tests/CountingScene.h"
#include "PaneFixture.h"

#include "Coordinator.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "PixelModel.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class CountingPaneTest : public ::testing::Test
{
protected:
    // Disc centres and radii (the counting numbers the objects in an order of its own).
    struct Disc
    {
        cv::Point centre;
        int radius;
    };
    static std::vector<Disc> Discs()
    {
        return {{{40, 40}, 14}, {{120, 45}, 20}, {{45, 110}, 9}, {{125, 115}, 17}};
    }

    void SetUp() override
    {
        picture = cv::Mat(160, 170, CV_8UC3);
        cv::randu(picture, cv::Scalar::all(15), cv::Scalar::all(35));
        for (const Disc& d : Discs())
            cv::circle(picture, d.centre, d.radius, cv::Scalar(200, 210, 220), cv::FILLED);

        scene = ShowInCountingView(view, picture);
        model.SetImage(QString(), QImage(), &picture);
        view.show();

        store = std::make_unique<PictureStore>(&originScene);
        Coordinator::GetInstance()->pictureStore = store.get();

        tally = ObjectTally::GetInstance();
        tally->SetPixelModel(&model);
        tally->SetGraphicsScene(scene);
        tally->SetOriginGraphicsScene(&originScene);
        tally->SetDefaultTargetDrawProperty();
        tally->SetDefaultDataRange();
    }

    void TearDown() override
    {
        tally->SetAutoCountStep(0); // removes the object items before the scenes go
        tally->SetGraphicsScene(nullptr);
        tally->SetOriginGraphicsScene(nullptr);
        tally->SetPixelModel(nullptr);
        Coordinator::GetInstance()->pictureStore = nullptr;
    }

    // Region, segmentation (objects brighter), cutting, objects; then the
    // data-type page's filter shows them.
    void Count()
    {
        tally->SetAutoCountStep(1);
        tally->SetAutoCountStep(2);
        tally->SetSegmentMode(0);
        tally->SetAutoCountStep(3);
        tally->SetAutoCountStep(4);
        tally->TargetDataFilterAndDisplay();
        ASSERT_EQ(Discs().size(), tally->GetShowParResultList().size());
    }

    // The shown object nearest to a disc centre.
    int ObjectAt(cv::Point centre) const
    {
        const auto& results = tally->GetShowParResultList();
        int best = -1;
        double bestDistance = 0;
        for (size_t i = 0; i < results.size(); ++i) {
            const double dx = results[i].centerX - centre.x, dy = results[i].centerY - centre.y;
            if (best < 0 || dx * dx + dy * dy < bestDistance) {
                best = int(i);
                bestDistance = dx * dx + dy * dy;
            }
        }
        return best;
    }

    void PressOnView(double x, double y)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(x, y)));
    }

    cv::Mat picture;
    ForwardingView view;
    QGraphicsScene* scene = nullptr; // owned by the view
    QGraphicsScene originScene;
    PixelModel model;
    std::unique_ptr<PictureStore> store;
    ObjectTally* tally = nullptr;
};

// The texts of one table column, top to bottom.
inline QStringList ColumnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

inline QStringList HeaderTexts(const QTableWidget* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text()
                                                      : QString());
    return texts;
}

// Every cell text of the table has exactly `decimals` decimals.
inline bool AllNumbersHaveDecimals(const QTableWidget* table, int decimals, int firstColumn = 0)
{
    const QRegularExpression number(decimals == 0 ? QStringLiteral("^-?\\d+$")
                                                  : QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(decimals));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = firstColumn; column < table->columnCount(); ++column)
            if (!table->item(row, column) || !number.match(table->item(row, column)->text()).hasMatch())
                return false;
    return table->rowCount() > 0;
}
