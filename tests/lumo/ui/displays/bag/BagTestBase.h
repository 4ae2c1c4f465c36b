/*
 * Lets a bag test go from JSON text to a touch on the stage and on to the request that results.
 * Item strings are joined into a bag record and saved in the data center, where the page finds it
 * under "BagData". Taps go through real touch events at stage coordinates, and what the game sent
 * is then filtered by module and action. Popups are shared between tests through the popup
 * manager, so the teardown clears them. Tests set up the bag before opening the page.
 */
#pragma once

// The bag screens' fixture: the manager-test world with the suite's item records (a box, a key,
// both scrolls, a rename card, an other special item, gift packs, an experience card, a plain
// aid), a stored bag, taps on a control's middle and the requests sent.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenRatios.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/ManagerChecks.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

namespace bag_test {

// This id is repeated as text in tables(), both as a key and in the contents of two packs, so a
// change here has to be made there as well.
constexpr int32_t BOX = 25000001;
constexpr int32_t KEY = 25000002;
constexpr int32_t INHERIT = 25050001;
constexpr int32_t PRACTICE = 25070001;
constexpr int32_t RENAME = 25000005;
constexpr int32_t SPECIAL = 25000006;
constexpr int32_t PACK = 23000101;
constexpr int32_t PACK_TWO = 23000102;
constexpr int32_t SILENT_PACK = 23010001;
constexpr int32_t SERVER_PACK = 23030001;
// ExpCardUseTest adds records for the three ids after this one, so they should stay free.
constexpr int32_t EXP_CARD = 24000081;
constexpr int32_t AID = 24000001;

class BagTestBase : public testing_support::ManagerTest {
protected:
    runtime::Value tables() const override
    {
        // The pack previews depend on these amounts: cash 500 is listed as {-1, 500} and point 300
        // as {-2, 300}, while an amount of 0 is not listed.
        return runtime::JSON::parse(R"({
          "TeShu": {
            "25000001": {"info": {"name": "box", "desc": "a box"}, "spec": {"type": "baoxiang"}},
            "25000002": {"info": {"name": "key", "desc": "a key"}, "spec": {"type": "yaoshi"}},
            "25050001": {"info": {"name": "inherit", "desc": ""}, "spec": {"type": "chuancheng"}},
            "25070001": {"info": {"name": "practice", "desc": ""}, "spec": {"type": "xiulian"}},
            "25000005": {"info": {"name": "rename", "desc": ""}, "spec": {"type": "gaiming"}},
            "25000006": {"info": {"name": "horn", "desc": ""}, "spec": {"type": "laba"}}
          },
          "LiBao": {
            "23000101": {"info": {"name": "pack", "desc": "a pack"},
              "spec": {"params": {"items": [{"id": 25000001, "count": 2}, {"id": 25000002, "count": 1}], "money": {"point": 0, "cash": 500}}}},
            "23000102": {"info": {"name": "pack2", "desc": ""},
              "spec": {"params": {"items": [], "money": {"point": 300, "cash": 0}}}},
            "23010001": {"info": {"name": "silent", "desc": ""}, "spec": {"params": {"items": [{"id": 25000001, "count": 1}]}}},
            "23000031": {"info": {"name": "server pack", "desc": ""}}
          },
          "FuZhu": {
            "24000081": {"info": {"name": "card", "desc": "experience"}},
            "24000001": {"info": {"name": "aid", "desc": ""}}
          }
        })");
    }

    void SetUp() override
    {
        ManagerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        // The ratios are global, so they are set for each test to keep positions independent of
        // what ran before.
        engine::display::ScreenRatios::RationScreenWidth = 1;
        engine::display::ScreenRatios::RationScreenHeight = 1;
    }
    void TearDown() override
    {
        // Windows are removed while the base fixture's world still exists.
        toolkit::core::PopUpManager::removeAllPopup();
        ManagerTest::TearDown();
    }

    static std::string item(int32_t itemid, int32_t quantity = 1, const std::string& extra = "")
    {
        // The extra is inserted as raw JSON, not as a quoted string, and an empty argument leaves
        // the key out. Passing "{}" therefore gives a record that has an extra with nothing in it.
        return R"({"itemid": )" + std::to_string(itemid) + R"(, "quantity": )" + std::to_string(quantity)
            + (extra.empty() ? "" : R"(, "extra": )" + extra) + "}";
    }
    static std::string bagJson(const std::vector<std::string>& items)
    {
        std::string list;
        for (const auto& s : items)
            list += (list.empty() ? "" : ",") + s;
        return R"({"items": [)" + list + "]}";
    }
    void storeBag(const std::vector<std::string>& items)
    {
        center()->saveClintData("BagData",
            runtime::Value(manager_test::record<lumo::net::data::player::ItemBagData>(bagJson(items))));
    }
    runtime::Ref<lumo::net::data::player::ItemBagData> storedBag() const
    {
        return stored("BagData").as<lumo::net::data::player::ItemBagData>();
    }
    std::vector<int32_t> storedIds() const
    {
        // Stays empty when no bag is stored, the same as for a bag without items.
        std::vector<int32_t> ids;
        if (auto bag = storedBag()) {
            for (auto& i : bag->items)
                ids.push_back(i->itemid);
        }
        return ids;
    }
    void setVip(int32_t vip)
    {
        // The player is created only when there is none, so a second call changes the level and
        // keeps the rest.
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->player->vip = vip;
    }

    void tapOn(engine::display::DisplayObject& target)
    {
        // Two frames let a pending layout finish before the bounds are measured. Both touches land
        // on the middle: a control at x 100 and 60 wide is touched at 130.
        frames(2);
        auto bounds = target.getBounds(engine->stage().get());
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        touch("began", x, y);
        touch("ended", x, y);
        frames(1);
    }
    std::vector<runtime::Value> sentOf(int mod, int act)
    {
        // Settles first so that requests still on their way are counted. The result covers the
        // whole record in sending order, not just what followed the last tap.
        settle();
        std::vector<runtime::Value> found;
        for (auto& s : sent()) {
            if (s.mod == mod && s.act == act)
                found.push_back(s.data);
        }
        return found;
    }
    template <class T>
    runtime::Ref<T> popUpOf()
    {
        // Returns the first window of the type, or null if none is open.
        for (auto& p : toolkit::core::PopUpManager::popUps()) {
            if (auto w = std::dynamic_pointer_cast<T>(p))
                return w;
        }
        return nullptr;
    }
};

}
