/*
 * Reads and writes the gain as a floating-point value on whatever feature GetGainModeNodeName()
 * currently names.
 */
#include "Talsi31406mDeviceCore.h"

#include <QString>

Talsi31406mDeviceCore::Talsi31406mDeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

double Talsi31406mDeviceCore::GetTemperature() { return GetElementdBValue("DeviceTemperature"); }
double Talsi31406mDeviceCore::GetGlobalGain() { return GetElementdBValue(GetGainModeNodeName()); }
void Talsi31406mDeviceCore::SetGlobalGain(double gain) { SetElementdBValue(GetGainModeNodeName(), gain); }

char* Talsi31406mDeviceCore::GetGlobalGainText()
{
    // The attribute read goes through the family's element lock like every
    // other element call.
    _tagHLCAM_ELEMENT element;
    std::string name;
    // If the attributes cannot be read, the numeric text is used as well.
    if (ReadAttributes(GetGainModeNodeName(), element, name) && element.nType == HLCAM_ELEM_ENUMERATION)
        return GetGainModeString();
    // A gain of 12.5 becomes "12.50"; the text is cut to 14 characters.
    return KeepSlotText("GlobalGainText", QString::asprintf("%.2f", GetGlobalGain()).toStdString().substr(0, 14));
}
