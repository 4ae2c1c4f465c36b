// The fragment panels: the pieces owned, the synthesis button that every owned kind enables,
// and what sets them apart from the skill details (no slots, no registration).

#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/qiyu/CanJuanBookCell2.h"
#include "lumo/ui/displays/skill/SkillInfoPanel2.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::ui::displays::qiyu::CanJuanBookCell2;
using lumo::ui::displays::skill::SkillInfoPanel2;
using lumo::ui::displays::skill::SkillInfoPanel92;
using runtime::Value;

namespace {

// Builds fragment panels for one skill and reads the piece counts back from the cells drawn. The
// panel class is a template parameter, so both variants run on the same data.
class SkillInfoPanel2Test : public skill_test::SkillTestBase {
protected:
    template <class Panel>
    runtime::Ref<Panel> fragments(const char* data)
    {
        // The skill is the same each time; the JSON text carries the skill id, the number of kinds
        // and the pieces owned.
        return show(runtime::make<Panel>(skill(R"({"itemid": 21010003, "level": 1})"), 0, "碎片信息", runtime::JSON::parse(data)));
    }
    // Counts in the order of the children. Children that are not piece cells are skipped, and a
    // panel without content gives an empty list.
    static std::vector<int32_t> counts(SkillInfoPanel2& p)
    {
        std::vector<int32_t> out;
        auto* content = p.content();
        for (int32_t i = 0; content && i < content->numChildren(); ++i) {
            if (auto cell = std::dynamic_pointer_cast<CanJuanBookCell2>(content->getChildAt(i)))
                out.push_back(cell->cellData()["count"].toInt32());
        }
        return out;
    }
};

}

TEST_F(SkillInfoPanel2Test, EveryOwnedKindEnablesTheSynthesis)
{
    // The cells expected from left to right, and whether the synthesis button is on. In the first
    // case id 12310003 is missing from the data, so the third of the four cells shows 0 and the
    // button stays off, though the other kinds are owned.
    struct Case {
        const char* data;
        std::vector<int32_t> cells;
        bool enabled;
    } cases[] = {
        // Pieces 1, 2 and 4 of 4 (ids 121..124 x 100000 + the skill's last five digits).
        { R"({"skillId": 21010003, "canjuanType": 4, "canjuans": [{"id": 12110003, "count": 1}, {"id": 12210003, "count": 2},
            {"id": 12410003, "count": 1}]})", { 1, 2, 0, 1 }, false },
        { R"({"skillId": 21010003, "canjuanType": 2, "canjuans": [{"id": 12110003, "count": 3}, {"id": 12210003, "count": 1}]})",
            { 3, 1 }, true },
        // A kind owned at 0 is not owned.
        { R"({"skillId": 21010003, "canjuanType": 2, "canjuans": [{"id": 12110003, "count": 3}, {"id": 12210003, "count": 0}]})",
            { 3, 0 }, false },
        // A kind count that is no number from 1 to 9 draws nothing and enables nothing.
        { R"({"skillId": 21010003, "canjuanType": -1, "canjuans": []})", {}, false },
        { R"({"skillId": 21010003, "canjuanType": 12, "canjuans": []})", {}, false },
        { R"({"skillId": 21010003, "canjuanType": "x", "canjuans": 5})", {}, false },
    };
    for (const auto& c : cases) {
        auto p = fragments<SkillInfoPanel92>(c.data);
        EXPECT_EQ(counts(*p), c.cells) << c.data;
        EXPECT_EQ(p->secondButton()->isEnabled(), c.enabled) << c.data;
        // The two traits that set these panels apart hold for malformed data too.
        EXPECT_EQ(p->slotCount(), 0u);
        EXPECT_FALSE(lumo::common::Constants::currentSkillInfoPanel) << "never registered";
        // The picture is taken for the first case alone, which has the most cells.
        if (&c == &cases[0])
            expectGolden("fragment_panel_xbd");
        // Closed before the next case, so panels do not pile up on the stage.
        p->closeWindow();
        frames(2);
    }
}

TEST_F(SkillInfoPanel2Test, SynthesisClosesThenAsksForTheMerge)
{
    auto p = fragments<SkillInfoPanel2>(R"({"skillId": 21010003, "canjuanType": 1, "canjuans": [{"id": 12110003, "count": 1}]})");
    tapOn(*p->secondButton());
    // The panel is gone right after the tap, with no wait for a reply.
    EXPECT_TRUE(open<SkillInfoPanel2>().empty());
    auto merges = sentOf(6, 5);
    ASSERT_EQ(merges.size(), 1u);
    // The merge names the skill to be made, not the pieces used.
    EXPECT_EQ(merges[0]["skill_id"].toInt32(), 21010003);
}

TEST_F(SkillInfoPanel2Test, OnlyTheSwitchedVariantAsksForAMissingBagWithTheSwitchOff)
{
    // With the switch off and the bag data emptied, the two variants differ: the plain panel sends
    // no request for the bag, while the other asks for it once.
    lumo::game::GlobalVars::setting->openXBD = false;
    center()->saveClintData("SkillBagData", Value());
    auto plain = fragments<SkillInfoPanel2>(R"({"skillId": 21010003, "canjuanType": 1, "canjuans": []})");
    expectGolden("fragment_panel");
    // Checked before the second panel opens, so that the single request at the end can only be
    // that panel's.
    EXPECT_TRUE(sentOf(6, 1).empty());
    plain->closeWindow();
    frames(2);
    fragments<SkillInfoPanel92>(R"({"skillId": 21010003, "canjuanType": 1, "canjuans": []})");
    EXPECT_EQ(sentOf(6, 1).size(), 1u);
}
