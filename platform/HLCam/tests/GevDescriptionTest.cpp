// GenICam descriptions of real GigE Vision cameras, evaluated against a
// register map: features followed to their registers through values,
// converters, formulas, selectors and masks; element records; formulas.
#include "GevDescription.h"
#include "GevFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using hlcam::gev::EvaluateFormula;
using hlcam::gev::GevDescription;
using hlcam::gev::GevPort;
using hlcam::gev::SaturatedInt;

namespace {

// The shapes a camera description uses, as Aravis' fake camera writes them,
// plus little-endian, masked and looping nodes.
const char* kDescription = R"(<?xml version="1.0" encoding="utf-8"?>
<RegisterDescription ModelName="Test" VendorName="Test" xmlns="http://www.genicam.org/GenApi/Version_1_0">
  <Category Name="Root"><pFeature>ImageFormat</pFeature><pFeature>Acquisition</pFeature></Category>
  <Category Name="ImageFormat"><pFeature>Width</pFeature><pFeature>PixelFormat</pFeature></Category>
  <Category Name="Acquisition"><pFeature>ExposureTimeAbs</pFeature><pFeature>AcquisitionStart</pFeature></Category>
  <Integer Name="SensorWidth"><pValue>SensorWidthRegister</pValue></Integer>
  <IntReg Name="SensorWidthRegister"><Address>0x11c</Address><Length>4</Length><AccessMode>RO</AccessMode>
    <Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="Width"><pValue>WidthRegister</pValue><Min>1</Min><pMax>SensorWidth</pMax><Inc>4</Inc></Integer>
  <IntReg Name="WidthRegister"><Address>0x100</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <Endianess>BigEndian</Endianess></IntReg>
  <Integer Name="Height"><pValue>HeightRegister</pValue></Integer>
  <IntReg Name="HeightRegister"><Address>0x104</Address><Length>4</Length><AccessMode>RW</AccessMode>
    <Endianess>BigEndian</Endianess></IntReg>
  <Enumeration Name="PixelFormat">
    <EnumEntry Name="Mono8"><Value>17301505</Value></EnumEntry>
    <EnumEntry Name="Mono16"><Value>0x01100007</Value></EnumEntry>
    <pValue>PixelFormatRegister</pValue></Enumeration>
  <IntReg Name="PixelFormatRegister"><Address>0x128</Address><Length>4</Length><Endianess>BigEndian</Endianess></IntReg>
  <Command Name="AcquisitionStart"><pValue>AcquisitionCommandRegister</pValue><CommandValue>1</CommandValue></Command>
  <IntReg Name="AcquisitionCommandRegister"><Address>0x124</Address><Length>4</Length><AccessMode>WO</AccessMode>
    <Endianess>BigEndian</Endianess></IntReg>
  <Float Name="ExposureTimeAbs"><pValue>ExposureTimeAbsConverter</pValue><Min>10.0</Min><Max>10000000.0</Max></Float>
  <Converter Name="ExposureTimeAbsConverter"><FormulaTo>FROM</FormulaTo><FormulaFrom>TO</FormulaFrom>
    <pValue>ExposureTimeAbsRegister</pValue></Converter>
  <IntReg Name="ExposureTimeAbsRegister"><Address>0x120</Address><Length>4</Length><Endianess>BigEndian</Endianess></IntReg>
  <Float Name="AcquisitionFrameRate"><pValue>FrameRateConverter</pValue></Float>
  <Converter Name="FrameRateConverter"><FormulaTo>(1000000 / FROM)</FormulaTo><FormulaFrom>(1000000 / TO)</FormulaFrom>
    <pValue>FramePeriod</pValue></Converter>
  <Integer Name="FramePeriod"><pValue>FramePeriodRegister</pValue></Integer>
  <IntReg Name="FramePeriodRegister"><Address>0x138</Address><Length>4</Length><Endianess>BigEndian</Endianess></IntReg>
  <Enumeration Name="TriggerSelector">
    <EnumEntry Name="FrameStart"><Value>0</Value></EnumEntry>
    <EnumEntry Name="AcquisitionStart"><Value>1</Value></EnumEntry>
    <pValue>TriggerSelectorInteger</pValue></Enumeration>
  <Integer Name="TriggerSelectorInteger"><Value>0</Value></Integer>
  <Enumeration Name="TriggerMode">
    <EnumEntry Name="Off"><Value>0</Value></EnumEntry><EnumEntry Name="On"><Value>1</Value></EnumEntry>
    <pValue>TriggerModeRegister</pValue></Enumeration>
  <IntReg Name="TriggerModeRegister"><Address>0x300</Address><pIndex Offset="0x20">TriggerSelectorInteger</pIndex>
    <Length>4</Length><Endianess>BigEndian</Endianess></IntReg>
  <IntSwissKnife Name="PayloadSize"><pVariable Name="WIDTH">Width</pVariable><pVariable Name="HEIGHT">Height</pVariable>
    <pVariable Name="PIXELFORMAT">PixelFormat</pVariable>
    <Formula>WIDTH * HEIGHT * ((PIXELFORMAT&gt;&gt;16)&amp;0xFF) / 8</Formula></IntSwissKnife>
  <Boolean Name="TestBoolean"><pValue>TestRegister</pValue><OnValue>321</OnValue><OffValue>123</OffValue></Boolean>
  <IntReg Name="TestRegister"><Address>0x1f0</Address><Length>4</Length><Endianess>BigEndian</Endianess></IntReg>
  <MaskedIntReg Name="HighHalf"><Address>0x1f0</Address><Length>4</Length><LSB>15</LSB><MSB>0</MSB>
    <Sign>Signed</Sign><Endianess>BigEndian</Endianess></MaskedIntReg>
  <IntReg Name="LittleRegister"><Address>0x400</Address><Length>2</Length></IntReg>
  <StringReg Name="DeviceModelName"><Address>0x68</Address><Length>8</Length><AccessMode>RO</AccessMode></StringReg>
  <Integer Name="LoopA"><pValue>LoopB</pValue></Integer>
  <Integer Name="LoopB"><pValue>LoopA</pValue></Integer>
</RegisterDescription>)";

// Camera memory as the camera holds it.
struct Memory {
    // Sparse memory, one entry per byte, so byte order is visible to the tests. An address with no
    // entry counts as unmapped, and a read through the port that touches it fails.
    std::map<uint64_t, uint8_t> bytes;
    int writes = 0;

    // Stores the most significant byte at the lowest address, as the BigEndian registers of the
    // description expect: 2048 is 0x00000800, so 0x11c to 0x11f hold 00, 00, 08, 00.
    void Put32(uint64_t address, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[address + uint64_t(i)] = uint8_t(v >> (24 - 8 * i));
    }
    // Reverses Put32. The map's operator[] inserts a zero for a missing byte, so checking an
    // address here also maps it, and a register that was never written reads as 0.
    uint32_t Get32(uint64_t address)
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | bytes[address + uint64_t(i)];
        return v;
    }
    // Both callbacks capture this object's address, so the Memory must stay in place and outlive
    // whatever holds the port.
    GevPort Port()
    {
        GevPort port;
        // Bytes are copied one at a time until a missing one is met, so a failed read may leave
        // the start of the buffer filled. The return value alone says whether the data is whole.
        port.read = [this](uint64_t a, void* data, uint32_t n) {
            for (uint32_t i = 0; i < n; ++i) {
                auto it = bytes.find(a + i);
                if (it == bytes.end())
                    return false; // unmapped memory
                static_cast<uint8_t*>(data)[i] = it->second;
            }
            return true;
        };
        // Accepts any address and maps it on the way, and it never refuses. A refused write in
        // these tests therefore comes from the description's own checks, not from the memory.
        port.write = [this](uint64_t a, const void* data, uint32_t n) {
            ++writes;
            for (uint32_t i = 0; i < n; ++i)
                bytes[a + i] = static_cast<const uint8_t*>(data)[i];
            return true;
        };
        return port;
    }
};

// Google Test builds a new fixture for each test, so registers changed in one test are back at the
// SetUp values in the next.
class GevDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These addresses match the register nodes in kDescription. The command register at 0x124
        // is left unmapped on purpose of the layout: it is write-only, and the first write creates
        // its bytes.
        memory.Put32(0x11c, 2048);
        memory.Put32(0x100, 512);
        memory.Put32(0x104, 256);
        memory.Put32(0x128, 17301505);
        memory.Put32(0x120, 10000);
        // A period of 40000 gives a frame rate of 1000000 / 40000 = 25.
        memory.Put32(0x138, 40000);
        // TriggerModeRegister has one slot per selector value, 0x20 apart. The two slots hold
        // different values, Off at 0x300 and On at 0x320, so a read shows which one was addressed.
        memory.Put32(0x300, 0);
        memory.Put32(0x320, 1);
        memory.Put32(0x1f0, 321);
        // Written byte by byte because Put32 would store big-endian: the low byte 0x34 comes
        // first, giving 0x1234 for a node that names no byte order.
        memory.bytes[0x400] = 0x34;
        memory.bytes[0x401] = 0x12;
        const char model[8] = {'F', 'a', 'k', 'e', 0, 0, 0, 0};
        for (int i = 0; i < 8; ++i)
            memory.bytes[0x68 + uint64_t(i)] = uint8_t(model[i]);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded description.
        ASSERT_TRUE(description.Load(kDescription, error)) << error;
    }

    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. After a failure the test goes on with whatever the record holds, which starts zeroed.
    HLCAM_ELEMENT Attr(const char* name)
    {
        HLCAM_ELEMENT e{};
        EXPECT_EQ(HLCAM_OK, description.Attr(e, name)) << name;
        return e;
    }

    // Must be declared before the description: members are built in this order and destroyed in
    // reverse, so the port's callbacks point at a live Memory throughout.
    Memory memory;
    GevDescription description{memory.Port()};
};

} // namespace

// Follows value pointers from a feature down to its register. PayloadSize shows the longest path:
// PixelFormat reads 17301505, which is 0x01080001, so (value >> 16) & 0xFF is 8 bits per pixel and
// 512 * 256 * 8 / 8 gives 131072.
TEST_F(GevDescriptionTest, FeaturesReadThroughTheirRegistersAndFormulas)
{
    struct Case {
        const char* name;
        double expected;
    } cases[] = {
        {"Width", 512},
        {"SensorWidth", 2048},
        {"ExposureTimeAbs", 10000},      // Float -> Converter -> IntReg
        {"AcquisitionFrameRate", 25},    // 1000000 / period
        {"PayloadSize", 512 * 256},      // IntSwissKnife over three features
        {"TriggerMode", 0},              // selector 0: the register at 0x300
        {"HighHalf", 0},                 // big-endian bits 0..15 of 321
        {"LittleRegister", 0x1234},      // GenICam's default byte order
    };
    for (const Case& c : cases) {
        // No case expects -1, so a read that reports success without storing a value is caught.
        double v = -1;
        EXPECT_TRUE(description.ReadNumber(c.name, v)) << c.name;
        EXPECT_DOUBLE_EQ(c.expected, v) << c.name;
    }
    // The selector moves the register by its offset.
    HLCAM_ELEMENT e = Attr("TriggerSelector");
    // The record holds an entry index, not the entry's value. Index 1 is AcquisitionStart, whose
    // value 1 goes to TriggerSelectorInteger, a node that keeps its own value without a register.
    // The trigger mode address then becomes 0x300 + 1 * 0x20 = 0x320.
    e.vValue.n = 1;
    ASSERT_EQ(HLCAM_OK, description.Set(e));
    std::string entry;
    ASSERT_TRUE(description.ReadEntry("TriggerMode", entry));
    EXPECT_EQ("On", entry) << "TriggerSelector=AcquisitionStart reads the register at 0x320";
    double v;
    EXPECT_FALSE(description.ReadNumber("LoopA", v)) << "a pointer cycle ends as a failure";
    EXPECT_FALSE(description.ReadNumber("Missing", v));
}

// Writes run the chain backwards, from the feature's value through FormulaTo to the register
// bytes, and the results are checked in the raw memory rather than by reading the feature back.
TEST_F(GevDescriptionTest, WritesReachTheRegistersInCameraByteOrder)
{
    ASSERT_TRUE(description.WriteNumber("ExposureTimeAbs", 12500));
    EXPECT_EQ(12500u, memory.Get32(0x120));
    // FormulaTo is 1000000 / FROM, so a rate of 100 is stored as the period 10000.
    ASSERT_TRUE(description.WriteNumber("AcquisitionFrameRate", 100));
    EXPECT_EQ(10000u, memory.Get32(0x138)) << "the converter's FormulaTo gives the period";
    EXPECT_FALSE(description.WriteNumber("ExposureTimeAbs", 5)) << "below Min";
    ASSERT_TRUE(description.WriteEntry("PixelFormat", "Mono16"));
    EXPECT_EQ(0x01100007u, memory.Get32(0x128));
    // The enumeration has no entry of this name, so there is no value to write.
    EXPECT_FALSE(description.WriteEntry("PixelFormat", "RGB8"));
    ASSERT_TRUE(description.Execute("AcquisitionStart"));
    EXPECT_EQ(1u, memory.Get32(0x124));
    // The field covers the upper 16 bits of the register TestRegister also uses. -2 becomes 0xFFFE
    // there, while the lower half keeps 0x0141, the 321 from SetUp.
    ASSERT_TRUE(description.WriteNumber("HighHalf", -2));
    EXPECT_EQ(0xFFFE0141u, memory.Get32(0x1f0)) << "only the masked bits change";
    double v;
    ASSERT_TRUE(description.ReadNumber("HighHalf", v));
    EXPECT_EQ(-2, v) << "a signed masked field";
    // With no byte order given, the low byte 0xEF goes to the lower address.
    ASSERT_TRUE(description.WriteNumber("LittleRegister", 0xBEEF));
    EXPECT_EQ(0xEF, memory.bytes[0x400]);
    EXPECT_EQ(0xBE, memory.bytes[0x401]);
    EXPECT_FALSE(description.WriteNumber("PayloadSize", 1)) << "a formula result is not writable";
}

// Checks the records that Attr fills and that Get and Set exchange. The record's type decides
// which member of the value is meant: n for integers, indices and booleans, d for floats.
TEST_F(GevDescriptionTest, ElementRecordsCarryTypeRangeAccessAndEntries)
{
    HLCAM_ELEMENT width = Attr("Width");
    EXPECT_EQ(HLCAM_ELEM_INTEGER, width.nType);
    EXPECT_EQ(HLCAM_ACCESS_RW, width.nAccess);
    EXPECT_EQ(1, width.vMin.n);
    EXPECT_EQ(2048, width.vMax.n) << "pMax follows SensorWidth";
    EXPECT_EQ(4, width.vInc.n);
    EXPECT_EQ(512, width.vValue.n);
    EXPECT_STREQ("Width", width.pName);

    HLCAM_ELEMENT format = Attr("PixelFormat");
    EXPECT_EQ(HLCAM_ELEM_ENUMERATION, format.nType);
    // For an enumeration the maximum is the last entry index, so two entries give 1. This is an
    // ASSERT because the next line reads ppEntries[1].
    ASSERT_EQ(1, format.vMax.n);
    EXPECT_STREQ("Mono16", format.ppEntries[1]);
    format.vValue.n = 1;
    ASSERT_EQ(HLCAM_OK, description.Set(format));
    // A fresh record carrying just the name, so the index checked below must come from the
    // camera's register and not from the record that was set.
    HLCAM_ELEMENT read{};
    read.pName = "PixelFormat";
    ASSERT_EQ(HLCAM_OK, description.Get(read));
    EXPECT_EQ(1, read.vValue.n) << "enumerations speak entry indices";
    format.vValue.n = 2;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, description.Set(format));
    // The same record is now read as a float. Converting 1e300 straight to an integer is undefined
    // in C++, so the range has to be settled before any such conversion.
    format.nType = HLCAM_ELEM_FLOAT; // a float far beyond any index
    format.vValue.d = 1e300;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, description.Set(format));

    HLCAM_ELEMENT exposure = Attr("ExposureTimeAbs");
    EXPECT_EQ(HLCAM_ELEM_FLOAT, exposure.nType);
    EXPECT_DOUBLE_EQ(10.0, exposure.vMin.d);
    EXPECT_DOUBLE_EQ(10000.0, exposure.vValue.d);
    // Above the feature's Max of 10000000, so the write is refused.
    exposure.vValue.d = 1e9;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, description.Set(exposure));

    EXPECT_EQ(HLCAM_ELEM_BOOLEAN, Attr("TestBoolean").nType);
    EXPECT_EQ(1, Attr("TestBoolean").vValue.n) << "321 is the OnValue";
    HLCAM_ELEMENT flag = Attr("TestBoolean");
    // False is not stored as 0: the node's OffValue, 123, goes to the register.
    flag.vValue.n = 0;
    ASSERT_EQ(HLCAM_OK, description.Set(flag));
    EXPECT_EQ(123u, memory.Get32(0x1f0));

    // SensorWidth has no access mode of its own; the read-only mode comes from the register its
    // pValue names. Set then reports an access error, distinct from the out-of-range error above.
    HLCAM_ELEMENT sensor = Attr("SensorWidth");
    EXPECT_EQ(HLCAM_ACCESS_RO, sensor.nAccess) << "the register's access mode holds";
    sensor.vValue.n = 1;
    EXPECT_EQ(HLCAM_ERR_ACCESS, description.Set(sensor));
    HLCAM_ELEMENT command = Attr("AcquisitionStart");
    EXPECT_EQ(HLCAM_ELEM_COMMAND, command.nType);
    EXPECT_EQ(HLCAM_ACCESS_WO, command.nAccess);
    EXPECT_EQ(HLCAM_OK, description.Set(command));

    HLCAM_ELEMENT model = Attr("DeviceModelName");
    EXPECT_EQ(HLCAM_ELEM_STRING, model.nType);
    EXPECT_EQ(8, model.vMax.n);
    // One byte more than the register's 8, leaving room for a terminator. Filling it with 'x'
    // first means the end of the string must have been written by Get.
    char text[9];
    std::memset(text, 'x', sizeof text);
    model.pData = text;
    ASSERT_EQ(HLCAM_OK, description.Get(model));
    EXPECT_STREQ("Fake", text);

    HLCAM_ELEMENT missing{};
    // An unknown feature and a null name give different errors, so a caller can tell a camera that
    // lacks the feature from a wrong call.
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, description.Attr(missing, "Missing"));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, description.Attr(missing, nullptr));
}

// The walk is depth first in the order of the pFeature lists. Root is the starting point and is
// not reported itself; its categories are level 1 and their features level 2.
TEST_F(GevDescriptionTest, TreeWalkVisitsCategoriesBeforeTheirFeatures)
{
    std::vector<std::string> names;
    HLCAM_ELEMENT e{};
    std::string name = "Root";
    int r;
    // Next continues from the name it is given, so the loop feeds back the last name found. The
    // limit of 20 ends a walk that would go round in circles, and the check for HLCAM_ERR_NO_MORE
    // then fails because r is still HLCAM_OK.
    while ((r = description.Next(e, name.c_str())) == HLCAM_OK && names.size() < 20) {
        // Copied into a string of the test's own, because the same record is filled again by the
        // next call.
        name = e.pName;
        names.push_back(name + "@" + std::to_string(e.nLevel));
    }
    EXPECT_EQ(HLCAM_ERR_NO_MORE, r);
    EXPECT_EQ((std::vector<std::string>{"ImageFormat@1", "Width@2", "PixelFormat@2", "Acquisition@1",
                                        "ExposureTimeAbs@2", "AcquisitionStart@2"}),
              names);
}

TEST(GevDescription, BrokenDescriptionsAreRefused)
{
    GevDescription d{GevPort{}};
    std::string error;
    // Cut off inside a tag, so it is not well-formed XML; the refusal must also give a reason. The
    // second text is well-formed but has the wrong root element.
    EXPECT_FALSE(d.Load("<RegisterDescription><Integer", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(d.Load("<Other/>", error));
    // No port: reads fail instead of crashing.
    ASSERT_TRUE(d.Load("<RegisterDescription><IntReg Name=\"R\"><Address>4</Address></IntReg></RegisterDescription>",
                       error));
    double v;
    EXPECT_FALSE(d.ReadNumber("R", v));
    EXPECT_FALSE(d.WriteNumber("R", 1));
}

// Values beyond the 64-bit range stop at its ends, NaN becomes 0, and fractions are cut toward
// zero, so -7.9 gives -7 and not -8.
TEST(GevFormula, NumbersBecomeIntegersWithoutOverflow)
{
    EXPECT_EQ(INT64_MAX, SaturatedInt(1e300));
    EXPECT_EQ(INT64_MIN, SaturatedInt(-1e300));
    EXPECT_EQ(0, SaturatedInt(std::nan("")));
    EXPECT_EQ(-7, SaturatedInt(-7.9));
    double v = 0;
    std::string error;
    // 1e300 becomes INT64_MAX, whose lowest bit is set, so the result is 1. No variable lookup is
    // needed, as the formula names none.
    ASSERT_TRUE(EvaluateFormula("1e300 & 1", nullptr, v, error)) << error;
    EXPECT_EQ(1, v) << "bit operators saturate their operands";
}

TEST(GevFormula, OperatorsPrecedenceAndErrors)
{
    // Cases where a wrong rule would show. Power groups from the right: 2 ** (3 ** 2) is 512, not
    // 64. Shifts bind before &: 0x0110 & 0xFF is 16. Division keeps fractions: 3 + 2.5 is 5.5. A
    // single = compares, and && binds before ||.
    struct Case {
        const char* formula;
        double expected;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"2 ** 3 ** 2", 512},
        {"0x01100007 >> 16 & 0xFF", 16},
        {"7 % 4 + 10 / 4", 5.5},
        {"-X + 1", -41},
        {"X = 42 ? 1 : 2", 1},
        {"X <> 42 || X >= 42 && !0", 1},
        {"~0 & 0xF", 15},
        {"1 << 4 | 1", 17},
        {"3 < 2", 0},
        {"1.5e3", 1500},
    };
    // Returning false marks a name as unknown, which is how the formula "Y" below comes to fail.
    auto variable = [](const std::string& name, double& v) {
        if (name != "X")
            return false;
        v = 42;
        return true;
    };
    for (const Case& c : cases) {
        double v = 0;
        std::string error;
        ASSERT_TRUE(EvaluateFormula(c.formula, variable, v, error)) << c.formula << ": " << error;
        EXPECT_DOUBLE_EQ(c.expected, v) << c.formula;
    }
    // In order: a missing operand, an unclosed bracket, an unknown variable, a division by zero,
    // two numbers with no operator, an empty formula, and 500 nested brackets, which must end as
    // an error and not exhaust the stack.
    const std::vector<std::string> bad = {"1 +", "(1", "Y", "1 / 0", "2 3", "", std::string(500, '(')};
    for (const std::string& formula : bad) {
        double v;
        std::string error;
        EXPECT_FALSE(EvaluateFormula(formula, variable, v, error)) << formula;
    }
}
