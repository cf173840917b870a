// Model tests and the feature tests derived from them. Every test asks only
// the object's own identity: the virtual GetPID() (GenICam families answer
// with the GenICam product id), the cached GetVID(), the virtual GetBCD() and
// the virtual GetCameraName().
#include "DeviceCore.h"

#include <cstring>
#include <initializer_list>

namespace {
// The group tests repeat the ids as numbers and do not call the single-product methods, so an id
// changed in the table below must be changed in its groups too.
bool OneOf(int pid, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (pid == id)
            return true;
    return false;
}

// The lowest GetBCD() value that counts as a new release: 0x2000 passes and 0x1999 does not. The 0
// of a failed read counts as old.
constexpr int kNewReleaseBcd = 0x2000;
// Set in the product id of many colour models: 0xEC0D has it, 0xE40D does not.
constexpr int kColorBit = 0x800;
// Vendor ids are needed because product ids repeat between vendors: 0x7602 is IsMQ8() with this
// vendor and IsFenloV1() with the next.
constexpr int kVendorMQ = 0xEBA1;
constexpr int kVendorFenlo = 0xEBA3;
}

// Each use defines one member method that compares GetPID() with a single id, so a new entry also
// needs its declaration in the class. The ids go through the virtual GetPID(), so a derived family
// answers with its own id.
#define DC_PRODUCT(name, id) \
    bool DeviceCore::name() { return GetPID() == (id); }

// ---- single products ------------------------------------------------------------
DC_PRODUCT(IsB3370SWIR, 0x730100)
DC_PRODUCT(IsPemba2713, 0xE43F)
DC_PRODUCT(IsPemba14, 0xE425)
DC_PRODUCT(IsPemba14LT, 0xE424)
DC_PRODUCT(IsPemba7302, 0xE440)
DC_PRODUCT(IsPemba7302LT, 0xE00E)
DC_PRODUCT(IsPemba7304, 0xE42E)
DC_PRODUCT(IsPemba7308, 0xE429)
DC_PRODUCT(IsOrvek307D, 0xE007)
DC_PRODUCT(IsOrvek3150, 0xE41A)
DC_PRODUCT(IsOrvek47300, 0x4A0100)
DC_PRODUCT(IsOrvek520BSIV2, 0xE408)
DC_PRODUCT(IsOrvek520BSIV3, 0xE419)
DC_PRODUCT(IsOrvek520D, 0xE404)
DC_PRODUCT(IsOrvek520DCX100, 0xEC03)
DC_PRODUCT(IsOrvek521D, 0xE005)
DC_PRODUCT(IsOrvek880, 0xE40E)
DC_PRODUCT(IsOrvek880BSI, 0xE413)
DC_PRODUCT(IsOrvek880GigE10G, 0xE439)
DC_PRODUCT(IsOrvek880V2, 0xE412)
DC_PRODUCT(IsOrvek990, 0xE417)
DC_PRODUCT(IsOrvek990BSI, 0xE411)
DC_PRODUCT(IsOrvek990BSICXP, 0xE416)
DC_PRODUCT(IsOrvek990FSI, 0xE414)
DC_PRODUCT(IsOrvek73LT, 0x6001)
DC_PRODUCT(IsOrvek73V1, 0xE406)
DC_PRODUCT(IsOrvek73V2, 0xE40F)
DC_PRODUCT(IsOrvek5KTDI, 0xE415)
DC_PRODUCT(IsOrvek5KTDIHEX, 0xE433)
DC_PRODUCT(IsOrvek5KTDILT, 0xE42C)
DC_PRODUCT(IsOrvek5KTDIV2, 0xE421)
DC_PRODUCT(IsOrvekZD520BSI, 0xE420)
DC_PRODUCT(IsOrvekZD880BSI, 0xE41B)
DC_PRODUCT(IsOrvekZD73, 0xE41F)
DC_PRODUCT(IsOrvekZD5KTDI, 0xE427)
DC_PRODUCT(IsOrvekZE990, 0xE43D)
DC_PRODUCT(IsKR32, 0xEC0D)
DC_PRODUCT(IsKR32BW, 0xE40D)
DC_PRODUCT(IsKR38BW, 0xE423)
DC_PRODUCT(IsKR38BWA1, 0x6406)
DC_PRODUCT(IsKR14BW, 0xE422)
DC_PRODUCT(IsKR14BWLT, 0xE426)
DC_PRODUCT(IsRundo12K500KTDI, 0x6407)
DC_PRODUCT(IsRundo12KTDI, 0xE42B)
DC_PRODUCT(IsRundo3KTDIA1, 0xE43A)
DC_PRODUCT(IsRundo3KTDIA2, 0xE43E)
DC_PRODUCT(IsRundo3KTDIA3, 0x6408)
DC_PRODUCT(IsRundo6KTDI500KCXP, 0x6409)
DC_PRODUCT(IsRundo6KTDI, 0xE42A)
DC_PRODUCT(IsRundo6KTDIA1, 0xE42F)
DC_PRODUCT(IsRundo6KTDIHEX, 0xE43C)
DC_PRODUCT(IsRundo6KTDIV2, 0xE432)
DC_PRODUCT(IsRundoZD3KTDI, 0xE43B)
DC_PRODUCT(IsJ418QE, 0x840D)
DC_PRODUCT(IsFenloV2, 0x7585)
DC_PRODUCT(IsE31208M, 0x2003)
DC_PRODUCT(IsKavi4371, 0xE438)
DC_PRODUCT(IsKavi4371Pro, 0xE42D)
DC_PRODUCT(IsTalsi12, 0xE435)
DC_PRODUCT(IsTalsi18, 0xE436)
DC_PRODUCT(IsTalsi19, 0xE437)
DC_PRODUCT(IsTalsi4507C, 0xCC02)
DC_PRODUCT(IsTalsi4507M, 0xC402)
DC_PRODUCT(IsTalsi4507UC, 0xC802)
DC_PRODUCT(IsTalsi4507UM, 0xC00A)
DC_PRODUCT(IsTalsi4518C, 0xCC01)
DC_PRODUCT(IsTalsi4518M, 0xC401)
DC_PRODUCT(IsTalsi4518UC, 0xC801)
DC_PRODUCT(IsTalsi4518UM, 0xC009)
DC_PRODUCT(IsTalsi6602, 0x2000)
DC_PRODUCT(IsTalsi6617, 0xE430)
DC_PRODUCT(IsTalsi6617Pro, 0xE431)
DC_PRODUCT(IsTalsiUV, 0xC00C)
DC_PRODUCT(IsVantor11, 0xEC0E)
DC_PRODUCT(IsVantor23, 0xEC0B)
DC_PRODUCT(IsVantor23BW, 0xE40B)
DC_PRODUCT(IsVantor23V2, 0xEC0C)
DC_PRODUCT(IsVantor4BW, 0xE40A)
DC_PRODUCT(IsVantor7BW, 0xE407)
DC_PRODUCT(IsVantor7Pro, 0xEC07)
DC_PRODUCT(IsVantor8, 0xEC09)
DC_PRODUCT(IsVantorAF12, 0x7610)
DC_PRODUCT(IsPW7362MCL, 0xE00F)
DC_PRODUCT(IsPW8812MCL, 0xE00D)
DC_PRODUCT(IsTarrow, 0x6002)
DC_PRODUCT(IsWMR64M, 0xE428)
DC_PRODUCT(IsBriselAFIII, 0x7618)
DC_PRODUCT(IsBriselII, 0x7584)
DC_PRODUCT(IsBriselIIS, 0x7587)
DC_PRODUCT(IsBrisel5KRTSP, 1)
DC_PRODUCT(IsZD3KTDIV2, 0x6410)
DC_PRODUCT(IsZD520BSIA1, 0xE444)
DC_PRODUCT(IsZD880BSIA1, 0xE442)
DC_PRODUCT(IsZD4KTDI, 0x6411)
DC_PRODUCT(IsZD73A1, 0xE443)
DC_PRODUCT(IsZE212BP, 0x2001)
DC_PRODUCT(IsZE213BP, 0x2002)
DC_PRODUCT(IsZE812ZG, 0x8A0100)
DC_PRODUCT(IsZG4518, 0x4001)
DC_PRODUCT(IsZG880SS, 0xE441)

#undef DC_PRODUCT

// ---- groups ------------------------------------------------------------------------

bool DeviceCore::IsPemba14Series() { return OneOf(GetPID(), {0xE424, 0xE425}); }

// Joins the ids of IsOrvek880(), IsOrvek880V2(), IsOrvek880BSI(), IsOrvekZD880BSI(), IsZG880SS()
// and IsZD880BSIA1().
bool DeviceCore::IsOrvek880All()
{
    return OneOf(GetPID(), {0xE40E, 0xE412, 0xE413, 0xE41B, 0xE441, 0xE442});
}

bool DeviceCore::IsOrvek880Series() { return IsOrvek880All(); }
bool DeviceCore::IsOrvek990All() { return OneOf(GetPID(), {0xE417, 0xE411}); }
bool DeviceCore::IsOrvek5KTDISeries() { return OneOf(GetPID(), {0xE415, 0xE421, 0xE427, 0xE433}); }
bool DeviceCore::IsOrvekUnCooled() { return OneOf(GetPID(), {0xE007, 0xE005}); }

// A fixed id list, not a question to the camera, so a further model has to be added by hand. It
// shares no id with the list in IsOrvekTemperatureComboxName().
bool DeviceCore::IsOrvekTemperatureCombox()
{
    return OneOf(GetPID(), {0xE40F, 0xE408, 0xE419, 0xE413, 0xE412, 0xE404});
}

bool DeviceCore::IsOrvekTemperatureComboxName()
{
    return OneOf(GetPID(), {0xE40B, 0xE40D, 0xEC0D, 0x840D, 0xEC03});
}

// Old and new releases share a product id, so the BCD number separates them: 0xE007 with 0x2000 is
// new, with 0x1100 it is not. The id is tested first, so GetBCD() is only asked for the matching
// product. The next three tests work alike.
bool DeviceCore::IsOrvek307DNew() { return GetPID() == 0xE007 && GetBCD() >= kNewReleaseBcd; }
bool DeviceCore::IsOrvek520BSIV3New() { return GetPID() == 0xE419 && GetBCD() >= kNewReleaseBcd; }
bool DeviceCore::IsOrvek521DNew() { return GetPID() == 0xE005 && GetBCD() >= kNewReleaseBcd; }
bool DeviceCore::IsOrvek73V2New() { return GetPID() == 0xE40F && GetBCD() >= kNewReleaseBcd; }

// Recognised by camera name, not by product id. The text may stand anywhere in the name, and a
// null name gives false.
bool DeviceCore::IsOrvek521AG()
{
    const char* name = GetCameraName();
    return name && std::strstr(name, "521A-G") != nullptr;
}

// The whole name must match, case included, unlike the substring search above.
bool DeviceCore::IsD47M()
{
    const char* name = GetCameraName();
    return name && std::strcmp(name, "CAM_D47M") == 0;
}

bool DeviceCore::IsKR14BWAll() { return OneOf(GetPID(), {0xE422, 0xE426}); }
// Feeds IsCMOS() and IsSupportEDF(), so an id added here changes those answers as well.
bool DeviceCore::IsKR() { return OneOf(GetPID(), {0xEC0D, 0xE422, 0xE426, 0xE423, 0xE40D}); }

bool DeviceCore::IsRundo3KTDISeries()
{
    return OneOf(GetPID(), {0xE43A, 0xE43B, 0xE43E, 0x6408, 0x6410});
}

bool DeviceCore::IsKavi4371Series() { return OneOf(GetPID(), {0xE438, 0xE42D}); }
bool DeviceCore::IsTalsi12_18_19() { return OneOf(GetPID(), {0xE435, 0xE436, 0xE437}); }
bool DeviceCore::IsTalsi6617Series() { return OneOf(GetPID(), {0xE430, 0xE431}); }

// Of these ids, 0x7610 lacks kColorBit, so IsColorCamera() has to name it separately.
bool DeviceCore::IsColorVantor()
{
    return OneOf(GetPID(), {0xEC07, 0xEC09, 0xEC0E, 0xEC0B, 0x7610});
}

bool DeviceCore::IsVantor() { return IsColorVantor() || OneOf(GetPID(), {0xE40A, 0xE407, 0xE40B}); }
// Adds the id of IsKR32() to the colour group but leaves out the three further ids that IsVantor()
// accepts.
bool DeviceCore::IsVantorEx() { return IsColorVantor() || GetPID() == 0xEC0D; }
bool DeviceCore::IsPWC613MCL() { return OneOf(GetPID(), {0xE41C, 0xE41D}); }

// The vendor must match too, since 0x7601 to 0x7603 also occur with kVendorFenlo in the tests
// below.
bool DeviceCore::IsMQ3() { return GetVID() == kVendorMQ && GetPID() == 0x7601; }
bool DeviceCore::IsMQ8() { return GetVID() == kVendorMQ && GetPID() == 0x7602; }
bool DeviceCore::IsMQ17() { return GetVID() == kVendorMQ && GetPID() == 0x7603; }

bool DeviceCore::IsMQ()
{
    return GetVID() == kVendorMQ && OneOf(GetPID(), {0x7601, 0x7602, 0x7603});
}

bool DeviceCore::IsFenloV1() { return GetVID() == kVendorFenlo && GetPID() == 0x7602; }
bool DeviceCore::IsFenloV3() { return GetVID() == kVendorFenlo && GetPID() == 0x7603; }
// 0x7585 is accepted with any vendor id, while V1 and V3 share their product ids with the MQ
// models and need the vendor check.
bool DeviceCore::IsFenlo() { return IsFenloV1() || GetPID() == 0x7585 || IsFenloV3(); }
bool DeviceCore::IsBrisel5K() { return OneOf(GetPID(), {0x8100, 0x8102}); }
// Adds id 1, the network stream product, to the two ids of IsBrisel5K().
bool DeviceCore::IsBrisel5KPro() { return OneOf(GetPID(), {0x8100, 0x8102, 1}); }
bool DeviceCore::IsBriselAF() { return OneOf(GetPID(), {0x7590, 0x7612, 0x7618}); }

// 0x7588 is enough by itself, but 0x7601 is also the id of IsMQ3() and counts only with
// kVendorFenlo.
bool DeviceCore::IsBriselMetrics()
{
    return GetPID() == 0x7588 || (GetVID() == kVendorFenlo && GetPID() == 0x7601);
}

// Differs from IsBriselSeries() by id 1 alone. A network stream therefore passes here, in IsCMOS()
// and in IsColorCamera(), but not in IsSupportEDF(), which uses the series test.
bool DeviceCore::IsBrisel()
{
    return OneOf(GetPID(), {0x7584, 0x7587}) || IsBriselMetrics() || IsBriselAF() || IsBrisel5KPro();
}

bool DeviceCore::IsBriselSeries()
{
    return OneOf(GetPID(), {0x7584, 0x7587}) || IsBriselMetrics() || IsBriselAF() || IsBrisel5K();
}

bool DeviceCore::IsBriselFenloMQ() { return IsBrisel() || IsFenlo() || IsMQ(); }

// ---- feature tests ---------------------------------------------------------------------

bool DeviceCore::IsColorCamera()
{
    const int pid = GetPID();
    // The bit settles ids such as 0xEC0D. Others, such as 0x7584, have it clear and are caught by
    // the family tests.
    return (pid & kColorBit) != 0 || IsBrisel() || IsFenlo() || IsMQ() || pid == 0x7610;
}

// An id found in none of these lists counts as not CMOS, which by itself turns on
// IsSupportImageProcessing(). A new CMOS model therefore has to be added to one of the groups.
bool DeviceCore::IsCMOS()
{
    return IsColorVantor() || OneOf(GetPID(), {0xE40A, 0xE407, 0xE40B}) || IsKR() || IsBrisel()
        || IsFenlo() || IsMQ() || GetPID() == 0x840D;
}

bool DeviceCore::IsHasVerticalFlip()
{
    return OneOf(GetPID(), {0xE40D, 0xE419, 0xE408, 0xE420, 0xE007, 0xE005, 0xE404});
}

// Compared with IsCMOS(), this leaves out the Fenlo and MQ families and id 1, and adds 0xEC03.
bool DeviceCore::IsSupportEDF()
{
    return IsColorVantor() || OneOf(GetPID(), {0xE40A, 0xE407, 0xE40B}) || IsKR() || IsBriselSeries()
        || OneOf(GetPID(), {0x840D, 0xEC03});
}

bool DeviceCore::IsSupportStitching() { return IsSupportEDF(); }

// Everything that is not CMOS qualifies; among the CMOS models only the listed ids do, so 0xE40B
// passes and 0xE40A does not.
bool DeviceCore::IsSupportImageProcessing()
{
    return !IsCMOS() || OneOf(GetPID(), {0xE422, 0xE426, 0xE423, 0xE40D, 0xE40B});
}

// 0xEC03 has the colour bit set and would be refused without its own exception.
bool DeviceCore::IsSupportDarkfieldCorrect()
{
    return !IsColorCamera() || GetPID() == 0xEC03;
}

bool DeviceCore::IsSupportPostProcessing() { return !IsMQ() && !IsFenlo(); }

// All four conditions must hold. A camera that offers property 5 itself is ruled out, as are
// 0xEC03 and GenICam cameras, and what remains must be a colour model.
bool DeviceCore::IsSupportShootingAdjust()
{
    constexpr int kSharpnessProp = 5;
    return !IsSupportProp(kSharpnessProp) && GetPID() != 0xEC03 && !IsSupportGenicamCamera()
        && IsColorCamera();
}

bool DeviceCore::IsFirstLineErrorCamera()
{
    // The same number as kPixelRatio in DeviceCoreImage.cpp, which is local to that file, so the
    // two must be kept equal.
    constexpr int kPixelRatioProp = 44;
    return !IsCMOS() && !IsSupportGenicamCamera() && !IsSupportProp(kPixelRatioProp);
}

// Only Camera Link, interface 2, is restricted. There, 0xE424 and 0xE425 pass by id, and other
// products need the pixel ratio property.
bool DeviceCore::IsSupportDisplayFWAndSN()
{
    if (GetCommunicationInterfaceID() != 2)
        return true;
    if (OneOf(GetPID(), {0xE424, 0xE425}))
        return true;
    return IsSupportPixelRatio();
}

bool DeviceCore::IsSupportBlackBalance()
{
    constexpr int kBlackBalanceCapa = 21;
    // The product is tested first, so the capability is queried only for 0xEC03.
    return GetPID() == 0xEC03 && IsSupportCapa(kBlackBalanceCapa);
}
