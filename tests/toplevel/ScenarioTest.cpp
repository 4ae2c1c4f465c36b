#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"
#include "toolkit/controls/Scroller.h"
#include "toplevel/Scenario.h"
#include "toplevel/ScenarioReport.h"
#include "runtime/MainLoop.h"

using Kind = Scenario::Step::Kind;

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
    EXPECT_EQ(good->starts[0][3].ms, ScenarioPlayer::DEFAULT_TIMEOUT_MS);
    auto& drag = good->starts[0][6];
    EXPECT_EQ(drag.kind, Scenario::Step::Kind::Drag);
    EXPECT_EQ(std::vector<double>({ drag.x, drag.y, drag.toX, drag.toY }), std::vector<double>({ 5, 6, 7, 8 }));
    EXPECT_EQ(drag.frames, 3);
    EXPECT_EQ(good->starts[0][7].frames, 12);
    EXPECT_FALSE(Scenario::parse(R"({"starts":[[]]})", error)->channel);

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
        { R"({"starts":[[{"send":[2]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"send":[2,"1",{}]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"send":[2,1.5]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"send":[-2,1]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"send":[2,1,[1]]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"send":[2,1,{},4]}]]})", "start 1, step 1: a request is [module, action, {data}]" },
        { R"({"starts":[[{"open":[]}]]})", "start 1, step 1: an opened page is [code, {data}]" },
        { R"({"starts":[[{"open":[""]}]]})", "start 1, step 1: an opened page is [code, {data}]" },
        { R"({"starts":[[{"open":"01"}]]})", "start 1, step 1: an opened page is [code, {data}]" },
        { R"({"starts":[[{"open":["01",5]}]]})", "start 1, step 1: an opened page is [code, {data}]" },
        { R"({"starts":[[{"waitFor":"busy"}]]})", "start 1, step 1: unknown state busy" },
        { R"({"starts":[[{"waitFor":"round:0"}]]})", "start 1, step 1: unknown state round:0" },
        { R"({"starts":[[{"waitFor":"round:x"}]]})", "start 1, step 1: unknown state round:x" },
        { R"({"starts":[[{"waitFor":"round:99999999999"}]]})", "start 1, step 1: unknown state round:99999999999" },
        { R"({"starts":[[{"waitFor":"skill:"}]]})", "start 1, step 1: unknown state skill:" },
        { R"({"starts":[[{"waitFor":"page:"}]]})", "start 1, step 1: unknown state page:" },
        { R"({"starts":[[{"include":"a.json"}]]})", "start 1, step 1: an include needs the scenario's folder" },
        { R"({"starts":[[{"include":"../a.json"}]]})", "start 1, step 1: an include names a scenario file of the same folder" },
        { R"({"starts":[[{"include":3}]]})", "start 1, step 1: an include names a scenario file of the same folder" },
        { R"({"starts":[[{"fault":""}]]})", "start 1, step 1: a fault is the fixture server's rule, a text" },
        { R"({"starts":[[{"fault":["3/3:drop"]}]]})", "start 1, step 1: a fault is the fixture server's rule, a text" },
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(Scenario::parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << ": " << error;
    }
    EXPECT_FALSE(Scenario::load("/nonexistent/scenario.json", error));
    EXPECT_EQ(error, "cannot read /nonexistent/scenario.json");
}

// Requests and opened pages carry their data; every state a wait can ask for is accepted.
TEST(ScenarioParse, RequestsPagesAndStates)
{
    std::string error;
    auto parsed = Scenario::parse(R"({"starts":[[{"send":[7,1]},{"send":[30,2,{"mission":3}]},{"open":["0108"]},
        {"open":["0701",{"id":4}]}]]})", error);
    ASSERT_TRUE(parsed) << error;
    auto& steps = parsed->starts[0];
    EXPECT_EQ(steps[0].kind, Kind::Send);
    EXPECT_EQ(std::pair(steps[0].mod, steps[0].act), std::pair(7, 1));
    EXPECT_TRUE(steps[0].data.isObject());
    EXPECT_EQ(steps[1].data["mission"].toInt32(), 3);
    EXPECT_EQ(steps[2].kind, Kind::Open);
    EXPECT_EQ(steps[2].text, "0108");
    EXPECT_TRUE(steps[2].data.isUndefined()) << "no data: the page is handed nothing";
    EXPECT_EQ(steps[3].data["id"].toInt32(), 4);

    for (const char* state : { "prompt", "servers", "guide", "idle", "nopopup", "popup:a.b::C", "page:01", "round:1", "round:12",
             "skill:lumo.battle::SkillBiPing", "effect:shengji" }) {
        EXPECT_TRUE(Scenario::isState(state)) << state;
        EXPECT_TRUE(Scenario::parse(std::string(R"({"starts":[[{"waitFor":")") + state + R"("}]]})", error)) << error;
    }
}

// An include stands for the other scenario's steps without its pictures and brings its channel;
// it stays in the folder, and loops, several starts and clashing channels are refused.
TEST(ScenarioParse, IncludesAnotherScenariosSteps)
{
    testing_support::TempDir dir;
    testing_support::TempDir::write(dir / "base.json", R"({"channel":0,"starts":[[{"tap":[1,2]},{"shot":"home"},{"waitFor":"idle"}]]})");
    testing_support::TempDir::write(dir / "feature.json", R"({"starts":[[{"include":"base.json"},{"shot":"bag"}]]})");
    testing_support::TempDir::write(dir / "self.json", R"({"starts":[[{"include":"loop.json"}]]})");
    testing_support::TempDir::write(dir / "loop.json", R"({"starts":[[{"include":"self.json"}]]})");
    testing_support::TempDir::write(dir / "two.json", R"({"starts":[[],[]]})");
    testing_support::TempDir::write(dir / "bad.json", R"({"starts":[[{"tap":[1]}]]})");
    testing_support::TempDir::write(dir / "store.json", R"({"channel":1001,"starts":[[{"include":"base.json"}]]})");

    std::string error;
    auto feature = Scenario::load(dir / "feature.json", error);
    ASSERT_TRUE(feature) << error;
    EXPECT_EQ(feature->channel, 0);
    ASSERT_EQ(feature->starts[0].size(), 3u);
    EXPECT_EQ(feature->starts[0][0].kind, Kind::Tap);
    EXPECT_EQ(feature->starts[0][1].kind, Kind::WaitFor);
    EXPECT_EQ(feature->starts[0][2].text, "bag");

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        { R"({"starts":[[{"include":"self.json"}]]})", "start 1, step 1: self.json: start 1, step 1: loop.json: start 1, step 1: self.json includes itself" },
        { R"({"starts":[[{"include":"two.json"}]]})", "start 1, step 1: two.json has more than one start" },
        { R"({"starts":[[{"include":"bad.json"}]]})", "start 1, step 1: bad.json: start 1, step 1: a tap is [x, y] in design units" },
        { R"({"starts":[[{"include":"none.json"}]]})", "start 1, step 1: cannot read none.json" },
        { R"({"channel":5,"starts":[[{"include":"base.json"}]]})", "start 1, step 1: base.json runs on another channel" },
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(Scenario::parse(c.text, error, dir.path())) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    EXPECT_FALSE(Scenario::load(dir / "store.json", error));
    EXPECT_EQ(error, "start 1, step 1: base.json runs on another channel");
}

// Reported waits read the reports in order: a report that came during a pause still meets the
// wait after it, one report meets one wait, and nothing is kept once no play listens.
TEST(ScenarioPlay, ReportedStatesReadTheReportsInOrder)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    std::string error;
    auto scenario = Scenario::parse(R"({"starts":[[{"wait":100},{"waitFor":"round:2"},{"waitFor":"skill:a::Slash"},
        {"waitFor":"skill:a::Slash","timeout":50},{"waitFor":"effect:shengji"}]]})", error);
    ASSERT_TRUE(scenario) << error;
    ScenarioReport::round(1);
    EXPECT_TRUE(ScenarioReport::entries().empty()) << "no play listens yet";
    {
        ScenarioPlayer player(std::move(*scenario), nullptr);
        auto& engine = *headless.engine;
        EXPECT_EQ(player.advance(engine, 0), ScenarioPlayer::State::Running);
        ScenarioReport::round(1);
        ScenarioReport::skill("a::Slash");
        ScenarioReport::round(3);
        EXPECT_EQ(player.advance(engine, 50), ScenarioPlayer::State::Running);
        // Round 3 meets round:2, and the skill reported before it is behind the wait now.
        EXPECT_EQ(player.advance(engine, 100), ScenarioPlayer::State::Running);
        EXPECT_EQ(player.stepIndex(), 2u);
        ScenarioReport::effect("shengji");
        ScenarioReport::skill("a::Slash");
        EXPECT_EQ(player.advance(engine, 110), ScenarioPlayer::State::Running);
        EXPECT_EQ(player.stepIndex(), 3u) << "one report meets one wait";
        runtime::MainLoop::instance().setManualClock(true);
        runtime::MainLoop::instance().runFrames(6);
        EXPECT_EQ(player.advance(engine, 200), ScenarioPlayer::State::Failed);
        EXPECT_EQ(player.error(), "start 1, step 4: waited 90 ms (6 frames) for skill:a::Slash; the game showed the start-up (no game shell yet)");
    }
    EXPECT_FALSE(ScenarioReport::listening());
    ScenarioReport::effect("shengji");
    EXPECT_TRUE(ScenarioReport::entries().empty());
}

// A wait that is met steps on; one that is not ends once both its time has passed and the
// game has played the frames that time holds, so a loaded machine that plays few frames in
// its time waits longer; the failure names the wait and what the game showed instead.
TEST(ScenarioPlay, AWaitEndsUnmetOnlyOnceTheGameHasPlayedItsTime)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    auto& engine = *headless.engine;
    auto& loop = runtime::MainLoop::instance();
    loop.setManualClock(true);
    struct Case {
        const char* wait;
        int frames;      // played before the call
        double clockMs;  // the caller's clock at the call
        ScenarioPlayer::State state;
        const char* error;
    };
    using State = ScenarioPlayer::State;
    const Case cases[] = {
        { R"({"waitFor":"nopopup","timeout":100})", 0, 0, State::Done, "" },
        { R"({"waitPage":"07","timeout":100})", 10, 200, State::Failed,
          "start 1, step 1: waited 200 ms (10 frames) for page 07; the game showed the start-up (no game shell yet)" },
        { R"({"waitFor":"popup:a::B","timeout":100})", 7, 117, State::Failed,
          "start 1, step 1: waited 117 ms (7 frames) for popup:a::B; the game showed the start-up (no game shell yet)" },
        // A slow machine's clock ran on, but the game has played two frames of the six.
        { R"({"waitFor":"popup:a::B","timeout":100})", 2, 5000, State::Running, "" },
        { R"({"waitFor":"popup:a::B","timeout":100})", 5, 5000, State::Failed,
          "start 1, step 1: waited 5000 ms (5 frames) for popup:a::B; the game showed the start-up (no game shell yet)" },
    };
    for (const Case& c : cases) {
        std::string error;
        auto scenario = Scenario::parse(std::string(R"({"starts":[[)") + c.wait + "]]}", error);
        ASSERT_TRUE(scenario) << error;
        ScenarioPlayer player(std::move(*scenario), nullptr);
        const double began = loop.now();
        ASSERT_EQ(player.advance(engine, began), c.state == State::Done ? State::Done : State::Running) << c.wait;
        loop.runFrames(c.frames);
        if (c.state != State::Done) {
            EXPECT_EQ(player.advance(engine, began + c.clockMs), c.state) << c.wait << " after " << c.frames << " frames";
        }
        EXPECT_EQ(player.error(), c.error) << c.wait;
    }
}

// A quiet client waits for tweens that end; one that repeats for ever keeps nobody waiting.
TEST(ScenarioPlay, IdleWaitsForTweensThatEnd)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    auto& engine = *headless.engine;
    EXPECT_TRUE(ScenarioPlayer::holds(engine, "idle"));
    auto target = runtime::make<engine::display::Sprite>();
    auto forever = runtime::make<engine::animation::Tween>(target, 1.0);
    forever->animate("x", 10);
    forever->setRepeatCount(0);
    engine.juggler()->add(forever);
    EXPECT_TRUE(ScenarioPlayer::holds(engine, "idle"));
    auto once = runtime::make<engine::animation::Tween>(target, 0.5);
    once->animate("alpha", 0);
    engine.juggler()->add(once);
    EXPECT_FALSE(ScenarioPlayer::holds(engine, "idle"));
    engine.juggler()->advanceTime(0.6);
    EXPECT_TRUE(ScenarioPlayer::holds(engine, "idle"));
}

// A step that acted (a finger down or up, typed text) is seen by the client on the next frame,
// so the player plays nothing more until a frame has run, however often it is called between
// frames: text typed before the frame that delivers the tap focusing its field would be lost.
TEST(ScenarioPlay, PlaysNothingMoreUntilAFrameSawWhatAStepDid)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    lumo::welcome::Constants_Welcome::StageWidth = 640;
    lumo::welcome::Constants_Welcome::StageHeight = 960;
    lumo::welcome::Constants_Welcome::refreshRatioScreen();
    std::string error;
    auto scenario = Scenario::parse(R"({"starts":[[{"tap":[10,10]},{"type":"veteran"},{"wait":0}]]})", error);
    ASSERT_TRUE(scenario) << error;
    ScenarioPlayer player(std::move(*scenario), nullptr);
    auto& engine = *headless.engine;
    auto& loop = runtime::MainLoop::instance();
    struct Turn {
        bool frameBefore;
        size_t stepAfter;
    };
    const Turn turns[] = {
        { false, 0 }, // the finger goes down
        { false, 0 }, // no frame has seen it: nothing
        { true, 1 },  // the finger goes up
        { false, 1 },
        { true, 2 },  // the text is typed
        { false, 2 },
        { true, 3 },  // the wait ends the play
    };
    for (size_t i = 0; i < std::size(turns); ++i) {
        if (turns[i].frameBefore)
            loop.runFrames(1);
        auto state = player.advance(engine, loop.now());
        EXPECT_EQ(player.stepIndex(), turns[i].stepAfter) << "turn " << i;
        EXPECT_EQ(state, i + 1 == std::size(turns) ? ScenarioPlayer::State::Done : ScenarioPlayer::State::Running) << "turn " << i;
    }
}

// A wait is the frames that fill it, from whichever frame it begins: 400 ms are 24 frames,
// though frame times carry the rounding of their sums.
TEST(ScenarioPlay, AWaitTakesTheSameFramesFromAnyFrame)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    auto& loop = runtime::MainLoop::instance();
    std::vector<int> uneven; // the first frames whose wait took another number of frames
    loop.runFrames(1);
    for (int start = 0; start < 600; ++start) {
        std::string error;
        auto scenario = Scenario::parse(R"({"starts":[[{"wait":400}]]})", error);
        ASSERT_TRUE(scenario) << error;
        ScenarioPlayer player(std::move(*scenario), nullptr);
        int frames = 0;
        while (player.advance(*headless.engine, loop.now()) == ScenarioPlayer::State::Running && frames < 100) {
            loop.runFrames(1);
            ++frames;
        }
        if (frames != 24)
            uneven.push_back(start);
        loop.runFrames(1);
    }
    EXPECT_TRUE(uneven.empty()) << uneven.size() << " waits took other than 24 frames, the first from frame " << uneven.front();
}

// A fault step hands its rule to the server's handler in its turn and goes on; a rule the handler
// refuses, or no handler at all, ends the play there with the reason.
TEST(ScenarioPlay, AFaultStepTellsTheServerOrFails)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    auto& engine = *headless.engine;
    auto& loop = runtime::MainLoop::instance();
    std::string error;
    const char* text = R"({"starts":[[{"wait":0},{"fault":"3/3:drop:1","why":"the connection drops"},{"wait":0}]]})";
    std::vector<std::string> rules;
    auto play = [&](ScenarioPlayer::FaultFn handler) {
        auto scenario = Scenario::parse(text, error);
        EXPECT_TRUE(scenario) << error;
        if (!scenario)
            return std::pair(ScenarioPlayer::State::Failed, error);
        ScenarioPlayer player(std::move(*scenario), nullptr);
        if (handler)
            player.setFaultHandler(std::move(handler));
        auto state = ScenarioPlayer::State::Running;
        for (int turn = 0; turn < 5 && state == ScenarioPlayer::State::Running; ++turn) {
            loop.runFrames(1);
            state = player.advance(engine, loop.now());
        }
        return std::pair(state, player.error());
    };
    EXPECT_EQ(play([&](const std::string& rule) {
        rules.push_back(rule);
        return std::string();
    }),
        std::pair(ScenarioPlayer::State::Done, std::string()));
    EXPECT_EQ(rules, std::vector<std::string> { "3/3:drop:1" });
    EXPECT_EQ(play([](const std::string&) { return std::string("unknown kind"); }),
        std::pair(ScenarioPlayer::State::Failed, std::string("start 1, step 2: the fault 3/3:drop:1 was not set: unknown kind")));
    EXPECT_EQ(play(nullptr),
        std::pair(ScenarioPlayer::State::Failed, std::string("start 1, step 2: the fault 3/3:drop:1 was not set: no fixture server to take it")));
}

// A tap after a drag waits until the list the drag threw has come to rest (no tween runs on a
// scroller), so it lands where the throw ended whatever the machine's speed; a tap with no drag
// before it does not wait, and a list that does not come to rest within the tap's time-out
// ends the play naming it.
TEST(ScenarioPlay, ATapAfterADragWaitsForTheThrownListToRest)
{
    testing_support::HeadlessEngine headless(640, 960, true);
    lumo::welcome::Constants_Welcome::StageWidth = 640;
    lumo::welcome::Constants_Welcome::StageHeight = 960;
    lumo::welcome::Constants_Welcome::refreshRatioScreen();
    auto& engine = *headless.engine;
    auto& loop = runtime::MainLoop::instance();
    auto list = runtime::make<toolkit::controls::Scroller>();
    constexpr int NEVER = 1000;
    struct Case {
        const char* steps;
        int restsAfter; // the turn before which the throw ends
        int turns;      // the turns the tap takes: finger down, up, and the turn that ends the play
        const char* error;
    };
    const Case cases[] = {
        { R"({"drag":[10,300,10,100],"frames":2},{"tap":[10,10]})", 5, 5 + 3, "" },
        { R"({"tap":[10,10]})", NEVER, 3, "" },
        { R"({"drag":[10,300,10,100],"frames":2},{"tap":[10,10],"timeout":200})", NEVER, 0,
          "start 1, step 2: waited 300 ms for the list a drag threw to come to rest before a tap" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::string error;
        auto scenario = Scenario::parse(std::string(R"({"starts":[[)") + c.steps + "]]}", error);
        ASSERT_TRUE(scenario) << error;
        ScenarioPlayer player(std::move(*scenario), nullptr);
        engine.juggler()->purge();
        auto throwing = runtime::make<engine::animation::Tween>(list, 100.0);
        throwing->animate("y", 100);
        engine.juggler()->add(throwing);
        const size_t tap = player.scenario().starts[0].size() - 1;
        for (int turn = 0; turn < 10 && player.stepIndex() < tap; ++turn) {
            loop.runFrames(1);
            player.advance(engine, loop.now());
        }
        ASSERT_EQ(player.stepIndex(), tap);
        if (*c.error) {
            loop.runFrames(1);
            EXPECT_EQ(player.advance(engine, loop.now()), ScenarioPlayer::State::Running);
            loop.advance(300);
            EXPECT_EQ(player.advance(engine, loop.now()), ScenarioPlayer::State::Failed);
            EXPECT_EQ(player.error(), c.error);
            continue;
        }
        auto state = ScenarioPlayer::State::Running;
        int turns = 0;
        for (; turns < 20 && state == ScenarioPlayer::State::Running; ++turns) {
            if (turns == c.restsAfter)
                engine.juggler()->advanceTime(101);
            loop.runFrames(1);
            state = player.advance(engine, loop.now());
        }
        EXPECT_EQ(state, ScenarioPlayer::State::Done) << player.error();
        EXPECT_EQ(turns, c.turns);
    }
}

// On another screen a tap goes down and lifts where its place says (the target it found), the
// place given the stage point of the tap's design units; a tap that has no place fails the play
// with the reason.
TEST(ScenarioPlay, ATapGoesDownAndLiftsWhereItsPlaceSays)
{
    testing_support::HeadlessEngine headless(720, 1280, true);
    lumo::welcome::Constants_Welcome::StageWidth = 720;
    lumo::welcome::Constants_Welcome::StageHeight = 1280;
    lumo::welcome::Constants_Welcome::refreshRatioScreen();
    auto& engine = *headless.engine;
    engine.start();
    auto target = runtime::make<engine::display::Quad>(40, 40);
    target->setX(500);
    target->setY(900);
    engine.stage()->addChild(target);
    std::vector<std::string> phases;
    target->addEventListener(engine::events::TouchEvent::TOUCH, runtime::Listener::fn([&](engine::events::TouchEvent& event) {
        for (const auto& touch : event.getTouches(target.get()))
            phases.push_back(touch->phase());
    }));
    auto& loop = runtime::MainLoop::instance();
    auto play = [&](const ScenarioPlayer::TapFn& place) {
        std::string error;
        auto scenario = Scenario::parse(R"({"starts":[[{"tap":[16,30]},{"wait":0}]]})", error);
        EXPECT_TRUE(scenario) << error;
        auto player = std::make_unique<ScenarioPlayer>(std::move(*scenario), nullptr);
        player->setTapPlace(place);
        for (int i = 0; i < 20 && player->advance(engine, loop.now()) == ScenarioPlayer::State::Running; ++i)
            loop.runFrames(1);
        return player;
    };
    std::vector<std::pair<double, double>> asked;
    auto player = play([&](size_t start, size_t step, double& x, double& y) {
        asked.emplace_back(x, y);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(step, 0u);
        x = 520;
        y = 920;
        return std::string();
    });
    EXPECT_EQ(player->advance(engine, loop.now()), ScenarioPlayer::State::Done) << player->error();
    EXPECT_EQ(asked, (std::vector<std::pair<double, double>> { { 18, 40 } })) << "asked once, with the design point on this stage";
    EXPECT_EQ(phases, (std::vector<std::string> { "began", "ended" }));

    phases.clear();
    player = play([](size_t, size_t, double&, double&) { return std::string("no target recorded"); });
    EXPECT_EQ(player->advance(engine, loop.now()), ScenarioPlayer::State::Failed);
    EXPECT_EQ(player->error(), "start 1, step 1: no target recorded");
    EXPECT_TRUE(phases.empty()) << "no finger went down";
}
