/*
 * Checks the figures and the stored settings behind the welcome screen: ratios, font sizes,
 * version numbers, percentages and size texts first, then JSON files and resource lookup. The
 * first tests work on static functions and set the static state they depend on. The WelcomeStore
 * tests work on files in the fixture's storage and app folders, where order matters: a file is
 * written before the singleton reading it is first requested, and a changed file counts only after
 * that singleton is reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/ScreenRatios.h"
#include "lumo/welcome/FontSize_Welcome.h"
#include "lumo/welcome/UpdaterFixture.h"
#include "lumo/welcome/VersionPage.h"
#include "lumo/welcome/WelcomeProgressBar.h"
#include "runtime/Errors.h"
#include "toplevel/AppConfig.h"

using lumo::welcome::Constants_Welcome;
using lumo::welcome::FontSize_Welcome;
using lumo::welcome::LocalParams_Welcome;
using lumo::welcome::VersionPage;
using lumo::welcome::VQAppConfig;
using lumo::welcome::WelcomeProgressBar;
using testing_support::TempDir;

TEST(WelcomeMetrics, RatiosScaleAndFontSizesFollowTheStage)
{
    struct Case {
        int w, h;
        double width, height, max, min;
        int small, normal, h2, h1;
    };
    // The ratios are the stage size over 640 by 960, and uiScale is the smaller one: 1536 by 2048
    // gives 2.4 and 2.133, so text follows the height there, while 750 by 1334 follows the width.
    // Sizes are not multiples of the rounded size at scale 1: the smallest is 22 there but 48 at
    // 2.133, where 22 would give only 46.9.
    std::vector<Case> cases = {
        { 640, 960, 1, 1, 1, 1, 22, 27, 36, 45 },
        { 640, 1136, 1, 1136.0 / 960, 1136.0 / 960, 1, 22, 27, 36, 45 },
        { 750, 1334, 750.0 / 640, 1334.0 / 960, 1334.0 / 960, 750.0 / 640, 26, 31, 42, 53 },
        { 1536, 2048, 2.4, 2048.0 / 960, 2.4, 2048.0 / 960, 48, 57, 77, 96 },
        { 320, 480, 0.5, 0.5, 0.5, 0.5, 11, 13, 18, 22 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.w);
        Constants_Welcome::reset();
        // Font sizes are cached in static state, so without this reset the later cases would still
        // see the sizes of the first.
        FontSize_Welcome::reset();
        Constants_Welcome::StageWidth = c.w;
        Constants_Welcome::StageHeight = c.h;
        Constants_Welcome::refreshRatioScreen();
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenWidth, c.width);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenHeight, c.height);
        EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenMax, c.max);
        EXPECT_DOUBLE_EQ(Constants_Welcome::uiScale(), c.min);
        // One refresh has to serve both classes: the engine's ratios must match without a call of
        // their own.
        EXPECT_DOUBLE_EQ(engine::display::ScreenRatios::RationScreenWidth, c.width);
        EXPECT_DOUBLE_EQ(engine::display::ScreenRatios::RationScreenHeight, c.height);
        EXPECT_EQ(FontSize_Welcome::LITTLE_SMALL(), c.small);
        EXPECT_EQ(FontSize_Welcome::NORMAL(), c.normal);
        EXPECT_EQ(FontSize_Welcome::H2(), c.h2);
        EXPECT_EQ(FontSize_Welcome::H1(), c.h1);
    }
    // Font sizes keep the scale of their first read.
    Constants_Welcome::StageWidth = 1280;
    Constants_Welcome::StageHeight = 1920;
    Constants_Welcome::refreshRatioScreen();
    // The last loop case read 13 at scale 0.5. The stage is now twice the base size, so a
    // recomputed size would be far larger.
    EXPECT_EQ(FontSize_Welcome::NORMAL(), 13);
}

TEST(WelcomeMetrics, VersionNumbersPadEachPartToThreeDigits)
{
    auto app = runtime::desktop::NativeApplication::nativeApplication();
    // Parts after the first are padded and joined as text, not summed by place value: 1.1000.0
    // becomes 1, 1000, 000, hence 11000000 and not 2000000. Absent parts are not filled in, so 3.1
    // gives 3001, which is below the number of 1.2.3.
    std::vector<std::pair<const char*, double>> cases = { { "1.2.3", 1002003 }, { "1.0.10", 1000010 }, { "3.1", 3001 }, { "1.1000.0", 11000000 } };
    for (auto& [text, number] : cases) {
        app->setVersionNumber(text);
        EXPECT_EQ(AppConfig::getVersion().toString(), text);
        EXPECT_EQ(AppConfig::getVersion(2).toNumber(), number) << text;
    }
}

TEST(WelcomeMetrics, ShownPercentSizeTextAndBarCurve)
{
    // The first 20 percent fill the display four times as fast, and the other 80 share the last 20
    // points: 60 gives 80 + 40 / 4 = 90. The result is a whole number, so 21 still shows 80.
    std::vector<std::pair<int, int>> shown = { { 0, 0 }, { 5, 20 }, { 20, 80 }, { 21, 80 }, { 60, 90 }, { 100, 100 } };
    for (auto& [value, percent] : shown)
        EXPECT_EQ(VersionPage::getshowValue(value), percent) << value;
    // The bar follows the same curve but keeps the fraction, so it already moves at 21.
    std::vector<std::pair<int, double>> bar = { { 0, 0 }, { 10, 40 }, { 20, 80 }, { 21, 80.25 }, { 60, 90 }, { 100, 100 } };
    for (auto& [value, fraction] : bar)
        EXPECT_DOUBLE_EQ(WelcomeProgressBar::shownFraction(value), fraction) << value;
    // Kilobytes are cut, not rounded: 1048000 / 1024 is 1023.4. Exactly 1048576 bytes still counts
    // as kilobytes; megabytes, with two decimals, appear above that.
    EXPECT_EQ(VersionPage::sizeText(1048000), "1023KB");
    EXPECT_EQ(VersionPage::sizeText(1048576), "1024KB");
    EXPECT_EQ(VersionPage::sizeText(2000000), "1.91M");
    EXPECT_EQ(VersionPage::sizeText(0), "0KB");
}

class WelcomeStore : public welcome_test::UpdaterTest {};

TEST_F(WelcomeStore, AFirstStartWritesTheUnpackMarkOnly)
{
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(read("localParams.json"), R"({"finishMoveQEZip":0})");
    // An absent integer reads as -1, which keeps it distinct from a stored 0.
    EXPECT_EQ(params.readInt("appVersion"), -1);
    EXPECT_EQ(params.readString("appVersion"), "");
}

TEST_F(WelcomeStore, OtherKeysPassThroughAndBrokenFilesAreKeptAside)
{
    TempDir::write(storage + "/localParams.json", R"({"account":"me","bgmVolumn":0.5,"n":"12","t":"abc"})");
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readInt("n"), 12);
    // Text that is no number gives 0, not the -1 of an absent key.
    EXPECT_EQ(params.readInt("t"), 0);
    params.writeInt("finishMoveQEZip", 1);
    // writeInt saves at once and appends the new key, leaving keys this class does not use, and
    // their order, untouched.
    EXPECT_EQ(read("localParams.json"), R"({"account":"me","bgmVolumn":0.5,"n":"12","t":"abc","finishMoveQEZip":1})");

    // The second text is valid JSON but not an object, and must be treated as broken too.
    for (const char* broken : { "not json", "42" }) {
        LocalParams_Welcome::resetInstance();
        TempDir::write(storage + "/localParams.json", broken);
        LocalParams_Welcome::getInstance();
        EXPECT_EQ(read("localParams.json"), R"({"finishMoveQEZip":0})");
    }
    // Each broken file gets a free name, so the second does not overwrite the first.
    EXPECT_EQ(read("localParams.json.broken"), "not json");
    EXPECT_EQ(read("localParams.json.broken.1"), "42");
    // The shared instance exists by now, and constructing another beside it must throw.
    EXPECT_THROW(LocalParams_Welcome(), runtime::Error);
}

TEST_F(WelcomeStore, TheApplicationConfigurationReadsOnceAndToleratesBadText)
{
    TempDir::write(app + "/appConfig.json", R"({"cid":12,"iosupdateurl":"u"})");
    EXPECT_EQ(VQAppConfig::getInstance().cid(), "12");
    EXPECT_EQ(VQAppConfig::getInstance().countlykey(), "");
    // The living instance keeps what it read, so this change stays unseen until resetInstance.
    TempDir::write(app + "/appConfig.json", R"({"cid":"changed"})");
    EXPECT_EQ(VQAppConfig::getInstance().cid(), "12");

    VQAppConfig::resetInstance();
    TempDir::write(app + "/appConfig.json", "{cid:");
    EXPECT_EQ(VQAppConfig::getInstance().cid(), "");
    EXPECT_THROW(VQAppConfig(), runtime::Error);
}

TEST_F(WelcomeStore, SafeFilesAreLookedUpInStorageOnly)
{
    TempDir::write(app + "/vqResources/a/b.png", "app");
    EXPECT_EQ(Constants_Welcome::getSafeFile("a/b.png"), nullptr);
    TempDir::write(storage + "/vqResources/a/b.png", "stored");
    // ASSERT leaves the test on a null result, which the next line would otherwise dereference.
    ASSERT_NE(Constants_Welcome::getSafeFile("a/b.png"), nullptr);
    EXPECT_EQ(Constants_Welcome::getSafeFile("a/b.png")->nativePath(), storage + "/vqResources/a/b.png");
}
