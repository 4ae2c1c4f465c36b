// Strict mode: a resource asked for and missing fails the test that turned it on.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "runtime/geom/Rectangle.h"
#include "support/StrictMode.h"

using engine::textures::TextureAtlas;
using engine::utils::StrictMode;

namespace {

// The atlas has no texture behind it and knows one name, so a lookup of "absent" is sure to miss.
runtime::Ref<TextureAtlas> atlasWithOneRegion()
{
    auto atlas = runtime::make<TextureAtlas>(nullptr);
    atlas->addRegion("present", runtime::geom::Rectangle(0, 0, 4, 4));
    return atlas;
}

}

TEST(StrictMode, OffUnlessATestTurnsItOn)
{
    // With strict mode off, the miss and the direct report below must stay silent, as either
    // failure would fail this test.
    EXPECT_FALSE(StrictMode::enabled());
    auto atlas = atlasWithOneRegion();
    EXPECT_EQ(atlas->getTexture("absent"), nullptr);
    StrictMode::reportMissing("font", "NoSuchFont");
}

TEST(StrictMode, AMissingRegionFailsTheTestNamingIt)
{
    auto atlas = atlasWithOneRegion();
    // The macro wants exactly one failure holding this text, so a non-null result inside the block
    // would add a second and be noticed. The scope ends with the block.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::StrictModeScope strict;
            EXPECT_EQ(atlas->getTexture("absent"), nullptr);
        },
        "missing atlas region \"absent\"");
    EXPECT_FALSE(StrictMode::enabled());
}

TEST(StrictMode, LoadersReportFontsTablesRecordsAndSoundsByName)
{
    // Just the name is matched, so the wording around each kind may change freely.
    for (const char* kind : { "font", "table", "record", "sound file" }) {
        EXPECT_NONFATAL_FAILURE(
            {
                testing_support::StrictModeScope strict;
                StrictMode::reportMissing(kind, "Thing_1");
            },
            "Thing_1");
    }
}

TEST(StrictMode, ResourcesThatExistPassQuietly)
{
    // Nothing intercepts failures here, so a report while building the atlas or listing its names
    // fails the test.
    testing_support::StrictModeScope strict;
    auto atlas = atlasWithOneRegion();
    EXPECT_EQ(atlas->getNames().size(), 1u);
    EXPECT_TRUE(StrictMode::enabled());
}
