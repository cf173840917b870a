#pragma once

#include <QtGlobal>

// Camera SDK ids that several camera classes read: kept in one place so that
// every class asks the SDK for the same capability, property or info.
namespace DeviceCoreSdkIds {
constexpr int kAutoWhiteBalanceCapa = 6;
constexpr int kCapaImageMode = 22;
constexpr int kCapaDSNU = 50;
constexpr int kPropExposure = 1;
constexpr int kInfoProduct = 3;    // USB product id, or the transport of GenICam cameras
constexpr int kInfoTransport = kInfoProduct;
constexpr int kInfoKLow = 27;
constexpr int kInfoKHigh = 28;
constexpr int kInfoBitDepth = 30;
constexpr int kProductGigE = 5;
constexpr int kProductCoaXPress = 6;
constexpr int kTransportGigE = kProductGigE;
constexpr int kTransportCoaXPress = kProductCoaXPress;
// GenICam register of the serial number and its length in bytes.
constexpr quint64 kSerialRegister = 0x20B0;
constexpr int kSerialLength = 16;
} // namespace DeviceCoreSdkIds
