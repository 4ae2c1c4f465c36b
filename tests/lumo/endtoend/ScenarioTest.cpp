/*
 * Feeds literal JSON texts to Scenario::parse, then checks what an accepted scenario holds and
 * which message a refused one leaves in the caller's string. The accepted text is read back step
 * by step, defaults included, while the refusals run from a table of texts and expected messages.
 * Scenario::load is tried just with a path that cannot be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "toplevel/Scenario.h"

// A scenario that is not one is refused with the place and the reason; a picture's name never
// leaves the pictures' folder.
TEST(ScenarioParse, StepsAndWhatIsRefused)
{
    std::string error;
    auto good = Scenario::parse(R"({"channel":0,"starts":[[{"tap":[1,2]},{"type":"a&b"},{"waitPage":"01","timeout":5},
        {"waitFor":"servers"},{"wait":30},{"shot":"home"},{"drag":[5,6,7,8],"frames":3},{"drag":[1,1,2,2]}],[{"waitPage":"00"}]]})", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->channel, 0);
    ASSERT_EQ(good->starts.size(), 2u);
    ASSERT_EQ(good->starts[0].size(), 8u);
    EXPECT_EQ(good->starts[0][0].kind, Scenario::Step::Kind::Tap);
    EXPECT_EQ(good->starts[0][0].y, 2);
    EXPECT_EQ(good->starts[0][1].text, "a&b");
    EXPECT_EQ(good->starts[0][2].ms, 5);
    // This step gives no timeout, so it gets the player's default, while the one before keeps its
    // own 5.
    EXPECT_EQ(good->starts[0][3].ms, ScenarioPlayer::DEFAULT_TIMEOUT_MS);
    auto& drag = good->starts[0][6];
    EXPECT_EQ(drag.kind, Scenario::Step::Kind::Drag);
    EXPECT_EQ(std::vector<double>({ drag.x, drag.y, drag.toX, drag.toY }), std::vector<double>({ 5, 6, 7, 8 }));
    EXPECT_EQ(drag.frames, 3);
    // The last drag names no frames and gets 12.
    EXPECT_EQ(good->starts[0][7].frames, 12);
    // Neither a missing channel nor a start without steps is an error.
    EXPECT_FALSE(Scenario::parse(R"({"starts":[[]]})", error)->channel);

    // Places in the messages count from one: the bad second step of the first start is "start 1,
    // step 2".
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        { "{", "not JSON" },
        { R"({"starts":[]})", "no list of starts" },
        { R"({"channel":"x","starts":[[]]})", "the channel is no channel id" },
        { R"({"starts":[{}]})", "start 1 is no list of steps" },
        { R"({"starts":[[{"tap":[1]}]]})", "start 1, step 1: a tap is [x, y] in design units" },
        { R"({"starts":[[{"wait":1},{"type":3}]]})", "start 1, step 2: typed text is a string" },
        { R"({"starts":[[{"wait":-1}]]})", "start 1, step 1: a wait is a number of milliseconds" },
        { R"({"starts":[[{"shot":"../x"}]]})", "start 1, step 1: a shot's name is no file name" },
        { R"({"starts":[[{"drag":[1,2,3]}]]})", "start 1, step 1: a drag is [fromX, fromY, toX, toY] in design units" },
        { R"({"starts":[[{"drag":[1,2,3,4],"frames":0}]]})", "start 1, step 1: a drag's frames are a whole number from 1 to 600" },
        { R"({"starts":[[{"drag":[1,2,3,4],"frames":2.5}]]})", "start 1, step 1: a drag's frames are a whole number from 1 to 600" },
        { R"({"starts":[[{"jump":1}]]})", "start 1, step 1: unknown step" },
        { R"({"starts":[[{"waitPage":""}]]})", "start 1, step 1: unknown step" },
    };
    for (const Case& c : cases) {
        // Cleared so that the message of the case before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(Scenario::parse(c.text, error)) << c.text;
        // rfind from position 0 matches at the beginning alone, so a message may go on after the
        // expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << ": " << error;
    }
    EXPECT_FALSE(Scenario::load("/nonexistent/scenario.json", error));
    EXPECT_EQ(error, "cannot read /nonexistent/scenario.json");
}
