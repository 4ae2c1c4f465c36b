/*
 * Collects traced lines through a Debug sink and checks that a short line passes unchanged, while
 * an overlong one is cut between UTF-8 characters and ends with its full byte count.
 */
#include <gtest/gtest.h>

#include "lumo/common/Debug.h"

using lumo::common::Debug;

TEST(Debug, LongLinesAreCutOnACharacterBoundaryWithTheirSize)
{
    std::vector<std::string> lines;
    Debug::setSink([&](std::string_view line, int) { lines.emplace_back(line); });
    Debug::qeTrace("short");
    std::string longLine;
    // Each round adds two characters of three bytes each, so the text passes three times the
    // limit.
    while (longLine.size() < 3 * Debug::MAX_LINE_BYTES)
        longLine += "数据";
    Debug::qeTrace(longLine);
    // Removed before the first ASSERT, which may leave the function while the sink still refers to
    // the local vector.
    Debug::setSink(nullptr);

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "short");
    std::string suffix = "… (" + std::to_string(longLine.size()) + " bytes)";
    ASSERT_TRUE(lines[1].ends_with(suffix));
    std::string kept = lines[1].substr(0, lines[1].size() - suffix.size());
    EXPECT_LE(kept.size(), Debug::MAX_LINE_BYTES);
    EXPECT_EQ(kept.size() % 3, 0u); // whole three-byte characters
    EXPECT_TRUE(longLine.starts_with(kept));
}
