// The catalogue of simulated cameras against the maker's product ids: every
// model key names the camera whose product id it carries, and a camera is
// colour exactly when its product id (or its series) says so.
#include "CameraModel.h"
#include "HLCam.h"
#include "HLCamSim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

namespace {

using hlcam::CameraModel;

// The pair of ids that a model key must carry.
struct Identity {
    int productId;
    int vendorId;
};

// Model key -> the maker's product id (USB product id; GenICam product id on
// GigE Vision and CoaXPress), as the camera layer's model tests know them.
const std::map<std::string, Identity>& KnownIds()
{
    // Built on the first call and kept for the rest of the run, so the returned reference and
    // iterators into it stay valid. Look up by key, not by product id: an id may belong to several
    // keys, as 0x6410 does to zd3ktdiv2gige and zd3ktdiv2.
    static const std::map<std::string, Identity> ids = {
        // USB scientific and colour cameras.
        {"orvek880", {0xE40E, 0xEBA0}}, {"orvek880bsi", {0xE413, 0xEBA0}}, {"orvek880v2", {0xE412, 0xEBA0}},
        {"orvekzd880bsi", {0xE41B, 0xEBA0}}, {"zd880bsia1", {0xE442, 0xEBA0}}, {"zg880ss", {0xE441, 0xEBA0}},
        {"pemba14", {0xE425, 0xEBA0}}, {"pemba14lt", {0xE424, 0xEBA0}},
        {"orvek520bsiv2", {0xE408, 0xEBA0}}, {"orvek520bsiv3", {0xE419, 0xEBA0}},
        {"orvekzd520bsi", {0xE420, 0xEBA0}}, {"zd520bsia1", {0xE444, 0xEBA0}},
        {"orvek520d", {0xE404, 0xEBA0}}, {"orvek520dcx100", {0xEC03, 0xEBA0}},
        {"orvek521d", {0xE005, 0xEBA0}}, {"orvek307d", {0xE007, 0xEBA0}},
        {"orvek990", {0xE417, 0xEBA0}}, {"orvek990bsi", {0xE411, 0xEBA0}},
        {"orvek73", {0xE406, 0xEBA0}}, {"orvek73v2", {0xE40F, 0xEBA0}}, {"orvekzd73", {0xE41F, 0xEBA0}},
        {"zd73a1", {0xE443, 0xEBA0}}, {"kr32bw", {0xE40D, 0xEBA0}}, {"kr38bw", {0xE423, 0xEBA0}},
        {"kr14bw", {0xE422, 0xEBA0}}, {"kr14bwlt", {0xE426, 0xEBA0}},
        {"talsi12", {0xE435, 0xEBA0}}, {"talsi18", {0xE436, 0xEBA0}}, {"talsi19", {0xE437, 0xEBA0}},
        {"vantor8", {0xEC09, 0xEBA0}}, {"vantoraf12", {0x7610, 0xEBA0}}, {"vantor23v2", {0xEC0C, 0xEBA0}},
        {"mq3", {0x7601, 0xEBA1}}, {"spectra2048", {0xE45A, 0xEBA0}},
        // CameraLink cameras.
        {"pw8812mcl", {0xE00D, 0xEBA0}}, {"pw7362mcl", {0xE00F, 0xEBA0}},
        {"pwc613mcl", {0xE41C, 0xEBA0}}, {"pwc613mcl_e41d", {0xE41D, 0xEBA0}},
        // USB cameras driven through GenICam.
        {"talsi4518uc", {0xC801, 0xEBA0}}, {"talsi4518um", {0xC009, 0xEBA0}},
        {"talsi4507uc", {0xC802, 0xEBA0}}, {"talsi4507um", {0xC00A, 0xEBA0}},
        {"pemba7302ltusb", {0xE00E, 0xEBA0}},
        // GigE Vision.
        {"ze990gige", {0xE43D, 0xEBA0}}, {"pemba7308", {0xE429, 0xEBA0}}, {"pemba7304", {0xE42E, 0xEBA0}},
        {"talsi4518c", {0xCC01, 0xEBA0}}, {"talsi4518m", {0xC401, 0xEBA0}},
        {"talsi4507c", {0xCC02, 0xEBA0}}, {"talsi4507m", {0xC402, 0xEBA0}},
        {"talsiuv", {0xC00C, 0xEBA0}}, {"kr38bwa1", {0x6406, 0xEBA0}}, {"orvek880gige", {0xE439, 0xEBA0}},
        {"ze212bp", {0x2001, 0xEBA0}}, {"ze213bp", {0x2002, 0xEBA0}}, {"zd3ktdiv2gige", {0x6410, 0xEBA0}},
        {"zd4ktdigige", {0x6411, 0xEBA0}}, {"ze812zg", {0x8A0100, 0xEBA0}}, {"orvek73lt", {0x6001, 0xEBA0}},
        // CoaXPress area scan.
        {"pemba7302", {0xE440, 0xEBA0}}, {"pemba7302lt", {0xE00E, 0xEBA0}}, {"orvek3150", {0xE41A, 0xEBA0}},
        {"kavi4371", {0xE438, 0xEBA0}}, {"kavi4371pro", {0xE42D, 0xEBA0}},
        {"talsi6617", {0xE430, 0xEBA0}}, {"talsi6617pro", {0xE431, 0xEBA0}},
        {"pemba2713", {0xE43F, 0xEBA0}}, {"talsi6602", {0x2000, 0xEBA0}}, {"zg4518", {0x4001, 0xEBA0}},
        {"talsi31406m", {0x2003, 0xEBA0}}, {"orvek47300", {0x4A0100, 0xEBA0}},
        {"cxpcamera", {0xE4F0, 0xEBA0}},
        // CoaXPress TDI line scan.
        {"orvek5ktdi", {0xE415, 0xEBA0}}, {"orvek5ktdiv2", {0xE421, 0xEBA0}},
        {"orvekzd5ktdi", {0xE427, 0xEBA0}}, {"orvek5ktdilt", {0xE42C, 0xEBA0}},
        {"orvek5ktdihex", {0xE433, 0xEBA0}}, {"rundo12ktdi", {0xE42B, 0xEBA0}},
        {"rundo6ktdi", {0xE42A, 0xEBA0}}, {"rundo6ktdia1", {0xE42F, 0xEBA0}},
        {"rundo6ktdihex", {0xE43C, 0xEBA0}}, {"rundo6ktdiv2", {0xE432, 0xEBA0}},
        {"rundo12k500ktdi", {0x6407, 0xEBA0}}, {"rundo6ktdi500kcxp", {0x6409, 0xEBA0}},
        {"wmr64m", {0xE428, 0xEBA0}}, {"rundozd3ktdi", {0xE43B, 0xEBA0}},
        {"zd3ktdiv2", {0x6410, 0xEBA0}}, {"zd4ktdi", {0x6411, 0xEBA0}},
        {"rundo3ktdia1", {0xE43A, 0xEBA0}}, {"rundo3ktdia2", {0xE43E, 0xEBA0}},
        {"rundo3ktdia3", {0x6408, 0xEBA0}},
        // Network stream.
        {"brisel5krtsp", {1, 0xEBA0}},
    };
    return ids;
}

// The colour rule of the camera layer: product id bit 0x800, the MQ series
// (its own vendor id), the Brisel stream camera and the AF12 focus camera.
bool ColourByProductId(int productId, int vendorId)
{
    // The series needs vendor and product range together, because its ids lack the colour bit. The
    // bit sits in the third hex digit from the right: 0xCC01 has C there and is colour, 0xC401 has
    // 4 and is monochrome. 0x7610 has 6 and 1 has nothing there, so both are named one by one.
    const bool mq = vendorId == 0xEBA1 && productId >= 0x7601 && productId <= 0x7603;
    return (productId & 0x800) != 0 || mq || productId == 1 || productId == 0x7610;
}

} // namespace

// Compares the catalogue with the table in both directions: each model must be in the table with
// the same ids, and each key of the table must be in the catalogue. A new model therefore needs an
// entry in both.
TEST(HLCamCatalogue, EveryModelCarriesTheProductIdAndColourOfItsName)
{
    std::set<std::string> seen;
    for (const CameraModel& m : hlcam::Catalogue()) {
        SCOPED_TRACE(m.key + " (" + m.name + ")");
        // Insertion reports false for a key already present, which reveals duplicates. The same
        // set serves the reverse check at the end.
        EXPECT_TRUE(seen.insert(m.key).second) << "key listed twice";
        const auto known = KnownIds().find(m.key);
        // Must be ASSERT, because the lines below read through the iterator, which is not allowed
        // at the end of the map.
        ASSERT_NE(known, KnownIds().end()) << "model missing from the product-id table";
        EXPECT_EQ(known->second.productId, m.productId);
        EXPECT_EQ(known->second.vendorId, m.vendorId);
        EXPECT_EQ(ColourByProductId(m.productId, m.vendorId), m.colour);
    }
    for (const auto& [key, id] : KnownIds())
        EXPECT_EQ(1u, seen.count(key)) << key << " is not simulated";
}

TEST(HLCamCatalogue, TheModelKeyListNamesEveryModelAndIsCutToTheSizeGiven)
{
    std::string expected;
    // Keys in catalogue order, with a comma before each one but the first.
    for (const CameraModel& m : hlcam::Catalogue())
        expected += (expected.empty() ? "" : ",") + m.key;
    // With no buffer the call returns just the length needed, without the terminating zero.
    // Callers can ask for the size first and add one for the terminator.
    const int length = HLCAM_Sim_GetModelKeys(nullptr, 0);
    ASSERT_EQ(int(expected.size()), length);
    // Filled with x, so the comparison through c_str holds only if the call wrote a terminator
    // right after the last key.
    std::string whole(size_t(length) + 1, 'x');
    EXPECT_EQ(length, HLCAM_Sim_GetModelKeys(whole.data(), int(whole.size())));
    EXPECT_EQ(expected, whole.c_str());
    char cut[9];
    std::memset(cut, 'x', sizeof cut);
    // Nine bytes take eight characters and the terminator. The return value is still the full
    // length, which is how a caller notices the cut.
    EXPECT_EQ(length, HLCAM_Sim_GetModelKeys(cut, int(sizeof cut)));
    EXPECT_EQ(expected.substr(0, 8), cut);
}

TEST(HLCamCatalogue, ColourVariantsOfMonochromeBasesNameBayerPixelFormats)
{
    for (const char* key : {"talsi4518c", "talsi4507c"}) {
        const CameraModel* m = hlcam::FindModel(key);
        ASSERT_TRUE(m) << key;
        EXPECT_TRUE(m->colour) << key;
        // A missing capability makes at() throw, which fails the test. Searching backwards from
        // position 0 finds the word only at the very start of the text, so a result of 0 means the
        // text begins with it.
        for (const std::string& text : m->capas.at(HLCAM_CAPA_BIT_DEPTH).texts)
            EXPECT_EQ(0u, text.rfind("Bayer", 0)) << key << ": " << text;
    }
}

TEST(HLCamCatalogue, OnlyTheReleasedBitShiftModelOffersTheGainShift)
{
    // Compares two truths, so it checks both ways: a model with this product id and a non-zero bcd
    // must offer the capability, and any other model must not.
    for (const CameraModel& m : hlcam::Catalogue())
        EXPECT_EQ(m.productId == 0xEC03 && m.bcd != 0, m.capas.count(HLCAM_CAPA_GLOBAL_GAIN) == 1) << m.key;
    const CameraModel* shift = hlcam::FindModel("orvek520dcx100");
    ASSERT_TRUE(shift);
    EXPECT_EQ(0, shift->capas.at(HLCAM_CAPA_GLOBAL_GAIN).min);
    EXPECT_EQ(9, shift->capas.at(HLCAM_CAPA_GLOBAL_GAIN).max);
}

TEST(HLCamCatalogue, ColourTalsiModelsDeliverColourFramesAndMonochromeOnesDoNot)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hlcam-catalogue-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("HLCAM_SIM_CAMERAS", "talsi4518uc:64x64,talsi4507uc:64x64,talsi4518c:64x64,talsi4507c:64x64,"
                                  "talsi4518um:64x64,talsi4507m:64x64", 1);
    // Set before the initialisation, since the list mixes models from the USB and the GigE Vision
    // groups of the table above and the cameras are counted there.
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL));
    // A named string, because init keeps only a pointer into it; the text has to live until the
    // SDK has used it.
    const std::string folderText = folder.string();
    HLCAM_INIT init{0, folderText.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    ASSERT_EQ(6, init.nCameraCount);
    // In the order of the camera list above: four colour models, then two monochrome ones.
    const int expectedChannels[6] = {3, 3, 3, 3, 1, 1};
    for (int i = 0; i < init.nCameraCount; ++i) {
        SCOPED_TRACE(i);
        HLCAM cam{i, nullptr};
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
        HLCAM_FRAME f{};
        f.nFormat = HLCAM_FORMAT_PROCESSED;
        // The processed format tells the channel count before any frame is taken: three for
        // colour, one for monochrome.
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam, &f));
        EXPECT_EQ(expectedChannels[i], f.nChannels);
        ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME got{};
        got.nFormat = HLCAM_FORMAT_RAW;
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_WaitForFrame(&cam, &got, 3000));
        // The raw frame of a colour camera is a Bayer mosaic.
        const std::set<uint32_t> bayer = {0x01080009, 0x0110000D, 0x01100011, 0x0110002F};
        // Both sides are truth values, so a monochrome camera that reported a Bayer format would
        // fail just like a colour camera without one.
        EXPECT_EQ(expectedChannels[i] == 3, bayer.count(got.nPixelFormat) == 1) << std::hex << got.nPixelFormat;
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
        EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Release(&cam));
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
    }
    // The SDK is shut down before its folder is deleted, and the variable is removed so that later
    // tests do not inherit this camera list.
    HLCAM_Api_Uninit();
    ::unsetenv("HLCAM_SIM_CAMERAS");
    std::error_code ec;
    // This overload reports a failure through ec instead of throwing, so a leftover folder does
    // not fail the test.
    std::filesystem::remove_all(folder, ec);
}
