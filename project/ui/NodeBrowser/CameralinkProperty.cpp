/*
 * Shows the frame grabber's nodes as a property tree and writes edits back to the grabber. InitUI
 * walks the grabber's node list once to create the rows and starts a one-second timer. After that,
 * sglUpdate refreshes the plain rows through sltUpdate and the timer refreshes the polled ones.
 * Both clear the ready flag while they set values, so that valueChanged does not take a refresh
 * for an edit.
 */
#include "CameralinkProperty.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "NodeBrowserLog.h"

#include <qteditorfactory.h>
#include <qttreepropertybrowser.h>
#include <qtvariantproperty.h>

#include <QMutexLocker>
#include <QSignalBlocker>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <vector>

// Creates only the empty layout; the rows and the timer appear when InitUI is called.
CameralinkProperty::CameralinkProperty(QWidget* parent) : QWidget(parent)
{
    setObjectName("CameralinkProperty");
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(this, &CameralinkProperty::sglUpdate, this, &CameralinkProperty::sltUpdate);
}

CameralinkProperty::~CameralinkProperty()
{
    UninitUI();
}

// Stops the timer before the rows go, so no tick works on destroyed properties. Clearing built
// lets InitUI run again.
void CameralinkProperty::UninitUI()
{
    if (timerRunning) {
        killTimer(timerId);
        timerRunning = false;
        timerId = 0;
    }
    parts.Destroy();
    built = false;
}

void CameralinkProperty::InitUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (built || !camera)
        return;
    built = true;
    NODE_DEBUG("CameralinkProperty::InitUI() start");
    parts.Create(this);

    const QByteArray root("Root");
    HLCAM_ELEMENT record{};
    // The walk starts at this name, and the same record goes into each call, so it carries the
    // position from one node to the next.
    record.pName = root.constData();
    // Bounded: a grabber tree never has more nodes than this.
    for (int i = 0; i < 100000 && camera->GetGenicamElementNext(&record, HLXML_DEVICE_GRABBER) == 1; ++i) {
        if (record.pName)
            AddNode(record);
        // The next step must not start with a data pointer left over from the node just handled.
        record.pData = nullptr;
    }
    NODE_DEBUG("CameralinkProperty::InitUI() end");
    if (!timerRunning) {
        timerId = startTimer(1000, Qt::CoarseTimer);
        // startTimer returns 0 on failure; timerRunning then stays false and UninitUI has nothing
        // to kill.
        timerRunning = timerId != 0;
    }
    parts.Finish(layout);
    // Connected after the rows are filled, so the initial values are not written back to the
    // grabber.
    connect(parts.variantManager, &QtVariantPropertyManager::valueChanged, this, &CameralinkProperty::valueChanged);
    connect(parts.commandFactory, &CommandProperty::valueChanged, this, &CameralinkProperty::valueChanged);
}

// Adds one row for the node in the walk's record. A category only goes to AddCategory, and types
// not handled here get no row.
void CameralinkProperty::AddNode(HLCAM_ELEMENT& element)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    const QString name = QString::fromUtf8(element.pName);
    QtProperty* property = nullptr;
    switch (element.nType) {
    case HLCAM_ELEM_CATEGORY:
        parts.AddCategory(element);
        return;
    case HLCAM_ELEM_INTEGER: {
        QtVariantProperty* p = parts.variantManager->addProperty(QVariant::Int, name);
        p->setValue(qlonglong(element.vValue.n));
        property = p;
        break;
    }
    case HLCAM_ELEM_BOOLEAN:
    case HLCAM_ELEM_COMMAND:
    case HLCAM_ELEM_ENUMERATION:
        property = parts.AddSwitch(element);
        break;
    case HLCAM_ELEM_FLOAT: {
        QtVariantProperty* p = parts.variantManager->addProperty(QVariant::Double, name);
        p->setValue(element.vValue.d);
        p->setAttribute("decimals", int(element.nPrecision));
        property = p;
        break;
    }
    case HLCAM_ELEM_STRING: {
        // The maximum serves as the text length, so a string node without a positive one gets no
        // row.
        if (element.vMax.n <= 0) {
            NODE_DEBUG("node.nMax %ld %d", long(element.vMax.n), int(element.vMax.n));
            return;
        }
        // One extra zero byte ends the text even when the node fills its whole length: a maximum
        // of 64 gives 65 bytes.
        std::vector<char> buffer(size_t(element.vMax.n) + 1, '\0');
        {
            QMutexLocker lock(&mutex);
            element.pData = buffer.data();
            camera->GetGenicamElement(&element, HLXML_DEVICE_GRABBER);
            // The record goes back to the walk in InitUI, while the buffer dies at the end of this
            // case.
            element.pData = nullptr;
        }
        QtVariantProperty* p = parts.variantManager->addProperty(QVariant::String, name);
        p->setValue(QString::fromLocal8Bit(buffer.data()));
        property = p;
        break;
    }
    default:
        return;
    }
    property->setToolTip(QString::fromUtf8(element.pDescription ? element.pDescription : ""));
    property->setEnabled(NodeRules::IsWritable(element));
    parts.Register(property, element);
}

// Puts a value already read into its row. Callers clear ready first. Strings fall through to the
// default, because they need a buffer that sltUpdate provides itself.
void CameralinkProperty::SetValue(QtProperty* property, const HLCAM_ELEMENT& element)
{
    QtVariantProperty* p = parts.variantManager ? parts.variantManager->variantProperty(property) : nullptr;
    if (!p)
        return;
    switch (element.nType) {
    case HLCAM_ELEM_INTEGER:
    case HLCAM_ELEM_BOOLEAN:
        p->setValue(qlonglong(element.vValue.n));
        break;
    case HLCAM_ELEM_FLOAT:
        p->setValue(element.vValue.d);
        break;
    case HLCAM_ELEM_ENUMERATION:
        p->setValue(int(element.vValue.n));
        break;
    default:
        break;
    }
}

// Reads every plain row's node again. The attributes come first, since the type decides how the
// value is read and, for a string, the maximum gives the buffer size.
void CameralinkProperty::sltUpdate()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !parts.variantManager)
        return;
    ready = false;
    for (auto it = parts.plainNameToProperty.cbegin(); it != parts.plainNameToProperty.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        HLCAM_ELEMENT element{};
        element.pName = name.constData();
        {
            QMutexLocker lock(&mutex);
            camera->GetGenicamElementAttr(&element, HLXML_DEVICE_GRABBER);
            // The name is set again so that the value read does not depend on what the attribute
            // call left in pName.
            element.pName = name.constData();
            if (element.nType != HLCAM_ELEM_STRING)
                camera->GetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        }
        if (element.nType == HLCAM_ELEM_STRING) {
            // A negative maximum counts as 0, which leaves a one-byte buffer and an empty text.
            std::vector<char> buffer(size_t(std::max<qint64>(element.vMax.n, 0)) + 1, '\0');
            {
                QMutexLocker lock(&mutex);
                element.pData = buffer.data();
                camera->GetGenicamElement(&element, HLXML_DEVICE_GRABBER);
                element.pData = nullptr;
            }
            if (QtVariantProperty* p = parts.variantManager->variantProperty(it.value()))
                p->setValue(QString::fromLocal8Bit(buffer.data()));
        } else {
            SetValue(it.value(), element);
        }
        // A locked node is disabled even when it is writable.
        it.value()->setEnabled(NodeRules::IsWritable(element) && !element.bLocked);
    }
    ready = true;
}

void CameralinkProperty::timerEvent(QTimerEvent* event)
{
    // Ticks of other timers belong to the base class.
    if (event->timerId() != timerId)
        return QWidget::timerEvent(event);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera) {
        // Without a camera the timer stops for good: built stays set, so it starts again only
        // after UninitUI followed by InitUI.
        killTimer(timerId);
        timerRunning = false;
        timerId = 0;
        return;
    }
    ready = false;
    for (auto it = parts.polledNameToProperty.cbegin(); it != parts.polledNameToProperty.cend(); ++it) {
        // If the mutex is held elsewhere, this row waits for a later tick instead of blocking the
        // event loop.
        if (!mutex.tryLock())
            continue;
        const QByteArray name = it.key().toUtf8();
        HLCAM_ELEMENT element{};
        element.pName = name.constData();
        camera->GetGenicamElementAttr(&element, HLXML_DEVICE_GRABBER);
        element.pName = name.constData();
        if (element.nType != HLCAM_ELEM_STRING)
            camera->GetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        mutex.unlock();
        if (element.nType != HLCAM_ELEM_BOOLEAN)
            SetValue(it.value(), element);
    }
    ready = true;
}

// Writes an edit to the grabber. Changes made while ready is cleared, and properties without a
// registered name, are ignored.
void CameralinkProperty::valueChanged(QtProperty* property, const QVariant& value)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!ready || !camera || !parts.propertyToName.contains(property))
        return;
    const QString name = parts.propertyToName.value(property);
    // Polled rows are display only on this page, whether or not they are enabled.
    if (parts.polledNameToProperty.contains(name))
        return;
    const QByteArray nameBytes = name.toUtf8();
    HLCAM_ELEMENT element{};
    element.pName = nameBytes.constData();
    camera->GetGenicamElementAttr(&element, HLXML_DEVICE_GRABBER);
    element.pName = nameBytes.constData();
    if (!NodeRules::IsWritable(element))
        return;
    // Paired with the true signal after the switch; nothing in between returns, so listeners
    // always get both.
    emit signalPreview(false);
    // Lives outside the switch because pData points into its bytes during the write.
    QByteArray text;
    switch (element.nType) {
    case HLCAM_ELEM_INTEGER:
    case HLCAM_ELEM_FLOAT: {
        if (element.nType == HLCAM_ELEM_INTEGER) {
            element.vValue.n = qint64(value.toULongLong());
            // The limit comes before the write because it is given the same record that is then
            // sent.
            camera->LimitHeight(element, NodeRules::MemoryAllowanceMB());
        } else {
            element.vValue.d = value.toDouble();
        }
        camera->SetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        // The grabber may hold something other than what was sent, so the row is filled from this
        // read.
        camera->GetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        // The value the grabber took, without writing it again.
        ready = false;
        SetValue(property, element);
        ready = true;
        break;
    }
    case HLCAM_ELEM_BOOLEAN:
    case HLCAM_ELEM_ENUMERATION:
        element.vValue.n = value.toInt();
        camera->SetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        break;
    case HLCAM_ELEM_COMMAND:
        // A command sends the node's own command value, not the value from the editor.
        element.vValue.n = element.nCommandValue;
        camera->SetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        break;
    case HLCAM_ELEM_STRING:
    case HLCAM_ELEM_REGISTER:
        text = value.toString().toLocal8Bit();
        element.pData = text.data();
        camera->SetGenicamElement(&element, HLXML_DEVICE_GRABBER);
        break;
    default:
        break;
    }
    emit signalPreview(true);
    NODE_DEBUG("Id name = %s", nameBytes.constData());
}
