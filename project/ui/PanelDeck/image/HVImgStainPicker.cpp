#include "HVImgStainPicker.h"

#include "Coordinator.h"
#include "PictureStore.h"

#include <QVBoxLayout>

HVImgStainPicker::HVImgStainPicker(QWidget* parent) : StainPicker(parent)
{
    setLayout(MainLayout());
}

void HVImgStainPicker::SetDye()
{
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->SetDye();
}

void HVImgStainPicker::SetUndye()
{
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->SetUndye();
}
