#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "com/zipreader/ZipFileReader.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "lumo/common/Constants.h"
#include "lumo/endtoend/LayoutCheck.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/GameUI.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "runtime/JSON.h"
#include "engine/display/Stage.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

using endtoend_test::EndToEndTest;
using lumo::game::handlers::GameHandle;

namespace {

// Every scenario of fixtures/e2e/, by name without ".json".
std::vector<std::string> scenarioNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::sourcePath("fixtures/e2e"))) {
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class EndToEndScenarios : public EndToEndTest, public testing::WithParamInterface<std::string> {
protected:
    // What a scenario leaves behind in the world and the storage, beyond its pictures.
    void checkWhatRemains(const std::string& name);
    void startToHome();
    void veteranHome();
    void equipmentGems();
    void crewCultivation();
    void activities();
    void social();
    void bagShells();
    void campaign();
    void qiyuGames();
    void skillPages();
    void settingsCodes();
    void seldomDialogs();
    void arenaDungeons();
    void newPlayerShop();
    void shops();
    void guild();
    void guildBattle();
    void crewRoster();
    void fightScreens();
    void battlePlayback();
    // The data of every game request of that module and action, in order.
    std::vector<runtime::Value> sentOf(int mod, int act) const;
    // Every game request from the first of that module and action on, as "mod/act data".
    std::vector<std::string> requestsFrom(int mod, int act) const;
    // Plays the scenario of the parameter to its end with the layout check on every picture,
    // its faults against the list in `faultFolder`, its pictures against their goldens or not.
    void playChecked(const std::string& faultFolder, bool goldens);
};

// The same on a phone screen of another size: every wait met, every tap landing where it does
// on the design screen, the layout check on every picture, no golden to compare with.
template <int Width, int Height>
class EndToEndScenariosOn : public EndToEndScenarios {
protected:
    EndToEndScenariosOn()
    {
        screenWidth = Width;
        screenHeight = Height;
    }
    void play()
    {
        playChecked("screen-faults/" + std::to_string(Width) + "x" + std::to_string(Height), false);
        // What start-up measured of the stage: the layout's ratios and its unit, the smaller one.
        using lumo::common::Constants;
        EXPECT_DOUBLE_EQ(Constants::RationScreenWidth, Width / 640.0);
        EXPECT_DOUBLE_EQ(Constants::RationScreenHeight, Height / 960.0);
        EXPECT_DOUBLE_EQ(Constants::uiScale(), std::min(Width / 640.0, Height / 960.0));
        EXPECT_DOUBLE_EQ(lumo::welcome::Constants_Welcome::uiScale(), Constants::uiScale());
    }
};
// Ratios 1.125 and 1.33: the unit is the width's.
using EndToEndScenariosAt720x1280 = EndToEndScenariosOn<720, 1280>;
// Ratios 0.75 and 0.83: a unit under 1.
using EndToEndScenariosAt480x800 = EndToEndScenariosOn<480, 800>;

// Test names take letters, digits and "_" only; a scenario file may be "battle-playback".
std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

}

// Each scenario plays headless under the manual clock to its end, its starts on one storage,
// and every picture it names matches tests/lumo/golden/<scenario>/<picture>.png at half size;
// nothing the pages draw or do throws on the way. Every picture of every start shows no layout
// fault beyond those listed for the scenario today; a listed one no longer seen is told, so the
// list is made shorter; the faults go beside the shots for scripts/gallery.
TEST_P(EndToEndScenarios, PlaysToItsEndMatchingItsGoldens) { playChecked("layout-faults", true); }

TEST_P(EndToEndScenariosAt720x1280, PlaysToItsEndWithEveryWaitMetAndNoNewLayoutFault) { play(); }

TEST_P(EndToEndScenariosAt480x800, PlaysToItsEndWithEveryWaitMetAndNoNewLayoutFault) { play(); }

INSTANTIATE_TEST_SUITE_P(, EndToEndScenarios, testing::ValuesIn(scenarioNames()), testName);
INSTANTIATE_TEST_SUITE_P(, EndToEndScenariosAt720x1280, testing::ValuesIn(scenarioNames()), testName);
INSTANTIATE_TEST_SUITE_P(, EndToEndScenariosAt480x800, testing::ValuesIn(scenarioNames()), testName);

void EndToEndScenarios::playChecked(const std::string& faultFolder, bool goldens)
{
    const std::string name = GetParam();
    tapTargets = name;
    layout_check::ScenarioFaults layout(name, faultFolder);
    onPicture = [&](const std::string& shot, const runtime::display::BitmapData& pixels) {
        auto& hub = GameHandle::getInstance();
        std::string page = hub && hub->ui() ? hub->ui()->nowPageIndex() : "";
        auto& stage = *engine->stage();
        auto redraw = [&](engine::display::DisplayObject& left, runtime::display::BitmapData& into) {
            const bool shown = left.visible();
            left.setVisible(false);
            engine->render();
            engine->context()->drawToBitmapData(into);
            left.setVisible(shown);
        };
        layout.add(shot, page, layout_check::check(stage, stage.stageWidth(), stage.stageHeight(), pixels, layout_check::allowedFaults(), redraw));
        layout.add(shot, page,
            layout_check::checkPictureContrast(stage, stage.stageWidth(), stage.stageHeight(), pixels, layout_check::PackCaptions::load()));
    };
    // A scenario known not to play through on this screen yet (listed with the reason in the
    // folder's unplayable.txt) is checked up to where it stops: its pictures so far keep the layout
    // check, what the world heard is not compared; once it plays through it is told to leave the list.
    std::string stops;
    if (!goldens) {
        std::ifstream list(testing_support::sourcePath("tests/lumo/endtoend/" + faultFolder + "/unplayable.txt"));
        for (std::string line; std::getline(list, line);) {
            if (line.rfind(name + "\t", 0) == 0)
                stops = line.substr(name.size() + 1);
        }
    }
    const std::string played = goldens ? play(name + ".json", "lumo/golden/" + name)
                                       : play(name + ".json", [](const std::string&) { return std::nullopt; });
    if (stops.empty()) {
        ASSERT_EQ(played, "");
    } else if (played.empty()) {
        std::printf("%s is listed in %s/unplayable.txt but plays through: remove it once what the world heard is right\n",
            name.c_str(), faultFolder.c_str());
    } else {
        std::printf("%s stops on this screen, as listed (%s): %s\n", name.c_str(), stops.c_str(), played.c_str());
    }
    const std::string report = faultFolder == "layout-faults" ? "layout" : "layout/" + faultFolder.substr(faultFolder.find('/') + 1);
    std::filesystem::create_directories(report);
    layout.writeReport(report + "/" + name + ".json");
    // Recording the lists (once, on purpose) takes what the run found as today's faults.
    if (std::getenv("LUMO_RECORD_LAYOUT_FAULTS"))
        layout.writeList();
    else {
        for (auto& fault : layout.unlisted())
            ADD_FAILURE() << "layout fault: " << fault;
        // A mended fault is told, not failed on: a contrast at its threshold may come and go with
        // the renderer's rounding, and a fault's going is never a regression.
        for (auto& line : layout.gone())
            std::printf("listed in %s but no longer seen, remove it: %s\n", layout_check::ScenarioFaults::listPath(name, faultFolder).c_str(),
                line.c_str());
    }
    for (auto& failure : shotFailures)
        ADD_FAILURE() << failure;
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
    if (stops.empty())
        checkWhatRemains(name);
}

void EndToEndScenarios::checkWhatRemains(const std::string& name)
{
    static const std::map<std::string, void (EndToEndScenarios::*)()> checks {
        { "start_to_home", &EndToEndScenarios::startToHome },
        { "veteran_home", &EndToEndScenarios::veteranHome },
        { "equipment_gems", &EndToEndScenarios::equipmentGems },
        { "crew_cultivation", &EndToEndScenarios::crewCultivation },
        { "activities", &EndToEndScenarios::activities },
        { "social", &EndToEndScenarios::social },
        { "bag_shells", &EndToEndScenarios::bagShells },
        { "campaign", &EndToEndScenarios::campaign },
        { "qiyu_games", &EndToEndScenarios::qiyuGames },
        { "skill_pages", &EndToEndScenarios::skillPages },
        { "settings_codes", &EndToEndScenarios::settingsCodes },
        { "seldom_dialogs", &EndToEndScenarios::seldomDialogs },
        { "arena_dungeons", &EndToEndScenarios::arenaDungeons },
        { "new_player_shop", &EndToEndScenarios::newPlayerShop },
        { "shops", &EndToEndScenarios::shops },
        { "guild", &EndToEndScenarios::guild },
        { "guild_battle", &EndToEndScenarios::guildBattle },
        { "crew_roster", &EndToEndScenarios::crewRoster },
        { "fight_screens", &EndToEndScenarios::fightScreens },
        { "battle-playback", &EndToEndScenarios::battlePlayback },
    };
    if (auto check = checks.find(name); check != checks.end())
        (this->*check->second)();
}

// Fresh storage, the update, the own login of an account without a crew, a captain and a random
// name; the crew home with the day's announcement and the tutorial on through the campaign, the
// store's recruit, the pick of a member for line-up place 1 and the second fight; settings, help, the bottom menu; a second start goes straight home with the stored account,
// then from the settings to the password change, and from the account form to registration.
void EndToEndScenarios::startToHome()
{
    EXPECT_TRUE(server.world().hasCrew("own-tester"));
    EXPECT_EQ(server.world().crewName("own-tester"), "林小舟");
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "0002");
    EXPECT_EQ(server.requestsTo("update.zip").size(), 1u) << "the second start updates nothing";
    EXPECT_EQ(server.requestsTo("auth.php").back().formValue("param1"), "tester");
    EXPECT_EQ(read("localParams.json").find("tester-pass"), std::string::npos);
    // The tutorial steps up to the second fight's result (home, the guided fight, its result, the
    // bottom menu, the recruit, its result, the empty line-up place, the pick of a member and its
    // confirmation, the campaign again, the second fight and its result) were done on their
    // circles and kept by the world; the one recruit was the store's first offer. The weapon
    // that victory should bring is not in the world's reply, so the equipment step waits.
    EXPECT_EQ(server.world().userData("own-tester")["guideInfo"].toString(), "1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0");
    auto recruits = sentOf(17, 1);
    ASSERT_EQ(recruits.size(), 1u);
    EXPECT_EQ(recruits[0]["type"].toInt32(), 3);
    // The pick put the chosen member into line-up place 1, and the next start's line-up has it.
    auto picks = sentOf(9, 2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]["teamMember"].toInt32(), 1);
    const int32_t picked = picks[0]["role"].toInt32();
    EXPECT_NE(picked, 0);
    auto team = GameHandle::getInstance()->data()->getDataByType(lumo::game::dataCenter::ClientDataType::TEAM_RES.name)
                    .as<lumo::net::data::player::TeamRes>();
    ASSERT_TRUE(team && team->team);
    bool placed = false;
    for (auto& member : team->team->members)
        placed = placed || (member && member->teamMember == 1 && member->role && member->role->role_id == picked);
    EXPECT_TRUE(placed) << "line-up place 1 holds the member picked";
    // The announcement was shown today.
    EXPECT_NE(read("localParams.json").find("\"gonggao\""), std::string::npos);
}

// The start every feature scenario includes: the veteran's crew at home, nothing open.
void EndToEndScenarios::veteranHome()
{
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01");
    EXPECT_EQ(server.requestsTo("auth.php").back().formValue("param1"), "veteran");
    EXPECT_FALSE(server.world().userData("own-veteran")["guideInfo"].toString().empty());
}

std::vector<runtime::Value> EndToEndScenarios::sentOf(int mod, int act) const
{
    std::vector<runtime::Value> out;
    for (auto& request : server.requestsTo("cmd.php")) {
        if (std::stoi(request.queryValue("moduleId")) != mod || std::stoi(request.queryValue("actId")) != act)
            continue;
        auto text = request.formValue("data");
        out.push_back(text.empty() ? runtime::Value() : runtime::JSON::parse(text));
    }
    return out;
}

std::vector<std::string> EndToEndScenarios::requestsFrom(int mod, int act) const
{
    std::vector<std::string> out;
    for (auto& request : server.requestsTo("cmd.php")) {
        const std::string key = request.queryValue("moduleId") + "/" + request.queryValue("actId");
        if (out.empty() && key != std::to_string(mod) + "/" + std::to_string(act))
            continue;
        auto text = request.formValue("data");
        out.push_back(key + " " + (text.empty() ? std::string() : runtime::JSON::stringify(runtime::JSON::parse(text))));
    }
    return out;
}

// What the veteran's equipment scenario asked of the world, beyond what its pictures show: one
// step and the automatic run to the cap, forging the second stage then the first again, ten
// plain pieces and the ticked accessory smelted at once, a gem into slot 1 and out of slot 0,
// two merges of the first level, the B and A pieces sold together, and one weapon changed.
void EndToEndScenarios::equipmentGems()
{
    auto uids = [](const runtime::Value& list) {
        std::vector<std::string> out;
        for (size_t i = 0; i < list.length(); ++i)
            out.push_back(list[i].toString());
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<std::string> strengthened;
    for (auto& step : sentOf(5, 2))
        strengthened.push_back(step["uid"].toString());
    EXPECT_EQ(strengthened, (std::vector<std::string> { "v-sword", "v-armour", "v-armour", "v-armour" }));

    auto forged = sentOf(5, 16);
    ASSERT_EQ(forged.size(), 2u);
    EXPECT_EQ(forged[0]["type"].toInt32(), 1);
    EXPECT_EQ(forged[1]["type"].toInt32(), 0);

    auto smelted = sentOf(5, 15);
    ASSERT_EQ(smelted.size(), 1u);
    auto pieces = uids(smelted[0]["equips"]);
    EXPECT_EQ(pieces.size(), 11u);
    EXPECT_TRUE(std::binary_search(pieces.begin(), pieces.end(), "v-ring")) << "the ticked accessory";
    EXPECT_FALSE(std::binary_search(pieces.begin(), pieces.end(), "v-blade")) << "select ten passes grade A";

    auto inlaid = sentOf(5, 13);
    ASSERT_EQ(inlaid.size(), 1u) << "the level 9 gem was refused without a request";
    EXPECT_EQ(inlaid[0]["pos"].toInt32(), 1);
    EXPECT_EQ(inlaid[0]["stoneid"].toInt32(), 27020003);
    auto removed = sentOf(5, 14);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0]["pos"].toInt32(), 0);

    auto merged = sentOf(5, 12);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]["itemid"].toInt32(), 27020001);
    EXPECT_EQ(merged[0]["quantity"].toInt32(), 6) << "the gems two merges spend";

    auto sold = sentOf(5, 4);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(uids(sold[0]["equips"]), (std::vector<std::string> { "v-blade", "v-w01" }));

    // From the crew page the first member's weapon is changed for the piece the fragments made.
    auto changed = sentOf(9, 4);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["teamMember"].toInt32(), 0);
    EXPECT_EQ(changed[0]["equipPos"].toInt32(), 0);
    EXPECT_EQ(changed[0]["uid"].toString(), "merged-22010001-7");
}

// What the veteran's cultivation scenario asked of the world beyond its pictures: the idle
// source's experience passed to the idle target with the plain stone.
void EndToEndScenarios::crewCultivation()
{
    auto transfers = sentOf(8, 6);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0]["from_id"].toInt32(), 10010008);
    EXPECT_EQ(transfers[0]["to_id"].toInt32(), 10010006);
    // The second stone was bought in the stone window (none was held) and then used.
    auto bought = sentOf(17, 3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["sn"].toInt32(), 15);
    EXPECT_EQ(transfers[0]["item"].toInt32(), 25050002);
}

// The skill scenario's comprehension ticks two materials: the chance and the comprehension
// each name both.
void EndToEndScenarios::skillPages()
{
    auto chances = sentOf(6, 9);
    ASSERT_FALSE(chances.empty());
    EXPECT_EQ(chances.back()["consumes"].length(), 2u);
    auto comprehended = sentOf(6, 2);
    ASSERT_EQ(comprehended.size(), 1u);
    EXPECT_EQ(comprehended[0]["consumes"].length(), 2u);
}

// The activities scenario signs today, re-signs day 9 and takes the 14-day pack, each reply
// opening a month window over the last, and changes the prayer's member to the second row.
void EndToEndScenarios::activities()
{
    std::vector<std::string> signs;
    for (auto& step : sentOf(98, 2))
        signs.push_back(step["sign"].toString());
    EXPECT_EQ(signs, (std::vector<std::string> { "normal", "past", "reward" }));
    auto changed = sentOf(25, 2);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["role"].toInt32(), 10010002);
}

// The social scenario's taps, as the world heard them: the chat line sent, two horns bought
// from their offer, the system mail claimed, the friend request agreed and the message left for
// its sender, then from the friends page the first friend removed, the first enemy followed, the
// first follow dropped, and the first player a search for "海" finds invited.
void EndToEndScenarios::social()
{
    auto one = [this](int mod, int act) {
        auto sent = sentOf(mod, act);
        EXPECT_EQ(sent.size(), 1u) << mod << "/" << act;
        return sent.empty() ? runtime::Value() : sent[0];
    };
    auto player = [](const runtime::Value& data, const char* sid, const char* pid) {
        return std::pair(data[sid].toInt32(), data[pid].toInt32());
    };
    EXPECT_EQ(one(10, 0)["message"].toString(), "大家好，我是老船长");
    auto horns = one(17, 3);
    EXPECT_EQ(horns["sn"].toInt32(), 12);
    EXPECT_EQ(horns["count"].toInt32(), 2) << "one step up from the offer's single horn";
    EXPECT_EQ(player(one(15, 5), "serverid", "playerid"), std::pair(0, 1)) << "the system sender";
    EXPECT_EQ(player(one(21, 7), "sid", "pid"), std::pair(2, 301)) << "the friend request's sender";
    auto left = one(15, 2);
    EXPECT_EQ(player(left, "serverid", "playerid"), std::pair(1, 101));
    EXPECT_EQ(left["content"].toString(), "在的，一起出海");
    EXPECT_EQ(player(one(21, 10), "sid", "pid"), std::pair(1, 101));
    EXPECT_EQ(player(one(21, 6), "sid", "pid"), std::pair(1, 201));
    EXPECT_EQ(player(one(21, 12), "sid", "pid"), std::pair(1, 301));
    EXPECT_EQ(one(21, 4)["s"].toString(), "海");
    EXPECT_EQ(player(one(21, 5), "sid", "pid"), std::pair(1, 501));
    EXPECT_EQ(count(21, 8), 0u) << "nothing was refused";
}

// The bag and shells scenario's taps, as the world heard them: the box, the pack and the box
// again used from their rows, one plain and one ten-fold practice, the picked red shell levelled
// on the six shells the picks and the toggles left, one exchange, and the shell worn by the first
// member in its first position.
void EndToEndScenarios::bagShells()
{
    std::vector<int> used;
    for (auto& item : sentOf(7, 2)) {
        used.push_back(item["itemid"].toInt32());
        EXPECT_EQ(item["data"].toInt32(), 1);
    }
    EXPECT_EQ(used, (std::vector<int> { 25010008, 23010001, 25010008 }));

    // All five experience cards of the bag went to one crew member, and the bag no longer holds any.
    auto cards = sentOf(7, 5);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]["num"].toInt32(), 5);
    auto bag = lumo::ui::data::support::stored(lumo::game::dataCenter::ClientDataType::BAG_DATA)
                   .as<lumo::net::data::player::ItemBagData>();
    ASSERT_TRUE(bag);
    for (const auto& item : bag->items)
        EXPECT_NE(item->itemid, cards[0]["itemid"].toInt32()) << "the bag still holds " << item->quantity;
    std::vector<int> practices;
    for (auto& practice : sentOf(32, 5))
        practices.push_back(practice["type"].toInt32());
    EXPECT_EQ(practices, (std::vector<int> { 0, 10 }));

    auto levelled = sentOf(32, 2);
    ASSERT_EQ(levelled.size(), 1u);
    EXPECT_EQ(levelled[0]["uid"].toString(), "vs-pt-2");
    EXPECT_EQ(levelled[0]["teamMember"].toInt32(), -1) << "an unworn shell";
    std::vector<std::string> consumed;
    for (size_t i = 0; i < levelled[0]["consumes"].length(); ++i)
        consumed.push_back(levelled[0]["consumes"][i].toString());
    std::sort(consumed.begin(), consumed.end());
    EXPECT_EQ(consumed, (std::vector<std::string> { "vs-05", "vs-06", "vs-09", "vs-pt-4", "vs-pt-5", "vs-pt-6" }));

    auto exchanged = sentOf(32, 4);
    ASSERT_EQ(exchanged.size(), 1u);
    EXPECT_EQ(exchanged[0]["itemid"].toInt32(), 26000035);
    auto worn = sentOf(9, 8);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]["teamMember"].toInt32(), 0);
    EXPECT_EQ(worn[0]["spiritPos"].toInt32(), 0);
    EXPECT_EQ(worn[0]["uid"].toString(), "vs-14");
}

// The campaign scenario's taps, as the world heard them: the quick battle of chapter 2's mission
// 5 and the fight of its mission 7; at the world boss a ranked player's crew looked at, one attack,
// and the boss left once; the trial's first bonus, six players and its first gate; the fragments of one
// skill and a robbery of one owner.
void EndToEndScenarios::campaign()
{
    auto one = [this](int mod, int act) {
        auto sent = sentOf(mod, act);
        EXPECT_EQ(sent.size(), 1u) << mod << "/" << act;
        return sent.empty() ? runtime::Value() : sent[0];
    };
    auto quick = one(4, 10);
    EXPECT_EQ(std::pair(quick["chapter"].toInt32(), quick["mission"].toInt32()), std::pair(2, 5));
    auto fight = one(4, 4);
    EXPECT_EQ(std::pair(fight["chapter"].toInt32(), fight["mission"].toInt32()), std::pair(2, 7));

    auto looked = one(9, 5);
    EXPECT_EQ(std::pair(looked["serverid"].toInt32(), looked["playerid"].toInt32()), std::pair(1, 31));
    EXPECT_EQ(one(27, 3)["type"].toInt32(), 0) << "a plain attack";
    EXPECT_EQ(count(27, 8), 1u) << "the boss left";

    EXPECT_EQ(one(24, 4)["select"].toInt32(), 0);
    EXPECT_EQ(one(24, 6)["players"].toInt32(), 6);
    EXPECT_EQ(one(24, 5)["mobIndex"].toInt32(), 0);

    EXPECT_EQ(one(6, 10)["skill_id"].toInt32(), 21010003);
    auto robbed = one(6, 6);
    EXPECT_EQ(std::pair(robbed["sid"].toInt32(), robbed["pid"].toInt32()), std::pair(1, 502));
    EXPECT_EQ(robbed["cid"].toInt32(), 12210001);
}

// The luck games' taps, as the world heard them: one fortune roll, one roll of the dice, the
// second dig site, a stake on the first row then the second, the ordinary feast order, its member
// and the coupons, and the seclusion started for the first member.
void EndToEndScenarios::qiyuGames()
{
    auto one = [this](int mod, int act) {
        auto sent = sentOf(mod, act);
        EXPECT_EQ(sent.size(), 1u) << mod << "/" << act;
        return sent.empty() ? runtime::Value() : sent[0];
    };
    EXPECT_EQ(count(26, 2), 1u) << "the fortune rolled once";
    EXPECT_EQ(one(30, 3)["count"].toInt32(), 1) << "a single roll of the dice";
    EXPECT_EQ(one(20, 2)["fudiId"].toInt32(), 2);
    std::vector<int> stakes;
    for (auto& stake : sentOf(29, 2))
        stakes.push_back(stake["itemPos"].toInt32());
    EXPECT_EQ(stakes, (std::vector<int> { 0, 1 }));
    EXPECT_EQ(one(33, 2)["isAverage"].toInt32(), 0);
    EXPECT_EQ(one(33, 3)["roleId"].toInt32(), 10010001);
    EXPECT_EQ(one(33, 4)["type"].toInt32(), 0);
    EXPECT_EQ(one(3, 21)["roleId"].toInt32(), 10010001);
}

namespace {

uint32_t le(const std::string& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

void putLe(std::string& bytes, size_t at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// The pack's archive with `entries` of deflated filler appended under its resource folder,
// 1 KB each: the first-run unpack then takes more steps, so longer on the game clock (a step
// takes as many written entries as it may, whatever their bytes). The archive's entries stay
// where they are; the filler's go between them and the central directory.
std::string paddedArchive(const std::string& archive, int entries)
{
    testing_support::ZipBuilder filler;
    uint32_t seed = 12345;
    for (int i = 0; i < entries; ++i) {
        std::string content(1 << 10, '\0');
        for (char& c : content) {
            seed = seed * 1664525u + 1013904223u;
            c = static_cast<char>(seed >> 29);
        }
        filler.add("vqResources/padding/filler" + std::to_string(i) + ".ctf", std::move(content));
    }
    const std::string extra = filler.build();
    const size_t endA = archive.rfind("PK\x05\x06"), endB = extra.rfind("PK\x05\x06");
    const uint32_t directoryA = le(archive, endA + 16, 4), sizeA = le(archive, endA + 12, 4);
    const uint32_t directoryB = le(extra, endB + 16, 4), sizeB = le(extra, endB + 12, 4);
    std::string directory = extra.substr(directoryB, sizeB);
    for (size_t at = 0; at + 46 <= directory.size();) {
        putLe(directory, at + 42, le(directory, at + 42, 4) + directoryA, 4);
        at += 46 + le(directory, at + 28, 2) + le(directory, at + 30, 2) + le(directory, at + 32, 2);
    }
    std::string end = archive.substr(endA, 22);
    putLe(end, 8, le(end, 8, 2) + le(extra, endB + 8, 2), 2);
    putLe(end, 10, le(end, 10, 2) + le(extra, endB + 10, 2), 2);
    putLe(end, 12, sizeA + sizeB, 4);
    putLe(end, 16, directoryA + directoryB, 4);
    putLe(end, 20, 0, 2);
    return archive.substr(0, directoryA) + extra.substr(0, directoryB) + archive.substr(directoryA, sizeA) + directory + end;
}

}

// The first-run unpack runs while frames go on, so a bigger pack brings the login, the home and
// the fight later on the game clock; the fight's pictures must not move with it. The scenario
// plays on the built pack and on one padded with four steps of entries against the same
// goldens, and its first fight picture comes later on the padded one.
TEST_F(EndToEndTest, TheFightsPicturesDoNotMoveWithThePacksSize)
{
    auto firstShotAt = [this](double& at) {
        const double start = loop().now();
        return [this, &at, start](const std::string& shot) -> std::optional<std::pair<std::string, std::string>> {
            if (at == 0)
                at = loop().now() - start;
            return std::pair(std::string("lumo/golden/battle-playback"), shot);
        };
    };
    double plain = 0, padded = 0;
    ASSERT_EQ(play("battle-playback.json", firstShotAt(plain)), "");

    const std::string folder = dir / "padded-app";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(testing_support::respackPath("app/appConfig.json"), folder + "/appConfig.json");
    testing_support::TempDir::write(folder + "/vqResources.zip",
        paddedArchive(testing_support::TempDir::read(testing_support::respackPath("app/vqResources.zip")),
            4 * int(com::zipreader::ZipFileReader::STEP_WRITTEN_ENTRIES)));
    startAfresh(folder);
    ASSERT_EQ(play("battle-playback.json", firstShotAt(padded)), "");
    EXPECT_GT(padded, plain) << "the padding did not move the unpack's end";
    for (auto& failure : shotFailures)
        ADD_FAILURE() << failure;
    for (auto& line : uncaught)
        ADD_FAILURE() << line;
}

// The veteran's settings: the gift code typed into its window reached the code script once, as
// typed, with the player's account; the invitation code went to the game as its own action.
void EndToEndScenarios::settingsCodes()
{
    auto posted = server.requestsTo("activate.php");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].formValue("code"), "LUMO2026GIFT");
    EXPECT_NE(posted[0].formValue("account"), "0") << "the player's id";
    auto invited = sentOf(28, 33);
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0]["invid"].toString(), "INV123456");
}

// The dialogs few plays meet, as the world heard them: the used-up mission's tap fought nothing,
// the next mission's fight found a fragment; the trial's third opponent beat the crew, the ranking
// prize was claimed and the tower opened again; then a start whose connection drops, and one on
// the server whose fragments open the older details.
void EndToEndScenarios::seldomDialogs()
{
    auto fights = sentOf(4, 4);
    ASSERT_EQ(fights.size(), 1u) << "the used-up mission asks for no fight";
    EXPECT_EQ(std::pair(fights[0]["chapter"].toInt32(), fights[0]["mission"].toInt32()), std::pair(1, 3));
    auto trial = sentOf(24, 5);
    ASSERT_EQ(trial.size(), 1u);
    EXPECT_EQ(trial[0]["mobIndex"].toInt32(), 2);
    EXPECT_EQ(count(24, 9), 1u) << "the prize claimed once";
    EXPECT_EQ(count(24, 1), 3u) << "the tower opened on arrival, after the run, and passed by in the last start";
    // The second start's home call was dropped and the prompt's button entered the game again;
    // the third entered on the first server, whose fragment details are the older window.
    EXPECT_EQ(count(3, 3), 4u);
    auto logins = sentOf(2, 2);
    ASSERT_EQ(logins.size(), 4u);
    EXPECT_EQ(logins.back()["server_id"].toInt32(), 1);
    EXPECT_EQ(logins[2]["server_id"].toInt32(), 2) << "the reconnection keeps the server";
}

// The arena's cross-server tab opens at level 25, which the campaign fight tapped before it brings.
void EndToEndScenarios::arenaDungeons()
{
    auto fights = sentOf(4, 4);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(std::pair(fights[0]["chapter"].toInt32(), fights[0]["mission"].toInt32()), std::pair(1, 3));
}

// A player of ten gold, no stamina, no arena fights left, no month card and no recharge yet:
// each gate turned the tap into its dialog and asked nothing of the world, the six-yuan coin
// charge went through once, and after the restart the ten gold and the sixty charged show.
void EndToEndScenarios::newPlayerShop()
{
    EXPECT_EQ(count(4, 4), 0u) << "no campaign fight without stamina";
    EXPECT_GE(count(4, 9), 1u) << "the stamina window asked what a meal costs";
    EXPECT_EQ(count(4, 8), 0u) << "no meal bought without the gold";
    EXPECT_EQ(count(13, 3), 0u) << "no arena fight without a challenge";
    EXPECT_EQ(count(13, 6), 0u) << "no arena ticket used: none held";
    EXPECT_EQ(count(9, 9), 0u) << "no substitute position opened without its item";
    EXPECT_EQ(count(28, 22), 0u) << "no month card bought without the recharge";
    EXPECT_EQ(count(17, 1), 0u) << "no recruit paid without the gold";
    auto charges = server.requestsTo("charge.php");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0].formValue("account"), "novice");
    EXPECT_EQ(charges[0].formValue("amount"), "6") << "the offer picked in the doubling window";
    auto& player = GameHandle::getInstance()->data()->player;
    ASSERT_TRUE(player);
    EXPECT_EQ(player->yuanbao, 70.0);
    EXPECT_EQ(player->yuanbao_charge, 60.0);
}

// The shop's taps as the world heard them: two goods and the VIP pack bought, the six-yuan coin
// charge, two card payments of 98 yuan (each naming the order the account script gave it), the
// web payment of 30, the lottery and the claim of their events, the rebate's tier, and in the
// secret shop one exchange and one refresh.
void EndToEndScenarios::shops()
{
    std::vector<std::pair<int, int>> bought;
    for (auto& item : sentOf(17, 3))
        bought.emplace_back(item["sn"].toInt32(), item["count"].toInt32());
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>> { { 11, 1 }, { 14, 1 } }));
    auto packs = sentOf(19, 4);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]["level"].toInt32(), 0) << "the pack of VIP 0, the one sold";

    auto charges = server.requestsTo("charge.php");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0].formValue("account"), "veteran");
    EXPECT_EQ(charges[0].formValue("server_id"), "2");
    EXPECT_EQ(charges[0].formValue("amount"), "6");

    auto orders = server.requestsTo("get_money.php");
    auto cards = server.requestsTo("cardPayRequest.php");
    ASSERT_EQ(cards.size(), 2u);
    const std::pair<const char*, const char*> typed[] = { { "13800000001", "111111111111" }, { "13800000002", "222222222222" } };
    const char* kinds[] = { "SZX", "UNICOM" };
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].formValue("cardno"), typed[i].first);
        EXPECT_EQ(cards[i].formValue("cardpwd"), typed[i].second);
        EXPECT_EQ(cards[i].formValue("cardtype"), kinds[i]);
        EXPECT_EQ(cards[i].formValue("amount"), "9800") << "98 yuan, in fen";
        EXPECT_EQ(cards[i].formValue("username"), "veteran");
        EXPECT_EQ(cards[i].formValue("extrainfo").rfind("fixture-order-", 0), 0u) << "the order the account script gave";
    }
    EXPECT_NE(cards[0].formValue("extrainfo"), cards[1].formValue("extrainfo")) << "each payment its own order";
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0].formValue("value"), "6");
    auto web = server.requestsTo("alipayto.php");
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].queryValue("amount"), "30");
    EXPECT_EQ(web[0].queryValue("account"), "veteran");

    std::vector<std::string> events;
    for (auto& claim : sentOf(37, 2))
        events.push_back(claim["huodongId"].toString() + ":" + claim["index"].toString());
    EXPECT_EQ(events, (std::vector<std::string> { "3:0", "1:0" })) << "the lottery, then the claim";
    auto rebate = sentOf(28, 2);
    ASSERT_EQ(rebate.size(), 1u);
    EXPECT_EQ(rebate[0]["huoDongId"].toString(), "7");
    EXPECT_EQ(rebate[0]["type"].toString(), "total");
    EXPECT_EQ(rebate[0]["index"].toInt32(), 1) << "the tier ready to claim";
    auto exchanged = sentOf(17, 7);
    ASSERT_EQ(exchanged.size(), 1u);
    EXPECT_EQ(exchanged[0]["id"].toInt32(), 1);
    EXPECT_EQ(count(17, 6), 1u) << "the secret shop refreshed once";
}

// The guild's taps as the world heard them: the notice changed, a member appointed and another
// expelled, one application agreed and one refused, a construction, a guild's details, the two
// throws of the duel, the leadership handed over, the plain member's refused expel, the guild
// left, a search, an application and a new guild.
void EndToEndScenarios::guild()
{
    auto one = [this](int mod, int act) {
        auto sent = sentOf(mod, act);
        EXPECT_EQ(sent.size(), 1u) << mod << "/" << act;
        return sent.empty() ? runtime::Value() : sent[0];
    };
    auto player = [](const runtime::Value& data) { return std::pair(data["server_id"].toInt32(), data["player_id"].toInt32()); };
    EXPECT_EQ(one(34, 11)["notice"].toString(), "周末一起猜拳");
    auto ranks = sentOf(34, 13);
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(player(ranks[0]), std::pair(1, 2002));
    EXPECT_EQ(ranks[0]["rank"].toInt32(), 2);
    EXPECT_EQ(player(ranks[1]), std::pair(1, 2001));
    EXPECT_EQ(ranks[1]["rank"].toInt32(), 1) << "the leadership handed over";
    auto expelled = sentOf(34, 8);
    ASSERT_EQ(expelled.size(), 2u);
    EXPECT_EQ(player(expelled[0]), std::pair(0, 2004));
    EXPECT_EQ(player(expelled[1]), std::pair(1, 2002)) << "the plain member's, refused";
    EXPECT_EQ(player(one(34, 6)), std::pair(1, 3004)) << "the application agreed";
    EXPECT_EQ(player(one(34, 7)), std::pair(1, 3002)) << "the application refused";
    EXPECT_EQ(one(34, 12)["type"].toInt32(), 1);
    EXPECT_EQ(one(34, 16)["bangId"].toInt32(), 202);
    EXPECT_EQ(one(34, 21)["chuquan"].toInt32(), 3);
    EXPECT_EQ(one(34, 20)["chuquan"].toInt32(), 2);
    EXPECT_EQ(count(34, 10), 1u) << "the guild left once";
    EXPECT_EQ(one(34, 15)["bangName"].toString(), "风帆");
    EXPECT_EQ(one(34, 5)["banghuiId"].toInt32(), 202);
    EXPECT_EQ(one(34, 2)["bangName"].toString(), "新航线");
}

// The stage challenge's taps as the world heard them: the sign-up, two points of health bought
// with tokens, the member order kept, yesterday's and today's status, the prize claimed and three
// chests given to the member picked.
void EndToEndScenarios::guildBattle()
{
    EXPECT_EQ(count(34, 30), 1u) << "signed up once";
    auto totals = sentOf(34, 34);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0]["hp"].toInt32(), 2);
    EXPECT_EQ(totals[0]["atk"].toInt32(), 0);
    EXPECT_EQ(totals[0]["def"].toInt32(), 0);
    EXPECT_EQ(totals[0]["mp"].toInt32(), 0);
    auto order = sentOf(34, 40);
    ASSERT_EQ(order.size(), 1u);
    std::vector<std::string> guids;
    for (size_t i = 0; i < order[0]["guid_list"].length(); ++i)
        guids.push_back(order[0]["guid_list"][i].toString());
    EXPECT_EQ(guids, (std::vector<std::string> { "1:2005", "1:2002", "1:2003", "1:2001", "1:2006" }));
    std::vector<int> history;
    for (auto& status : sentOf(34, 33))
        history.push_back(status["history"].toInt32());
    EXPECT_EQ(history, (std::vector<int> { 1, 0 })) << "yesterday's, then today's";
    EXPECT_EQ(count(34, 31), 1u) << "the prize claimed once";
    auto given = sentOf(34, 35);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(std::pair(given[0]["serverId"].toInt32(), given[0]["playerId"].toInt32()), std::pair(1, 2006));
    EXPECT_EQ(given[0]["num"].toInt32(), 3) << "three steps up in the quantity window";
}

// The crew's taps as the world heard them: the formation's order, the idle member put into the
// sixth slot, the substitute position opened, and the two recruits.
void EndToEndScenarios::crewRoster()
{
    auto ordered = sentOf(9, 7);
    ASSERT_EQ(ordered.size(), 1u);
    std::vector<int> roles;
    for (size_t i = 0; i < ordered[0]["role_list"].length(); ++i)
        roles.push_back(ordered[0]["role_list"][i].toInt32());
    EXPECT_EQ(roles, (std::vector<int> { 10010002, 10010001, 10010003, 10010004, 10010005 })) << "the first two changed places";
    auto placed = sentOf(9, 2);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]["teamMember"].toInt32(), 5);
    EXPECT_EQ(placed[0]["role"].toInt32(), 10010008);
    auto opened = sentOf(9, 9);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["formationIndex"].toInt32(), 2) << "the position next to open";
    std::vector<int> recruits;
    for (auto& recruit : sentOf(17, 1))
        recruits.push_back(recruit["type"].toInt32());
    EXPECT_EQ(recruits, (std::vector<int> { 1, 2 }));
}

// The fight's result page went back to the campaign, which asked for its chapters once.
void EndToEndScenarios::fightScreens()
{
    auto fights = sentOf(4, 4);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(std::pair(fights[0]["chapter"].toInt32(), fights[0]["mission"].toInt32()), std::pair(1, 6));
    EXPECT_EQ(count(4, 1), 1u);
    // Field by field, and all that went from the fight on: its report asked with the chapter
    // and the mission alone; the replay and the skip ask nothing again; the way back to the
    // campaign asks its chapters with an empty request; the story fight asks nothing.
    EXPECT_EQ(requestsFrom(4, 4), (std::vector<std::string> { R"(4/4 {"chapter":1,"mission":6})", "4/1 {}" }));
}

// The playback asked the mixed fight, then the broken one, and nothing more of the campaign.
void EndToEndScenarios::battlePlayback()
{
    std::vector<int> missions;
    for (auto& fight : sentOf(4, 4)) {
        EXPECT_EQ(fight["chapter"].toInt32(), 1);
        missions.push_back(fight["mission"].toInt32());
    }
    EXPECT_EQ(missions, (std::vector<int> { 1, 99 }));
    // Field by field, and all that went from the first fight on: each report asked with the
    // chapter and the mission alone, and neither the playback nor its result page asks more.
    EXPECT_EQ(requestsFrom(4, 4),
        (std::vector<std::string> { R"(4/4 {"chapter":1,"mission":1})", R"(4/4 {"chapter":1,"mission":99})" }));
}
