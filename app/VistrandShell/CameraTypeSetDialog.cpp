/*
 * Lays out the type boxes above a centred Set button, and on Set applies the stored mask and
 * closes as accepted.
 */
#include "CameraTypeSetDialog.h"

#include "CameraTypeSetManager.h"
#include "CameraTypeSetWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

CameraTypeSetDialog::CameraTypeSetDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CameraTypeSetDialog"));
    resize(400, 144);
    setWindowTitle(tr("Select Camera Type"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* set = new QPushButton(tr("Set"), this);
    set->setObjectName(QStringLiteral("pushButtonSet"));
    row->addWidget(set);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    typeWidget = new CameraTypeSetWidget(this);
    // Index 1 puts the boxes between the top spacer (0) and the button row, which moves to 2.
    layout->insertWidget(1, typeWidget);
    // Finds the button by its object name, so it must run after pushButtonSet is named; renaming
    // either side breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

void CameraTypeSetDialog::on_pushButtonSet_clicked()
{
    // The boxes save on each click, but a user who accepts the preset boxes has clicked none, so
    // the mask is handed over here.
    CameraTypeSetManager::GetInstance()->ApplyCameraType();
    done(QDialog::Accepted);
}
