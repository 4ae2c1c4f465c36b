#pragma once

// What the dungeon suites share: the dialogs' world with a player, the kept records made from
// reply text, and the module's requests as the server saw them.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/JSON.h"
#include "runtime/display/BitmapData.h"
#include "support/GoldenImage.h"
#include "../../ui/displays/pop/DialogTest.h"

namespace fb_test {

// The pack's dungeons: six, dungeon 1 with four missions (advice levels -1, 0, 2, 5; three
// fights a day each), a reset at 20 gold plus 10 × n for the n-th of the day.
class FBTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        player(50);
        auto& m = fb();
        m.fbData = nullptr;
        m.fbSubData = nullptr;
        m.selectMission = m.selectExtendMission = -1;
    }

    lumo::idea::fb::FBDataManager& fb() { return *hub()->data()->fbDataM; }

    void player(int tili)
    {
        auto record = runtime::make<lumo::net::data::player::PlayerData>();
        record->level = 20;
        record->tili = tili;
        hub()->data()->player = record;
    }

    // The whole stage drawn now, at half size, against tests/lumo/golden/dungeon/.
    void expectPicture(const std::string& name)
    {
        frames(2);
        engine->render();
        runtime::display::BitmapData whole(640, 960, true, 0);
        engine->context()->drawToBitmapData(whole);
        EXPECT_EQ(testing_support::compareHalfSizeWithGolden(whole, "lumo/golden/dungeon", name), "");
    }

    template <class R>
    static runtime::Ref<R> record(const std::string& json)
    {
        auto made = runtime::make<R>();
        made->fromObject(runtime::JSON::parse(json));
        return made;
    }

    // Progress of one dungeon, each mission {star, fights used}.
    static std::string missions(int id, const std::vector<std::pair<int, int>>& progress)
    {
        std::string text = R"({"id": )" + std::to_string(id) + R"(, "chapters": [{"chapter": 1, "missions": [)";
        for (size_t i = 0; i < progress.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"mission": )") + std::to_string(i) + R"(, "star": )"
                + std::to_string(progress[i].first) + R"(, "challenge": )" + std::to_string(progress[i].second) + "}";
        return text + "]}]}";
    }

    // The list with these `a` flags and resets, ids 1, 2, ...
    static std::string list(const std::vector<bool>& cleared, int reTimes = 0)
    {
        std::string text = R"({"count": 6, "fbs": [)";
        for (size_t i = 0; i < cleared.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "reTimes": )"
                + std::to_string(reTimes) + R"(, "a": )" + (cleared[i] ? "true" : "false") + "}";
        return text + "]}";
    }

    runtime::Value stored(const std::string& key) const { return hub()->data()->getDataByType(key); }

    bool noticedText(const std::string& text) const
    {
        const auto all = notices();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // The dungeon module's requests after the login, {act, data}.
    std::vector<std::pair<int, runtime::Value>> fbRequests() const
    {
        std::vector<std::pair<int, runtime::Value>> found;
        for (auto& request : server.requestsTo("cmd.php")) {
            if (request.queryValue("moduleId") == "99")
                found.emplace_back(std::stoi(request.queryValue("actId")), runtime::JSON::parse(request.formValue("data")));
        }
        return found;
    }
};

}
