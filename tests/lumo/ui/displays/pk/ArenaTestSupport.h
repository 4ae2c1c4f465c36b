#pragma once

// What the arena suites share: the dialogs' world with a player of a given level, energy and
// gold, the arena module's requests as the server saw them, and an arena page opened on a tab
// whose opening request is answered by the script.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/displays/pk/ArenaListView.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"
#include "lumo/ui/displays/pk/PkPage.h"
#include "runtime/JSON.h"
#include "runtime/display/BitmapData.h"
#include "support/GoldenImage.h"
#include "toolkit/data/ListCollection.h"
#include "../pop/DialogTest.h"

namespace arena_test {

// A ranked panel at rank 20: a top player and a computer, one who beat the player, four to
// attack (one of them beat the player too, one a computer, one with five faces), two weaker.
inline const char* RANKED_PANEL = R"({
  "rank": 20, "score": 480, "challenge": 5, "level": 20,
  "showPlayers": [
    {"serverid": 1, "playerid": 20001, "name": "top", "level": 60, "rank": 1, "faces": [10010001, 10010002]},
    {"serverid": 0, "playerid": 0, "name": "ghost", "level": 50, "rank": 2, "faces": [1001]}],
  "enemyPlayers": [{"serverid": 1, "playerid": 20005, "name": "foe", "level": 22, "rank": 12, "faces": [10010004], "enemy": true}],
  "challengePlayers": [
    {"serverid": 1, "playerid": 20006, "name": "a15", "level": 21, "rank": 15, "faces": [11010005]},
    {"serverid": 1, "playerid": 20007, "name": "a17", "level": 21, "rank": 17, "faces": [10010007], "enemy": true},
    {"serverid": 0, "playerid": 0, "name": "pirate", "level": 20, "rank": 18, "faces": [1003]},
    {"serverid": 1, "playerid": 20008, "name": "a19", "level": 19, "rank": 19,
     "faces": [10010001, 10010002, 10010003, 10010004, 10010005]}],
  "weakPlayers": [{"serverid": 1, "playerid": 20009, "name": "w21", "level": 18, "rank": 21, "faces": [10010008]}]
})";

// The whole stage drawn now, at half size, against tests/lumo/golden/arena/: "" when it matches.
template <class Engine>
std::string picture(Engine& engine, const std::string& name)
{
    engine.render();
    runtime::display::BitmapData whole(640, 960, true, 0);
    engine.context()->drawToBitmapData(whole);
    return testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/arena", name);
}

class ArenaTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        player(25, 10);
        center()->pkData->curPageIndex = 0;
        center()->gameConfig = runtime::Value::null();
    }

    const runtime::Ref<lumo::game::dataCenter::DataCenter>& center() const { return hub()->data(); }

    void player(int level, int yuanqi, int yuanbao = 100)
    {
        auto record = runtime::make<lumo::net::data::player::PlayerData>();
        record->level = level;
        record->yuanqi = yuanqi;
        record->yuanbao = yuanbao;
        record->name = "老船长";
        center()->player = record;
    }

    // The cross-server arena closed to this server.
    void closeCrossServer()
    {
        center()->gameConfig = runtime::JSON::parse(R"({"kuafu": {"allopen": "0", "serverids": []}})");
    }

    std::vector<std::pair<int, int>> arenaRequests() const
    {
        auto all = gameRequests();
        all.erase(std::remove_if(all.begin(), all.end(), [](const auto& r) { return r.first != 13 && r.first != 21; }), all.end());
        return all;
    }
    size_t sent(int mod, int act) const
    {
        auto all = gameRequests();
        return static_cast<size_t>(std::count(all.begin(), all.end(), std::pair(mod, act)));
    }
    // The data of the last request for mod/act, as the server read it.
    runtime::Value lastData(int mod, int act) const
    {
        runtime::Value found;
        for (const auto& request : server.requests()) {
            if (request.queryValue("moduleId") == std::to_string(mod) && request.queryValue("actId") == std::to_string(act))
                found = runtime::JSON::parse(request.formValue("data"));
        }
        return found;
    }

    // The arena page on `tab`, its view built and, for a list tab, its rows in.
    runtime::Ref<lumo::ui::displays::pk::PkPage> openArena(int tab)
    {
        center()->pkData->curPageIndex = tab;
        if (!openPage("05"))
            return nullptr;
        runtime::Ref<lumo::ui::displays::pk::PkPage> shown;
        waitFor([&] {
            shown = page<lumo::ui::displays::pk::PkPage>();
            return shown && shown->view(tab) && !Loading::isLoading();
        });
        frames(3);
        return shown;
    }

    template <class V>
    runtime::Ref<V> viewOf(const runtime::Ref<lumo::ui::displays::pk::PkPage>& arena, int tab)
    {
        return arena ? std::dynamic_pointer_cast<V>(arena->view(tab)) : nullptr;
    }

    // The whole stage drawn now, at half size, against tests/lumo/golden/arena/.
    void expectPicture(const std::string& name)
    {
        frames(2);
        EXPECT_EQ(picture(*engine, name), "");
    }

    // Waits until the list view shows rows.
    bool rowsIn(const runtime::Ref<lumo::ui::displays::pk::ArenaListView>& view)
    {
        return waitFor([&] {
            return view && view->list() && view->list()->dataProvider() && view->list()->dataProvider()->length() > 0;
        });
    }

    // What a finger finds down the list's middle: the first row in view (its "type", "me" for
    // the own row, and its top) and the own row's top and foot, all on the stage.
    struct InView {
        std::string first;
        double firstTop = 0, listTop = 0, listFoot = 0, meTop = -1, meFoot = -1;
    };
    InView rowsInView(const runtime::Ref<lumo::ui::displays::pk::ArenaListView>& view)
    {
        frames(3);
        auto& stage = *engine->stage();
        const auto list = view->list()->getBounds(&stage);
        InView found { .listTop = list.y, .listFoot = list.y + list.height };
        for (double y = list.y + 3; y < list.y + list.height; y += 10) {
            for (auto* hit = stage.hitTest(runtime::geom::Point(80, y), true); hit; hit = hit->parent()) {
                auto* row = dynamic_cast<lumo::ui::components::listRender::ArenaRowBase*>(hit);
                if (!row)
                    continue;
                const auto bounds = row->getBounds(&stage);
                const std::string type = row->data()["type"].toString();
                if (found.first.empty()) {
                    found.first = type;
                    found.firstTop = bounds.y;
                }
                if (type == "me") {
                    found.meTop = bounds.y;
                    found.meFoot = bounds.y + bounds.height;
                }
                break;
            }
        }
        return found;
    }
};

}
