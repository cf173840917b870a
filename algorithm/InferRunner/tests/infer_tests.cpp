// The colour correction engine with a model made by python3-onnx and
// enciphered by the openssl command line, expected values from numpy.
#include "InferRunner.h"
#include "key_material.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Builds small models in a temporary folder, enciphers them, loads them through tintnet::load and
// checks the twelve numbers that run returns, the text that is logged and the refusals. The
// fixture makes the plain models once for the whole suite; a test enciphers the one it needs under
// its own file name and asks a helper script for the wanted values. The key setting is tested by
// starting this same program again with a changed environment, which reaches the one test outside
// the fixture that reads it. The working folder and the environment belong to the whole process,
// so a test that changes the folder has to put it back.
extern char** environ;

namespace {

// The library's built-in block (key, then initialisation vector).
const char* kBuiltInKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const char* kBuiltInIv = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";
// A second block that differs from the built-in one. Its 64 and 32 hex digits joined give the
// 96-digit text that a key file holds.
const char* kOtherKey = "5f4dcc3b5aa765d61d8327deb882cf99e10adc3949ba59abbe56e057f20f883e";
const char* kOtherIv = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Returns what the command writes to standard output; error text is included only if the command
// itself redirects it. The status is the exit code, or -1 if the command could not be started or
// did not exit normally.
std::string shell(const std::string& cmd, int* status = nullptr)
{
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t got;
    // Reading to the end before pclose lets the command finish writing instead of meeting a closed
    // pipe. A null p skips the loop.
    while (p && (got = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, got);
    const int st = p ? ::pclose(p) : -1;
    if (status)
        *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

class InferRunnerTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the slow model script is not started again
    // for every test.
    static void SetUpTestSuite()
    {
        // This has to be a writable array, because mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/infer-test-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        ready_ = makePlain("plain", "") && makePlain("plain-zero-row", "zero-row");
    }
    // A model that could not be made fails every test (not a silent skip).
    void SetUp() override { ASSERT_TRUE(ready_) << "the test model could not be made"; }
    static void TearDownTestSuite() { shell("rm -rf '" + dir_ + "'"); }

    static std::string file(const std::string& name) { return dir_ + "/" + name; }

    static bool makePlain(const std::string& name, const std::string& mode)
    {
        int status = 0;
        // The mode stands unquoted on purpose of the call: an empty one adds no argument at all,
        // where a quoted one would pass an empty argument. A mode must therefore hold no spaces or
        // shell characters.
        const std::string out = shell("/usr/bin/python3 '" VISTRAND_SOURCE_DIR "/algorithm/InferRunner/tests/tint_model.py' plain '" +
                                          file(name) + "' " + mode + " 2>&1",
                                      &status);
        if (status != 0)
            std::fprintf(stderr, "%s\n", out.c_str());
        return status == 0;
    }

    // Enciphers a plain file with the openssl command line.
    static std::string encipher(const std::string& plain, const std::string& name, const char* key,
                                const char* iv, const std::string& extra = "")
    {
        int status = 0;
        // The key and vector are passed as raw hex, so no password derivation takes part. Unless
        // extra holds -nopad, openssl pads the text to whole 16-byte blocks.
        const std::string out = shell("openssl enc -aes-256-cbc " + extra + " -K " + key + " -iv " + iv +
                                          " -in '" + file(plain) + "' -out '" + file(name) + "' 2>&1",
                                      &status);
        // EXPECT is needed here because ASSERT returns without a value and cannot be used in a
        // function that returns one. The path is returned even after a failure.
        EXPECT_EQ(status, 0) << out;
        return file(name);
    }

    // Writes the image to a file for the script and reads back the numbers it prints. A failed
    // script gives a short or empty vector, so callers must check the size before indexing.
    static std::vector<double> expected(const std::string& plain, const std::vector<unsigned char>& image)
    {
        const std::string data = file("image-" + plain);
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before the script opens it.
        std::ofstream(data, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
        std::istringstream in(shell("/usr/bin/python3 '" VISTRAND_SOURCE_DIR "/algorithm/InferRunner/tests/tint_model.py' expect '" +
                                    file(plain) + "' '" + data + "'"));
        std::vector<double> v;
        double x;
        while (in >> x)
            v.push_back(x);
        return v;
    }

    // Gives 48 bytes, the size the test models accept. The mt19937 sequence is fixed by the C++
    // standard, so a seed gives the same image on every platform.
    static std::vector<unsigned char> image(unsigned seed)
    {
        std::mt19937 rng(seed);
        std::vector<unsigned char> v(48);
        for (auto& b : v)
            b = static_cast<unsigned char>(rng() & 0xFF);
        return v;
    }

    static std::string dir_;
    static bool ready_;
};

std::string InferRunnerTest::dir_;
bool InferRunnerTest::ready_ = false;

TEST_F(InferRunnerTest, RunGivesTheTemperatureAndTheRowNormalisedMatrix)
{
    const std::string model = encipher("plain", "model.halvane", kBuiltInKey, kBuiltInIv);
    fixture::CaptureOutput();
    auto engine = tintnet::load(model.c_str(), -1);
    const std::string log = fixture::GetCapturedOutput();
    ASSERT_TRUE(engine) << log;
    EXPECT_NE(log.find("provider: CPUExecutionProvider"), std::string::npos) << log;
    EXPECT_NE(log.find("[HALVANE]: CPU warm-up cost: "), std::string::npos) << log;

    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const auto data = image(seed);
        const auto want = expected("plain", data);
        // Guards the indexing below: one temperature, two further values and nine matrix entries.
        ASSERT_EQ(want.size(), 12u);
        std::array<float, 12> got{};
        ASSERT_TRUE(engine->run(data.data(), static_cast<int>(data.size()), got.data()));
        // The tolerance is wider here because floats between 4096 and 8192 are about 0.0005 apart,
        // so 1e-3 is only about two steps.
        EXPECT_NEAR(got[0], want[0], 1e-3);  // kelvin
        EXPECT_NEAR(got[1], want[1], 1e-5);
        EXPECT_NEAR(got[2], want[2], 1e-5);
        for (int k = 3; k < 12; ++k)
            EXPECT_NEAR(got[k], want[k], 1e-5) << k;
        // The matrix is stored row by row from index 3; r = 1, for example, sums entries 6, 7 and
        // 8.
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(got[3 + 3 * r] + got[4 + 3 * r] + got[5 + 3 * r], 1.0, 1e-6);
    }

    // An all-zero image gives a first output of 0.05: a = 0 and T is the
    // constant of the temperature polynomial.
    const std::vector<unsigned char> zeros(48, 0);
    std::array<float, 12> got{};
    ASSERT_TRUE(engine->run(zeros.data(), 48, got.data()));
    EXPECT_EQ(got[1], 0.0f);
    EXPECT_EQ(got[0], 5000.0f);
}

TEST_F(InferRunnerTest, ZeroSumRowIsLeftWithAWarningAndWrongSizeIsRefused)
{
    const std::string model = encipher("plain-zero-row", "zero-row.halvane", kBuiltInKey, kBuiltInIv);
    auto engine = tintnet::load(model.c_str(), 0);
    ASSERT_TRUE(engine);
    const auto data = image(9);
    std::array<float, 12> got{};
    fixture::CaptureOutput();
    ASSERT_TRUE(engine->run(data.data(), 48, got.data()));
    fixture::GetCapturedOutput();
    EXPECT_NE(fixture::CapturedErrors().find("[HALVANE]: Warning ccm has a sum of zero."), std::string::npos);
    // The middle row 1, -1, 0 sums to zero, so it cannot be divided by its sum and must come back
    // as it was, while the rows around it are still normalised.
    EXPECT_FLOAT_EQ(got[6], 1.0f);
    EXPECT_FLOAT_EQ(got[7], -1.0f);
    EXPECT_FLOAT_EQ(got[8], 0.0f);
    EXPECT_NEAR(got[3] + got[4] + got[5], 1.0, 1e-6);
    EXPECT_NEAR(got[9] + got[10] + got[11], 1.0, 1e-6);

    std::array<float, 12> untouched;
    // A marker value that shows whether a refused run wrote anything to the caller's buffer.
    untouched.fill(-7.0f);
    // One byte too few, one too many, and none.
    for (int size : {47, 49, 0}) {
        SCOPED_TRACE(size);
        auto result = untouched;
        fixture::CaptureOutput();
        EXPECT_FALSE(engine->run(data.data(), size, result.data()));
        EXPECT_EQ(fixture::GetCapturedOutput(), "[HALVANE]: data size erroe ! \n");
        EXPECT_EQ(result, untouched);
    }
}

TEST_F(InferRunnerTest, InputShapesBeyondAnImageAreRefusedBeforeAnythingIsSizedFromThem)
{
    // Dimensions from a crafted model file: a product that wraps around in
    // 64 bits to 131073 elements while the network would read 65537 x 65537
    // of them; a dimension beyond the network library's int; and simply
    // too many elements.
    const char* shapes[] = {"281470681808897,65537", "4294967297,1", "1,3,32768,32768"};
    // The first product is 2^64 + 131073, which wraps to 131073, and its first factor cut to 32
    // bits is 65537. The second shape starts with 2^32 + 1, which cut to 32 bits is 1. The third
    // has 3 x 2^30 = 3221225472 elements without any wrap.
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        const std::string plain = std::string("plain-shape-") + shape;
        ASSERT_TRUE(makePlain(plain, std::string("shape=") + shape));
        const std::string model = encipher(plain, plain + ".halvane", kBuiltInKey, kBuiltInIv);
        fixture::CaptureOutput();
        auto engine = tintnet::load(model.c_str(), -1);
        const std::string log = fixture::GetCapturedOutput();
        EXPECT_FALSE(engine);
        EXPECT_NE(log.find("model input image has more elements than an image can hold"), std::string::npos) << log;
        EXPECT_NE(log.find("[HALVANE]:Create session failed."), std::string::npos) << log;
    }
}

TEST_F(InferRunnerTest, SetUpFailuresSayWhyAndGiveNoEngine)
{
    // A plain text whose last byte is no valid padding, enciphered without padding.
    {
        // The inner scope closes the stream, so the file is complete before openssl reads it.
        std::ofstream f(file("bad-padding"), std::ios::binary);
        // 32 bytes are two whole AES blocks, which -nopad requires. The last byte is 0, while
        // valid padding ends in a count from 1 to 16.
        const std::string block(32, '\0');
        f << block;
    }
    const std::string badPadding = encipher("bad-padding", "bad-padding.halvane", kBuiltInKey, kBuiltInIv, "-nopad");
    // A plain text shorter than the parameter block.
    {
        std::ofstream f(file("short"), std::ios::binary);
        f << std::string(100, 'x');
    }
    // Padded normally from 100 to 112 bytes, so decryption succeeds and the length check is what
    // refuses it.
    const std::string shortPlain = encipher("short", "short.halvane", kBuiltInKey, kBuiltInIv);
    // Only the closing line is expected for this file, since text deciphered with a wrong key can
    // end in valid padding by chance.
    const std::string otherKey = encipher("plain", "other-key.halvane", kOtherKey, kOtherIv);
    const std::string accented = file("mod\xC3\xA9le.halvane");
    // The copy makes the accented path exist, so the refusal comes from its characters and not
    // from a missing file.
    shell("cp '" + file("other-key.halvane") + "' '" + accented + "'");

    // Each of the lines must occur somewhere in the log; other output may stand around them.
    struct Case {
        std::string path;
        std::vector<std::string> lines;
    };
    // The last entry is a folder: it exists, so it gets past the existence check and fails at
    // opening.
    const std::vector<Case> cases = {
        {badPadding, {"[HALVANE]:Failed to finalize decryption\n", "[HALVANE]:Create session failed.\n"}},
        {otherKey, {"[HALVANE]:Create session failed.\n"}},
        {shortPlain, {"fewer than its 260-byte parameter block\n", "[HALVANE]:Create session failed.\n"}},
        {file("missing.halvane"), {"[HALVANE]: " + file("missing.halvane") + " does not exist !\n"}},
        {accented,
         {"[HALVANE]:Your model path is error. Change your model path without chinese characters.\n"}},
        {dir_, {"[HALVANE]: " + dir_ + " opening failed\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fixture::CaptureOutput();
        auto engine = tintnet::load(c.path.c_str(), -1);
        const std::string log = fixture::GetCapturedOutput();
        EXPECT_FALSE(engine);
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << log;
    }
}

TEST_F(InferRunnerTest, NullAndEmptyPathsUseTheDefaultModelBesideTheWorkingFolder)
{
    // The folder is kept because chdir acts on the whole process and later tests would otherwise
    // start in the temporary one.
    char here[4096];
    ASSERT_TRUE(::getcwd(here, sizeof here));
    const std::string work = file("work");
    ::mkdir(work.c_str(), 0700);
    ASSERT_EQ(::chdir(work.c_str()), 0);
    // No model is in place yet, so the message reveals which default path was tried for both
    // forms.
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        fixture::CaptureOutput();
        EXPECT_FALSE(tintnet::load(path, -1));
        EXPECT_NE(fixture::GetCapturedOutput().find(
                      "[HALVANE]: ./halvane_engine/tintnet.halvane does not exist !"),
                  std::string::npos);
    }
    ::mkdir((work + "/halvane_engine").c_str(), 0700);
    // encipher still works after the chdir because the paths it builds from dir_ are absolute.
    shell("cp '" + encipher("plain", "default.halvane", kBuiltInKey, kBuiltInIv) + "' '" + work +
          "/halvane_engine/tintnet.halvane'");
    EXPECT_TRUE(tintnet::load(nullptr, -1));
    EXPECT_TRUE(tintnet::load("", 3));
    ASSERT_EQ(::chdir(here), 0);
}

TEST_F(InferRunnerTest, EveryDeviceRunsOnTheCpuWithoutCuda)
{
    const std::string model = encipher("plain", "device.halvane", kBuiltInKey, kBuiltInIv);
    for (int device : {-1, 0}) {
        SCOPED_TRACE(device);
        fixture::CaptureOutput();
        EXPECT_TRUE(tintnet::load(model.c_str(), device));
        EXPECT_NE(fixture::GetCapturedOutput().find("[HALVANE]: Inference device: CPU."),
                  std::string::npos);
    }
}

TEST_F(InferRunnerTest, KeySettingDecidesWhichModelsLoad)
{
    const std::string ours = encipher("plain", "built-in.halvane", kBuiltInKey, kBuiltInIv);
    const std::string theirs = encipher("plain", "theirs.halvane", kOtherKey, kOtherIv);
    const std::string keyFile = file("other.key");
    // The temporary stream closes here, so the child process finds the whole key text.
    std::ofstream(keyFile) << kOtherKey << kOtherIv << "\n";
    const std::string badKeyFile = file("bad.key");
    std::ofstream(badKeyFile) << "0011zz\n";

    // The key is read once per process: each setting is tried in a freshly
    // started one (this program again, running only the case below), never in
    // a fork, which would inherit a key that an earlier case has read.
    auto loadsWith = [](const std::string& setting, const std::string& model) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            // rfind with position 0 tests for a prefix only. Both variables are dropped so that a
            // value set outside the test cannot reach the child.
            if (entry.rfind("TINTNET_KEY_FILE=", 0) != 0 && entry.rfind("INFER_CHILD_MODEL=", 0) != 0)
                env.push_back(entry);
        }
        if (!setting.empty())
            env.push_back("TINTNET_KEY_FILE=" + setting);
        env.push_back("INFER_CHILD_MODEL=" + model);
        // These pointers refer into the strings of env, so env must be complete first: a later
        // push_back could move the strings.
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        // execve finds the end of the list by this null pointer.
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=InferKeyInFreshProcess.LoadsTheModelNamedByTheParent";
        std::string self = "/proc/self/exe";
        char* argv[] = {self.data(), filter.data(), nullptr};
        std::fflush(stdout);
        std::fflush(stderr);
        // The argument and environment lists are built before the fork, leaving the child only
        // execve to call, or _exit with 127 if that fails.
        const pid_t child = ::fork();
        if (child == 0) {
            ::execve("/proc/self/exe", argv, envp.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A gtest program exits with 0 only if its tests passed, so this is true when the child
        // loaded the model.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_TRUE(loadsWith("", ours));
    EXPECT_FALSE(loadsWith("", theirs));
    EXPECT_TRUE(loadsWith(keyFile, theirs));
    // A key file replaces the built-in block and does not add to it, so a model under the built-in
    // key is now refused.
    EXPECT_FALSE(loadsWith(keyFile, ours));
    // A malformed or absent key file must fail the load and not fall back to the built-in block,
    // which would open this model.
    EXPECT_FALSE(loadsWith(badKeyFile, ours));
    EXPECT_FALSE(loadsWith(file("no-such.key"), ours));
}

// The fresh process of KeySettingDecidesWhichModelsLoad: loads the model it
// is given with the key setting it was started with.
TEST(InferKeyInFreshProcess, LoadsTheModelNamedByTheParent)
{
    const char* model = std::getenv("INFER_CHILD_MODEL");
    // In an ordinary run of the whole program the variable is not set, and the test is skipped.
    if (!model)
        GTEST_SKIP() << "started by KeySettingDecidesWhichModelsLoad only";
    EXPECT_TRUE(tintnet::load(model, -1));
}

TEST(InferKeyText, AcceptsNinetySixHexDigitsOnly)
{
    const std::string good = std::string(kOtherKey) + kOtherIv;
    // The blanks in front and the line end behind must be ignored. Digits 0 to 63 fill the key and
    // 64 to 95 the vector, so the last key byte is 3e and the first vector byte 0f.
    const auto block = tintnet::parseKeyText("  " + good + "\n");
    EXPECT_TRUE(block.error.empty());
    EXPECT_EQ(block.key[0], 0x5f);
    EXPECT_EQ(block.key[31], 0x3e);
    EXPECT_EQ(block.iv[0], 0x0f);
    EXPECT_EQ(block.iv[15], 0xf0);
    // The bad texts have 95 digits, 97 digits, 96 characters with a g at the end, and none.
    for (const std::string& bad : {good.substr(1), good + "0", good.substr(0, 95) + "g", std::string()})
        EXPECT_FALSE(tintnet::parseKeyText(bad).error.empty()) << bad;
}

TEST_F(InferRunnerTest, EnginesSetUpOnSeveralThreadsAtOnceShareOneKey)
{
    const std::string model = encipher("plain", "threads.halvane", kBuiltInKey, kBuiltInIv);
    const auto data = image(4);
    std::vector<std::array<float, 12>> results(4);
    // Elements are int because vector<bool> packs several into one byte, and threads writing
    // neighbours would then race.
    std::vector<int> ok(4, 0);
    std::vector<std::thread> threads;
    // t is captured by value, since the loop changes it while threads run. Each thread writes only
    // its own element, and the vectors are already at full size.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            auto engine = tintnet::load(model.c_str(), -1);
            ok[t] = engine && engine->run(data.data(), 48, results[t].data());
        });
    for (auto& t : threads)
        t.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(ok[t]);
        // Compared exactly: engines set up side by side from one model must give the same floats
        // for the same image.
        EXPECT_EQ(results[t], results[0]);
    }
}

}  // namespace
