/*
 * Forwards both colouring calls to the current still-image document, looked up anew each time;
 * without one they do nothing.
 */
#include "HVImgStainPicker.h"

#include "ImageDocument.h"
#include "PictureStore.h"

#include <QVBoxLayout>

HVImgStainPicker::HVImgStainPicker(QWidget* parent) : StainPicker(parent)
{
    setLayout(MainLayout());
}

void HVImgStainPicker::SetDye()
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetDye();
}

void HVImgStainPicker::SetUndye()
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetUndye();
}
