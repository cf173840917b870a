/*
 * Shows the camera's nodes as an editable property tree and carries values both ways. InitUI fills
 * the tree from the worker's element list. One slot then refreshes rows from the update list and
 * another from the polled list, each under the worker's lock. Edits arrive in valueChanged, which
 * reads the node's attributes afresh, writes the value and sets off what follows from it. Setting
 * a row's value emits the same signal as a user's edit, so the refresh code clears the shared
 * ready flag first and sets it again afterwards.
 */
#include "CameraPropertyUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "NodeBrowserLog.h"
#include "NodeWorker.h"
#include "NoticeBox.h"

#include <qteditorfactory.h>
#include <qttreepropertybrowser.h>
#include <qtvariantproperty.h>

#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Index read through GetCapaValue; InitUI compares the result with each element's nVisibility.
constexpr int kCapaVisibility = 69;
// Index written with 1 or 0 by ApplyTimeStampRule.
constexpr int kCapaTimeStamp = 31;

// The pixel-format index seen by the last update list, for the whole
// process; -1 before the first.
int rememberedDepthIndex = -1;

// The result is the key for row lookups, so building and refreshing must decode names the same
// way; valueChanged turns the key back into bytes with toUtf8.
QString NameOf(const HLCAM_ELEMENT& element)
{
    return QString::fromUtf8(element.pName);
}

// The text shown for an integer of representation 5, 6 or 8; empty for
// other representations.
QString RepresentationText(const HLCAM_ELEMENT& element, bool withTime)
{
    switch (element.nRepresentation) {
    // The mask keeps the low 32 bits of the signed 64-bit value: 0x1C0A80001 becomes 0xC0A80001.
    case HLCAM_REPR_IPV4: return CommonKit::ConvertIPv4IntegerToString(quint32(element.vValue.n & 0xFFFFFFFF));
    case HLCAM_REPR_MAC: return CommonKit::ConvertMacIntegerToString(quint64(element.vValue.n));
    case HLCAM_REPR_TIMESTAMP:
        // An empty result sends the caller on to its numeric branches.
        return withTime ? CommonKit::TimestampNanosecondsToString(quint64(element.vValue.n)) : QString();
    default: return QString();
    }
}

} // namespace

CameraPropertyUI::CameraPropertyUI(QWidget* parent) : QWidget(parent)
{
    setObjectName("CameraPropertyUI");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(this, &CameraPropertyUI::sglUpdate, this, &CameraPropertyUI::sltUpdate);
    NodeWorker* worker = NodeWorker::GetInstance();
    connect(worker, &NodeWorker::signalUpdatePollingTimeNodeListUI, this,
            &CameraPropertyUI::slotUpdatePollingTimeNodeListUI);
    connect(worker, &NodeWorker::signalUpdateNodeListUI, this, &CameraPropertyUI::slotUpdateNodeListUI);
    // The worker's init signal rebuilds the whole tree, which also covers a page constructed
    // before the camera object existed.
    connect(worker, &NodeWorker::signalInitNodeBrowser, this, &CameraPropertyUI::RefreshVisibility);
    UninitUI();
    // Builds nothing if there is no DeviceCore instance yet; built then stays false, so a later
    // call can still do the work.
    InitUI();
}

CameraPropertyUI::~CameraPropertyUI()
{
    UninitUI();
}

// Takes the marks off while the manager and its properties still exist, then destroys them and
// lets InitUI build again. The constructor calls this before anything has been created, hence the
// null check on the manager.
void CameraPropertyUI::UninitUI()
{
    // Only this tree's marks go: other panes keep theirs.
    if (parts.variantManager)
        for (QtProperty* property : parts.variantManager->properties())
            qtPropertyBrowserSetCommitOnEnterStringProperty(property, false);
    parts.Destroy();
    built = false;
}

// The visibility level is read while the tree is being built, so a new level needs a full rebuild.
// InitUI alone would return at once because built is still set.
void CameraPropertyUI::RefreshVisibility()
{
    UninitUI();
    InitUI();
}

void CameraPropertyUI::sltUpdate() {}

void CameraPropertyUI::InitUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || built)
        return;
    built = true;
    parts.Create(this);
    const int level = camera->GetCapaValue(kCapaVisibility);

    // The camera thread may read the tree again meanwhile: its records stay
    // valid while the lock is held.
    NodeWorker* worker = NodeWorker::GetInstance();
    const auto lock = worker->LockLists();
    for (const HLCAM_ELEMENT* element : *worker->GetElementNodeList()) {
        // Elements above visibility 2 are left out whatever level is chosen, and this holds for
        // categories too.
        if (!element || element->nVisibility > 2 || !element->pName)
            continue;
        // Categories are added without comparing them with the chosen level.
        if (element->nType == HLCAM_ELEM_CATEGORY) {
            parts.AddCategory(*element);
            continue;
        }
        // Turns a tree level into a category index: levels 0 and 1 give 0, level 3 gives 2.
        const int i = element->nLevel <= 1 ? 0 : element->nLevel - 1;
        // Steps back up when a node sits higher than the current group. With currentGroupLevel 2,
        // a node of level 2 gives index 1, so category 1 becomes the group again; an equal or
        // deeper index leaves the group as it is.
        if (i < parts.currentGroupLevel && parts.categories.At(i)) {
            parts.currentGroup = parts.categories.At(i);
            parts.currentGroupLevel = i;
        }
        // A node with a polling time goes to AddNode even when its visibility is above the chosen
        // level.
        if (level >= element->nVisibility || element->nPollingTime != 0)
            AddNode(*element);
        // Runs for nodes without a row as well, so the capability follows the camera at every
        // visibility level.
        ApplyTimeStampRule(*element);
    }

    parts.Finish(layout);
    // Connected only after the rows are filled: ready is not cleared during the build, so an
    // earlier connection would send each initial value back to the camera.
    connect(parts.variantManager, &QtVariantPropertyManager::valueChanged, this, &CameraPropertyUI::valueChanged);
    connect(parts.commandFactory, &CommandProperty::valueChanged, this, &CameraPropertyUI::valueChanged);
}

// Does nothing for a property that the variant manager does not own.
void CameraPropertyUI::SetNumber(QtProperty* property, const HLCAM_ELEMENT& element)
{
    QtVariantProperty* p = parts.variantManager->variantProperty(property);
    if (!p)
        return;
    // The row accepts the full 64-bit span, and the node's own limits are applied when an edit is
    // written. The range must come before the value, because the manager bounds a value to the
    // range in force.
    p->setAttribute("minimum", qlonglong(std::numeric_limits<qint64>::min()));
    p->setAttribute("maximum", qlonglong(std::numeric_limits<qint64>::max()));
    if (element.nType == HLCAM_ELEM_FLOAT) {
        p->setAttribute("singleStep", element.vInc.d);
        p->setValue(element.vValue.d);
    } else {
        p->setAttribute("singleStep", double(element.vInc.n));
        // A double holds every whole number exactly only up to 2^53; AddNode gives elements that
        // IsWideRange accepts a text row instead.
        p->setValue(double(element.vValue.n));
    }
}

// Chooses the kind of row from the element's type and fixes it until the next rebuild. For
// integers the order is representation text, wide range, then number;
// slotUpdatePollingTimeNodeListUI repeats these tests in the same order so that a text row gets
// text and a number row a number.
void CameraPropertyUI::AddNode(const HLCAM_ELEMENT& element)
{
    const QString name = NameOf(element);
    QtProperty* property = nullptr;
    switch (element.nType) {
    case HLCAM_ELEM_INTEGER: {
        const QString text = RepresentationText(element, true);
        if (!text.isEmpty()) {
            QtVariantProperty* p = parts.variantManager->addProperty(QVariant::String, name);
            p->setValue(text);
            property = p;
        } else if (NodeRules::IsWideRange(element)) {
            QtVariantProperty* p = parts.variantManager->addProperty(QVariant::String, name);
            // UninitUI takes this mark off again before the property is destroyed.
            qtPropertyBrowserSetCommitOnEnterStringProperty(p, true);
            p->setValue(QString::number(element.vValue.n));
            property = p;
        } else {
            QtVariantProperty* p = parts.variantManager->addProperty(QVariant::Double, name);
            p->setAttribute("decimals", 0);
            SetNumber(p, element);
            property = p;
        }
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
        SetNumber(p, element);
        p->setAttribute("decimals", int(element.nPrecision));
        property = p;
        break;
    }
    case HLCAM_ELEM_STRING: {
        QtVariantProperty* p = parts.variantManager->addProperty(QVariant::String, name);
        // A null pData shows as empty text. The local 8-bit decoding matches the encoding
        // valueChanged uses when writing.
        p->setValue(QString::fromLocal8Bit(element.pData ? element.pData : ""));
        property = p;
        break;
    }
    default:
        // Other types get no row and are not registered, so neither a refresh nor an edit can
        // reach them.
        return;
    }
    property->setToolTip(NodeRules::ToolTip(element));
    property->setEnabled(NodeRules::IsWritable(element));
    parts.Register(property, element);
}

// Copies the on or off state of either stamping node into one capability. InitUI calls it for the
// starting state and valueChanged after an edit; both names write the same index, so the last one
// handled decides.
void CameraPropertyUI::ApplyTimeStampRule(const HLCAM_ELEMENT& element)
{
    if (!element.pName)
        return;
    const QByteArray name(element.pName);
    if (name != "ImageStamping" && name != "TimeStamp")
        return;
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCapaValue(kCapaTimeStamp, NodeRules::IsEntryOn(element) ? 1 : 0);
}

// Limits the buffer height before emitting, so directly connected listeners find the limit already
// applied. The signal goes out even without a camera.
void CameraPropertyUI::DepthStep()
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->LimitBufferHeight(NodeRules::MemoryAllowanceMB());
    emit signalDepthChanged();
}

void CameraPropertyUI::slotUpdateNodeListUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !camera->IsSupportGenicamCamera() || !parts.variantManager)
        return;
    // Without this, each setValue below would come back through valueChanged and be written to the
    // camera.
    ready = false;
    bool depthChanged = false;
    size_t count = 0;
    {
        // The poll thread replaces the records every round: they stay valid
        // while the lock is held. The depth step runs after it is let go.
        NodeWorker* worker = NodeWorker::GetInstance();
        const auto lock = worker->LockLists();
        const std::vector<HLCAM_ELEMENT*>& list = *worker->GetUpdateElementNodeList();
        count = list.size();
        for (const HLCAM_ELEMENT* element : list) {
            if (!element || !element->pName)
                continue;
            QtProperty* property = parts.plainNameToProperty.value(NameOf(*element));
            // Null for a row that belongs to another manager; its value is then skipped, but its
            // tooltip and enabled state are still refreshed.
            QtVariantProperty* p = parts.variantManager->variantProperty(property);
            if (!property)
                continue;
            switch (element->nType) {
            case HLCAM_ELEM_INTEGER:
            case HLCAM_ELEM_BOOLEAN: {
                const QString text = RepresentationText(*element, false);
                if (!p)
                    break;
                if (!text.isEmpty())
                    p->setValue(text);
                else if (NodeRules::IsWideRange(*element))
                    p->setValue(QString::number(element->vValue.n));
                else if (element->nType == HLCAM_ELEM_BOOLEAN)
                    p->setValue(element->vValue.n != 0);
                else
                    SetNumber(p, *element);
                break;
            }
            case HLCAM_ELEM_FLOAT:
                if (p)
                    SetNumber(p, *element);
                break;
            case HLCAM_ELEM_STRING:
                if (p)
                    p->setValue(QString::fromLocal8Bit(element->pData ? element->pData : ""));
                break;
            case HLCAM_ELEM_ENUMERATION:
                if (p) {
                    // The names go first: the enum manager resets the index when names are set and
                    // refuses an index beyond the list.
                    p->setAttribute("enumNames", EntryNames(*element));
                    p->setValue(int(element->vValue.n));
                }
                break;
            default:
                break;
            }
            if (qstrcmp(element->pName, "PixelFormat") == 0) {
                const int index = camera->GetBitOfDepthIndex();
                // The first index seen normally differs from the initial -1 and triggers the depth
                // step; if the next refresh brings the same index, nothing more happens.
                if (index != rememberedDepthIndex) {
                    NODE_DEBUG("UpdateDepth ................%d %d", index, rememberedDepthIndex);
                    rememberedDepthIndex = index;
                    depthChanged = true;
                }
            }
            property->setToolTip(NodeRules::ToolTip(*element));
            property->setEnabled(NodeRules::IsWritable(*element));
        }
    }
    if (depthChanged)
        DepthStep();
    // Set only after the depth step, so row changes made by its direct listeners are not written
    // as edits.
    ready = true;
    NODE_DEBUG("refresh node: %d All node count:%d", int(parts.plainNameToProperty.size()), int(count));
}

// Refreshes the polled rows, holding the lock until the function returns. Integer and float rows
// are touched only when the value differs, so range and value are not set again every round.
void CameraPropertyUI::slotUpdatePollingTimeNodeListUI()
{
    if (!DeviceCore::GetInstance() || !parts.variantManager)
        return;
    ready = false;
    NodeWorker* worker = NodeWorker::GetInstance();
    const auto lock = worker->LockLists();
    for (const HLCAM_ELEMENT* element : *worker->GetPollingTimeElementNodeList()) {
        if (!element || !element->pName)
            continue;
        QtProperty* property = parts.polledNameToProperty.value(NameOf(*element));
        if (!property)
            continue;
        // A locked node is greyed out too, and valueChanged ignores changes from a disabled polled
        // row.
        property->setEnabled(NodeRules::IsWritable(*element) && !element->bLocked);
        QtVariantProperty* p = parts.variantManager->variantProperty(property);
        if (p) {
            switch (element->nType) {
            case HLCAM_ELEM_INTEGER: {
                const QString text = RepresentationText(*element, true);
                if (!text.isEmpty()) {
                    p->setValue(text);
                } else if (NodeRules::IsWideRange(*element)) {
                    const QString decimal = QString::number(element->vValue.n);
                    if (p->value().toString() != decimal)
                        p->setValue(decimal);
                } else if (qint64(p->value().toDouble()) != element->vValue.n) {
                    SetNumber(p, *element);
                }
                break;
            }
            case HLCAM_ELEM_BOOLEAN:
                p->setValue(element->vValue.n != 0);
                break;
            case HLCAM_ELEM_FLOAT:
                // Differences up to 0.0001 are ignored: a row at 30.0 stays for 30.00005 but is
                // updated for 30.01.
                if (std::fabs(element->vValue.d - p->value().toDouble()) > 0.0001)
                    SetNumber(p, *element);
                break;
            case HLCAM_ELEM_ENUMERATION:
                p->setValue(int(element->vValue.n));
                break;
            default:
                break;
            }
        }
        if (qstrcmp(element->pName, "CurrentFrameRate") == 0) {
            property->setToolTip(NodeRules::ToolTip(*element));
            // Replaces the state set above, so for this node bLocked does not count.
            property->setEnabled(NodeRules::IsWritable(*element));
        }
    }
    ready = true;
}

// Converts the entered value according to the element's representation and range, writes it, and
// reads the element back so that a numeric row shows what the camera holds. The caller has already
// checked that the camera exists.
void CameraPropertyUI::WriteInteger(QtProperty* property, const QVariant& value, HLCAM_ELEMENT& element)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    qint64 v = 0;
    if (element.nRepresentation == HLCAM_REPR_IPV4) {
        v = CommonKit::ConvertIPv4StringToInteger(value.toString());
    } else if (element.nRepresentation == HLCAM_REPR_MAC) {
        v = qint64(CommonKit::ConvertMacStringToInteger(value.toString()));
    } else if (NodeRules::IsWideRange(element)) {
        v = NodeRules::WideRangeValue(value.toString(), element.vMin.n, element.vMax.n);
    } else {
        const double entered = value.toDouble();
        // Limits are compared as doubles before the cast, since casting a double outside the
        // 64-bit range is undefined. With limits 16 to 4096, 5000 gives 4096, 3.9 gives 16 and
        // 100.7 is cut to 100.
        if (entered >= double(element.vMax.n))
            v = element.vMax.n;
        else if (entered <= double(element.vMin.n))
            v = element.vMin.n;
        else
            v = qint64(entered);
    }
    element.vValue.n = v;
    camera->SetGenicamElement(&element, HLXML_DEVICE_CAMERA);
    camera->GetGenicamElement(&element, HLXML_DEVICE_CAMERA);
    QtVariantProperty* p = parts.variantManager->variantProperty(property);
    if (!p)
        return;
    ready = false;
    // Address rows keep the text as entered; the other rows take the value read back.
    if (element.nRepresentation == HLCAM_REPR_IPV4 || element.nRepresentation == HLCAM_REPR_MAC)
        p->setValue(value.toString());
    else if (NodeRules::IsWideRange(element))
        p->setValue(QString::number(element.vValue.n));
    else
        p->setValue(double(element.vValue.n));
    ready = true;
}

// Receives edits from both the variant manager and the command factory. Changes made while ready
// is cleared, or from properties without a registered name, stop here.
void CameraPropertyUI::valueChanged(QtProperty* property, const QVariant& value)
{
    if (!ready)
        return;
    NODE_DEBUG(" ");
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !parts.propertyToName.contains(property))
        return;
    const QString name = parts.propertyToName.value(property);
    if (parts.polledNameToProperty.value(name) == property && !property->isEnabled())
        return;
    const QByteArray nameBytes = name.toUtf8();
    HLCAM_ELEMENT element{};
    // The record only points into nameBytes, so that array must outlive every use of element.
    element.pName = nameBytes.constData();
    camera->GetGenicamElementAttr(&element, HLXML_DEVICE_CAMERA);
    // Set again so that later calls use this name whatever the attribute call left in the record.
    element.pName = nameBytes.constData();
    if (!NodeRules::IsWritable(element))
        return;

    // The camera still holds its old value here, so non-zero means the fan is running and the edit
    // would change that. Any answer but 1 keeps the fan on and ends the edit.
    if (name == "DeviceFanEnable" && camera->GetElementValue("DeviceFanEnable") != 0) {
        const int accepted = NoticeBox::information(
            this, tr("Water Cooling"),
            tr("Please make sure that water circulator is working normally,otherwise the fan will be reopened to "
               "avoid to burn the camera after several minutes."));
        if (accepted != 1) {
            camera->SetElementValue("DeviceFanEnable", 1);
            parts.browser->setCurrentItem(nullptr);
            // Back to the camera's value without writing it again.
            if (QtVariantProperty* p = parts.variantManager->variantProperty(property)) {
                ready = false;
                p->setValue(camera->GetElementValue("DeviceFanEnable") != 0);
                ready = true;
            }
            return;
        }
    }

    // Declared outside the switch because pData points into it and element is still used
    // afterwards.
    QByteArray text;
    switch (element.nType) {
    case HLCAM_ELEM_INTEGER:
        WriteInteger(property, value, element);
        break;
    case HLCAM_ELEM_BOOLEAN:
    case HLCAM_ELEM_ENUMERATION:
        element.vValue.n = value.toInt();
        camera->SetGenicamElement(&element, HLXML_DEVICE_CAMERA);
        break;
    case HLCAM_ELEM_COMMAND:
        // A command sends the node's own command value, not the value carried by the signal.
        element.vValue.n = element.nCommandValue;
        camera->SetGenicamElement(&element, HLXML_DEVICE_CAMERA);
        break;
    case HLCAM_ELEM_FLOAT: {
        double v = value.toDouble();
        // With limits 1 to 30, 50 becomes 30, 0.5 passes this test and becomes 1 in the next, and
        // 12.5 is kept. The negated comparison also sends NaN to the maximum.
        if (!(element.vMax.d > std::max(v, element.vMin.d)))
            v = element.vMax.d;
        else if (!(v > element.vMin.d))
            v = element.vMin.d;
        element.vValue.d = v;
        camera->SetGenicamElement(&element, HLXML_DEVICE_CAMERA);
        camera->GetGenicamElement(&element, HLXML_DEVICE_CAMERA);
        break;
    }
    case HLCAM_ELEM_STRING:
    case HLCAM_ELEM_REGISTER:
        text = value.toString().toLocal8Bit();
        element.pData = text.data();
        camera->SetGenicamElement(&element, HLXML_DEVICE_CAMERA);
        break;
    default:
        break;
    }

    ApplyTimeStampRule(element);
    if (name == "ChunkModeActive")
        emit signalChunkModeChanged();
    if (name == "width")
        camera->LimitBufferHeight(NodeRules::MemoryAllowanceMB());
    if (name == "PixelFormat") {
        // Runs at once instead of waiting for a refresh. rememberedDepthIndex is not touched here,
        // so slotUpdateNodeListUI can run the step again when it sees a new index.
        DepthStep();
        NODE_DEBUG("UpdateDepth ac");
    }
    // A reset emits its own signal and requests no node update.
    if (name != "DeviceReset") {
        NodeWorker::GetInstance()->updateRequest = true;
        emit signalGenICamValueChanged();
        NODE_DEBUG("Node name: %s", nameBytes.constData());
    } else {
        emit signalReset();
    }
}
