// Model and feature tests answer from the camera's identity alone: a camera
// object whose identity operations are overridden needs no SDK.
#include "DeviceCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the model and feature tests of DeviceCore against fixed product ids, vendor ids, release
// numbers and names. A subclass returns its constructor arguments from the identity operations, so
// a test states the identity it asks about. One table pairs product ids with the predicate that
// must accept them and serves for the matches, the mismatches between products and the camera with
// id 0. Series predicates get separate lists of ids inside and outside the group. A second
// subclass opens the storage for returned texts to check its length limit, sharing and null
// handling.
class IdentityCamera : public DeviceCore
{
public:
    // Values left out default to 0 and the name to "CAM". cachedVID is assigned in the body
    // because an inherited member cannot stand in this initializer list.
    IdentityCamera(int pid, int vid = 0, int bcd = 0, std::string name = "CAM")
        : DeviceCore(nullptr), pid(pid), bcd(bcd), name(std::move(name))
    {
        // The vendor id is read once and kept; a camera without an SDK
        // handle takes it from here.
        cachedVID = vid;
    }
    using DeviceCore::GetPID;
    using DeviceCore::GetBCD;
    // Declaring this override hides base overloads of the same name, such as GetPID(int); the
    // using-declarations above bring them back. The override still wins for the call without
    // arguments.
    int GetPID() override { return pid; }
    int GetBCD() override { return bcd; }
    char* GetCameraName() override { return KeepText(name); }

private:
    int pid;
    int bcd;
    std::string name;
};

struct ProductCase {
    int pid;
    bool (DeviceCore::*test)();
    const char* name;
};

// The predicate is written once and used twice, as address and as text, so the name in a failure
// message cannot differ from the function called. CASE(0xE425, IsPemba14) yields {0xE425,
// &DeviceCore::IsPemba14, "IsPemba14"}.
#define CASE(pid, fn) ProductCase{pid, &DeviceCore::fn, #fn}

// A row added here is checked against the others in both directions: its id must fail their
// predicates, and its predicate must reject their ids. A predicate that accepts several listed ids
// belongs in the group test instead. Id 0 cannot be listed, since the last model test expects
// these predicates to reject it.
const ProductCase kSingleProducts[] = {
    CASE(0x730100, IsB3370SWIR), CASE(0xE43F, IsPemba2713), CASE(0xE425, IsPemba14),
    CASE(0xE424, IsPemba14LT), CASE(0xE440, IsPemba7302), CASE(0xE00E, IsPemba7302LT),
    CASE(0xE42E, IsPemba7304), CASE(0xE429, IsPemba7308), CASE(0xE007, IsOrvek307D),
    CASE(0xE41A, IsOrvek3150), CASE(0x4A0100, IsOrvek47300), CASE(0xE408, IsOrvek520BSIV2),
    CASE(0xE419, IsOrvek520BSIV3), CASE(0xE404, IsOrvek520D), CASE(0xEC03, IsOrvek520DCX100),
    CASE(0xE005, IsOrvek521D), CASE(0xE40E, IsOrvek880), CASE(0xE413, IsOrvek880BSI),
    CASE(0xE439, IsOrvek880GigE10G), CASE(0xE412, IsOrvek880V2), CASE(0xE417, IsOrvek990),
    CASE(0xE411, IsOrvek990BSI), CASE(0xE416, IsOrvek990BSICXP), CASE(0xE414, IsOrvek990FSI),
    CASE(0x6001, IsOrvek73LT), CASE(0xE406, IsOrvek73V1), CASE(0xE40F, IsOrvek73V2),
    CASE(0xE415, IsOrvek5KTDI), CASE(0xE433, IsOrvek5KTDIHEX), CASE(0xE42C, IsOrvek5KTDILT),
    CASE(0xE421, IsOrvek5KTDIV2), CASE(0xE420, IsOrvekZD520BSI), CASE(0xE41B, IsOrvekZD880BSI),
    CASE(0xE41F, IsOrvekZD73), CASE(0xE427, IsOrvekZD5KTDI), CASE(0xE43D, IsOrvekZE990),
    CASE(0xEC0D, IsKR32), CASE(0xE40D, IsKR32BW), CASE(0xE423, IsKR38BW), CASE(0x6406, IsKR38BWA1),
    CASE(0xE422, IsKR14BW), CASE(0xE426, IsKR14BWLT), CASE(0x6407, IsRundo12K500KTDI),
    CASE(0xE42B, IsRundo12KTDI), CASE(0xE43A, IsRundo3KTDIA1), CASE(0xE43E, IsRundo3KTDIA2),
    CASE(0x6408, IsRundo3KTDIA3), CASE(0x6409, IsRundo6KTDI500KCXP), CASE(0xE42A, IsRundo6KTDI),
    CASE(0xE42F, IsRundo6KTDIA1), CASE(0xE43C, IsRundo6KTDIHEX), CASE(0xE432, IsRundo6KTDIV2),
    CASE(0xE43B, IsRundoZD3KTDI), CASE(0x840D, IsJ418QE), CASE(0x7585, IsFenloV2),
    CASE(0x2003, IsE31208M), CASE(0xE438, IsKavi4371), CASE(0xE42D, IsKavi4371Pro),
    CASE(0xE435, IsTalsi12), CASE(0xE436, IsTalsi18), CASE(0xE437, IsTalsi19),
    CASE(0xCC02, IsTalsi4507C), CASE(0xC402, IsTalsi4507M), CASE(0xC802, IsTalsi4507UC),
    CASE(0xC00A, IsTalsi4507UM), CASE(0xCC01, IsTalsi4518C), CASE(0xC401, IsTalsi4518M),
    CASE(0xC801, IsTalsi4518UC), CASE(0xC009, IsTalsi4518UM), CASE(0x2000, IsTalsi6602),
    CASE(0xE430, IsTalsi6617), CASE(0xE431, IsTalsi6617Pro), CASE(0xC00C, IsTalsiUV),
    CASE(0xEC0E, IsVantor11), CASE(0xEC0B, IsVantor23), CASE(0xE40B, IsVantor23BW),
    CASE(0xEC0C, IsVantor23V2), CASE(0xE40A, IsVantor4BW), CASE(0xE407, IsVantor7BW),
    CASE(0xEC07, IsVantor7Pro), CASE(0xEC09, IsVantor8), CASE(0x7610, IsVantorAF12),
    CASE(0xE00F, IsPW7362MCL), CASE(0xE00D, IsPW8812MCL), CASE(0x6002, IsTarrow),
    CASE(0xE428, IsWMR64M), CASE(0x7618, IsBriselAFIII), CASE(0x7584, IsBriselII),
    CASE(0x7587, IsBriselIIS), CASE(1, IsBrisel5KRTSP), CASE(0x6410, IsZD3KTDIV2),
    CASE(0xE444, IsZD520BSIA1), CASE(0xE442, IsZD880BSIA1), CASE(0x6411, IsZD4KTDI),
    CASE(0xE443, IsZD73A1), CASE(0x2001, IsZE212BP), CASE(0x2002, IsZE213BP),
    CASE(0x8A0100, IsZE812ZG), CASE(0x4001, IsZG4518), CASE(0xE441, IsZG880SS),
};

TEST(ModelTests, EverySingleProductTestHoldsForItsIdAndNoOther)
{
    for (const ProductCase& c : kSingleProducts) {
        IdentityCamera camera(c.pid);
        EXPECT_TRUE((camera.*c.test)()) << c.name;
        // Its id must not satisfy any other single-product test.
        for (const ProductCase& other : kSingleProducts) {
            // Rows for the same predicate are passed over because it would rightly answer true,
            // and rows with the same id because two predicates may both hold for one id. For
            // 0xE40E, IsOrvek880 is skipped here while IsOrvek880V2 must answer false.
            if (other.test == c.test || other.pid == c.pid)
                continue;
            EXPECT_FALSE((camera.*other.test)()) << c.name << " also answered " << other.name;
        }
    }
}

// The id lists are samples, not full definitions: IsFenlo has only 0x7585 as a member here, yet
// the vendor test shows it also accepting 0x7603 with vendor 0xEBA3. An excluded id can be a close
// relative, such as 0xE439, which answers IsOrvek880GigE10G but must stay outside IsOrvek880All.
TEST(ModelTests, GroupsFollowTheirProductLists)
{
    struct GroupCase {
        bool (DeviceCore::*test)();
        const char* name;
        // An initializer_list refers to its elements without owning them. Brace-initialising the
        // groups array directly keeps the element arrays alive as long as that array; a GroupCase
        // copied out of this function would be left pointing at dead storage.
        std::initializer_list<int> members;
        std::initializer_list<int> nonMembers;
    };
    const GroupCase groups[] = {
        {&DeviceCore::IsPemba14Series, "IsPemba14Series", {0xE424, 0xE425}, {0xE440}},
        {&DeviceCore::IsOrvek880All, "IsOrvek880All",
         {0xE40E, 0xE412, 0xE413, 0xE41B, 0xE441, 0xE442}, {0xE439, 0xE417}},
        {&DeviceCore::IsOrvek880Series, "IsOrvek880Series", {0xE41B, 0xE40E}, {0xE439}},
        {&DeviceCore::IsOrvek990All, "IsOrvek990All", {0xE417, 0xE411}, {0xE416, 0xE414}},
        {&DeviceCore::IsOrvek5KTDISeries, "IsOrvek5KTDISeries", {0xE415, 0xE421, 0xE427, 0xE433}, {0xE42C}},
        {&DeviceCore::IsOrvekUnCooled, "IsOrvekUnCooled", {0xE007, 0xE005}, {0xE404}},
        {&DeviceCore::IsOrvekTemperatureCombox, "IsOrvekTemperatureCombox",
         {0xE40F, 0xE408, 0xE419, 0xE413, 0xE412, 0xE404}, {0xE40E}},
        {&DeviceCore::IsOrvekTemperatureComboxName, "IsOrvekTemperatureComboxName",
         {0xE40B, 0xE40D, 0xEC0D, 0x840D, 0xEC03}, {0xE40A}},
        {&DeviceCore::IsKR14BWAll, "IsKR14BWAll", {0xE422, 0xE426}, {0xE423}},
        {&DeviceCore::IsKR, "IsKR", {0xEC0D, 0xE422, 0xE426, 0xE423, 0xE40D}, {0x6406}},
        {&DeviceCore::IsRundo3KTDISeries, "IsRundo3KTDISeries", {0xE43A, 0xE43B, 0xE43E, 0x6408, 0x6410},
         {0x6411}},
        {&DeviceCore::IsKavi4371Series, "IsKavi4371Series", {0xE438, 0xE42D}, {0xE428}},
        {&DeviceCore::IsTalsi12_18_19, "IsTalsi12_18_19", {0xE435, 0xE436, 0xE437}, {0xE430}},
        {&DeviceCore::IsTalsi6617Series, "IsTalsi6617Series", {0xE430, 0xE431}, {0xE435}},
        {&DeviceCore::IsColorVantor, "IsColorVantor", {0xEC07, 0xEC09, 0xEC0E, 0xEC0B, 0x7610}, {0xEC0C}},
        {&DeviceCore::IsVantor, "IsVantor", {0xEC07, 0xE40A, 0xE407, 0xE40B}, {0xEC0D}},
        {&DeviceCore::IsVantorEx, "IsVantorEx", {0xEC0B, 0xEC0D}, {0xE40B}},
        {&DeviceCore::IsPWC613MCL, "IsPWC613MCL", {0xE41C, 0xE41D}, {0xE00F}},
        {&DeviceCore::IsBrisel5K, "IsBrisel5K", {0x8100, 0x8102}, {1}},
        {&DeviceCore::IsBrisel5KPro, "IsBrisel5KPro", {0x8100, 0x8102, 1}, {0x8101}},
        {&DeviceCore::IsBriselAF, "IsBriselAF", {0x7590, 0x7612, 0x7618}, {0x7610}},
        {&DeviceCore::IsBrisel, "IsBrisel", {0x7584, 0x7587, 0x7588, 0x7590, 1}, {0x7585}},
        {&DeviceCore::IsBriselSeries, "IsBriselSeries", {0x7584, 0x8100}, {1}},
        {&DeviceCore::IsFenlo, "IsFenlo", {0x7585}, {0x7602}},
        {&DeviceCore::IsHasVerticalFlip, "IsHasVerticalFlip",
         {0xE40D, 0xE419, 0xE408, 0xE420, 0xE007, 0xE005, 0xE404}, {0xE40F}},
    };
    for (const GroupCase& g : groups) {
        for (int pid : g.members) {
            IdentityCamera camera(pid);
            // std::hex makes the id in the message look like the one in the lists: 0xE424 is
            // printed as e424 and not as 58404.
            EXPECT_TRUE((camera.*g.test)()) << g.name << " " << std::hex << pid;
        }
        for (int pid : g.nonMembers) {
            IdentityCamera camera(pid);
            EXPECT_FALSE((camera.*g.test)()) << g.name << " " << std::hex << pid;
        }
    }
}

// One product id can belong to different families depending on the vendor: 0x7601 is IsMQ3 under
// 0xEBA1 and IsBriselMetrics under 0xEBA3. A predicate that looked at the product id alone would
// fail one of the halves.
TEST(ModelTests, VendorIdSeparatesTheMQFenloAndBriselFamilies)
{
    IdentityCamera mq(0x7601, 0xEBA1);
    EXPECT_TRUE(mq.IsMQ3());
    EXPECT_TRUE(mq.IsMQ());
    // 0x7601 lacks bit 0x800, so the colour answer has to come from the family, not from the id
    // bits.
    EXPECT_TRUE(mq.IsColorCamera());
    EXPECT_FALSE(mq.IsBriselMetrics());
    EXPECT_FALSE(mq.IsBrisel());
    EXPECT_FALSE(mq.IsSupportPostProcessing());

    IdentityCamera metrics(0x7601, 0xEBA3);
    EXPECT_FALSE(metrics.IsMQ());
    EXPECT_TRUE(metrics.IsBriselMetrics());
    EXPECT_TRUE(metrics.IsBrisel());
    EXPECT_TRUE(metrics.IsBriselFenloMQ());
    EXPECT_TRUE(metrics.IsColorCamera());

    EXPECT_TRUE(IdentityCamera(0x7602, 0xEBA1).IsMQ8());
    EXPECT_TRUE(IdentityCamera(0x7603, 0xEBA1).IsMQ17());
    EXPECT_TRUE(IdentityCamera(0x7602, 0xEBA3).IsFenloV1());
    EXPECT_TRUE(IdentityCamera(0x7603, 0xEBA3).IsFenloV3());
    EXPECT_TRUE(IdentityCamera(0x7603, 0xEBA3).IsFenlo());
    EXPECT_FALSE(IdentityCamera(0x7603, 0xEBA3).IsSupportPostProcessing());
    // Without the vendor these ids belong to no family.
    EXPECT_FALSE(IdentityCamera(0x7602, 0xEBA0).IsFenlo());
    EXPECT_FALSE(IdentityCamera(0x7602, 0xEBA0).IsMQ());
    EXPECT_FALSE(IdentityCamera(0x7602, 0xEBA0).IsColorCamera());
}

// The limit is inclusive: 0x1FFF is the last number that counts as old and 0x2000 the first that
// counts as new. The release number refines the model and does not replace it, so the plain model
// test holds on both sides.
TEST(ModelTests, NewFirmwareVariantsNeedReleaseNumber0x2000)
{
    IdentityCamera old(0xE40F, 0, 0x1FFF);
    EXPECT_TRUE(old.IsOrvek73V2());
    EXPECT_FALSE(old.IsOrvek73V2New());
    IdentityCamera current(0xE40F, 0, 0x2000);
    EXPECT_TRUE(current.IsOrvek73V2());
    EXPECT_TRUE(current.IsOrvek73V2New());

    EXPECT_TRUE(IdentityCamera(0xE007, 0, 0x2001).IsOrvek307DNew());
    EXPECT_TRUE(IdentityCamera(0xE419, 0, 0x2000).IsOrvek520BSIV3New());
    EXPECT_TRUE(IdentityCamera(0xE005, 0, 0x3000).IsOrvek521DNew());
    EXPECT_FALSE(IdentityCamera(0xE005, 0, 0x0100).IsOrvek521DNew());
    EXPECT_FALSE(IdentityCamera(0xE40F, 0, 0x2000).IsOrvek521DNew());
}

TEST(ModelTests, NameTestsLookAtTheCameraName)
{
    // 0x1234 appears in none of the tables above, so only the name can make these true. "521A-G"
    // is accepted with text before and after it, while "Orvek 521A" lacks the "-G".
    EXPECT_TRUE(IdentityCamera(0x1234, 0, 0, "Orvek 521A-G Pro").IsOrvek521AG());
    EXPECT_TRUE(IdentityCamera(0xE439, 0, 0, "521A-G").IsOrvek521AG());
    EXPECT_FALSE(IdentityCamera(0x1234, 0, 0, "Orvek 521A").IsOrvek521AG());
    EXPECT_TRUE(IdentityCamera(0x1234, 0, 0, "CAM_D47M").IsD47M());
    // Unlike the 521A-G test, this one rejects a longer model name: the extra 2 after D47M is
    // enough to fail.
    EXPECT_FALSE(IdentityCamera(0x1234, 0, 0, "CAM_D47M2").IsD47M());
}

TEST(ModelTests, ColourAndSensorFeatureTests)
{
    // Bit 0x800 of the product id marks a colour camera.
    EXPECT_TRUE(IdentityCamera(0xEC03).IsColorCamera());
    // 0xEC03 & 0x800 is 0x800, while 0xE403 & 0x800 is 0; the two ids differ in that bit alone.
    EXPECT_FALSE(IdentityCamera(0xE403).IsColorCamera());
    // Series counted as colour whatever their id bits.
    EXPECT_TRUE(IdentityCamera(0x7610).IsColorCamera());
    EXPECT_TRUE(IdentityCamera(0x7584).IsColorCamera());   // Brisel II
    EXPECT_TRUE(IdentityCamera(0x7585).IsColorCamera());   // Fenlo V2
    EXPECT_TRUE(IdentityCamera(1).IsColorCamera());        // network-stream camera

    EXPECT_TRUE(IdentityCamera(0xE40A).IsCMOS());
    EXPECT_TRUE(IdentityCamera(0x840D).IsCMOS());
    EXPECT_TRUE(IdentityCamera(0xE422).IsCMOS());
    EXPECT_FALSE(IdentityCamera(0xE40E).IsCMOS());

    EXPECT_TRUE(IdentityCamera(0xEC03).IsSupportEDF());
    EXPECT_TRUE(IdentityCamera(0x8100).IsSupportStitching());
    EXPECT_FALSE(IdentityCamera(1).IsSupportEDF());  // 5K Pro only, not the 5K series
    EXPECT_FALSE(IdentityCamera(0xE40E).IsSupportStitching());

    // Image processing: every non-CMOS camera plus a few CMOS models.
    EXPECT_TRUE(IdentityCamera(0xE40E).IsSupportImageProcessing());
    EXPECT_TRUE(IdentityCamera(0xE40B).IsSupportImageProcessing());
    EXPECT_FALSE(IdentityCamera(0xE40A).IsSupportImageProcessing());

    // Dark-field correction: monochrome cameras and the one colour exception.
    EXPECT_TRUE(IdentityCamera(0xE40E).IsSupportDarkfieldCorrect());
    EXPECT_TRUE(IdentityCamera(0xEC03).IsSupportDarkfieldCorrect());
    EXPECT_FALSE(IdentityCamera(0xEC0B).IsSupportDarkfieldCorrect());

    EXPECT_TRUE(IdentityCamera(0x7585).IsSupportPostProcessing() == false);
    EXPECT_TRUE(IdentityCamera(0xE40E).IsSupportPostProcessing());
}

TEST(ModelTests, CameraWithoutIdentityMatchesNoModel)
{
    // The vendor id is 0 as well, so this catches a predicate that compares against an unset value
    // and would accept an identity made of zeros.
    IdentityCamera camera(0);
    for (const ProductCase& c : kSingleProducts)
        EXPECT_FALSE((camera.*c.test)()) << c.name;
    EXPECT_FALSE(camera.IsColorCamera());
    EXPECT_FALSE(camera.IsKR());
    EXPECT_FALSE(camera.IsBrisel());
}

} // namespace

namespace {

class TextCamera : public DeviceCore
{
public:
    TextCamera() : DeviceCore(nullptr) {}
    using DeviceCore::KeepText;
};

TEST(TextStorage, TextsAreBoundedSharedAndNeverNull)
{
    TextCamera camera;
    const std::string longName(120, 'N');
    // Of the 120 characters 49 are kept; the limit counts characters without the terminator, so
    // strlen gives exactly 49.
    const char* kept = camera.KeepText(longName.c_str(), 49);
    EXPECT_EQ(49u, std::strlen(kept));
    // Equal texts share one stored copy: repeated calls do not grow the storage.
    EXPECT_EQ(kept, camera.KeepText(longName.c_str(), 49));
    // On char pointers EXPECT_EQ and EXPECT_NE compare addresses, not text, which is what shows
    // here whether two calls share one copy.
    EXPECT_NE(kept, camera.KeepText("other"));
    EXPECT_STREQ("", camera.KeepText(nullptr));
    // Null is treated as the empty text, so both calls give the same address and a caller need not
    // test for null.
    EXPECT_EQ(camera.KeepText(""), camera.KeepText(nullptr));
}

} // namespace
