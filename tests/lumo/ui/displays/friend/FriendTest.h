/*
 * Puts friend lists into the client's data, opens the page over them and reads back its rows and
 * the requests it sent. hold() only stores a list, so a test either calls it before openFriends()
 * or follows it with sendDataToUI to reach an open page. A test takes requestCount() before a step
 * and passes it to sentSince() afterwards to see what that step sent.
 */
#pragma once

// The friends page's fixture: the chat fixture's world and client, lists held as the friend
// module's replies leave them, the page opened, and its rows by index.

#include <string>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/displays/friend/EnYuanItemRenderer.h"
#include "lumo/ui/displays/friend/EnYuanPage.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/data/ListCollection.h"
#include "../chat/ChatTest.h"

namespace friend_test {

using lumo::ui::displays::friend_::EnYuanPage;

class FriendTest : public chat_test::ChatTest {
protected:
    // A list held under its key, as "sid:pid:kind" entries.
    void hold(const std::string& key, const std::vector<std::string>& players)
    {
        auto res = runtime::make<lumo::net::data::player::FriendInfoRes>();
        for (auto& player : players) {
            // An entry without its third number keeps kind 1, because sscanf leaves unmatched
            // fields alone: 1:5 is kind 1, 3:9:2 is kind 2.
            int sid = 0, pid = 0, kind = 1;
            std::sscanf(player.c_str(), "%d:%d:%d", &sid, &pid, &kind);
            auto info = runtime::make<lumo::net::data::player::FriendInfo>();
            info->server_id = sid;
            info->player_id = pid;
            info->type = kind;
            info->level = 12;
            info->name = "p" + std::to_string(pid);
            res->result.push_back(info);
        }
        hub()->data()->saveClintData(key, runtime::Value(res));
    }
    runtime::Ref<EnYuanPage> openFriends()
    {
        if (!openPage("0109"))
            return nullptr;
        frames(3);
        return page<EnYuanPage>();
    }
    void selectTab(EnYuanPage& friends, int32_t index)
    {
        friends.tabBar()->setSelectIndex(index);
        frames(3);
    }
    static size_t rows(const EnYuanPage& friends)
    {
        auto& provider = friends.list()->dataProvider();
        // A list without a provider counts as having no rows.
        return provider ? provider->length() : 0;
    }
    // Gives null when the row is of another class than T, which lets tests check the kind of row a
    // tab uses.
    template <class T = lumo::ui::displays::friend_::EnYuanItemRenderer>
    runtime::Ref<T> row(const EnYuanPage& friends, int32_t index)
    {
        frames(2);
        return std::dynamic_pointer_cast<T>(friends.list()->getRenderByIndex(index));
    }
    // The (module, action) pairs sent since `from`.
    std::vector<std::pair<int, int>> sentSince(size_t from) const
    {
        std::vector<std::pair<int, int>> list;
        auto all = server.requestsTo("cmd.php");
        // The index runs over cmd.php requests alone, so from must be a count of those; a count
        // equal to the total gives an empty list.
        for (size_t i = from; i < all.size(); ++i)
            list.push_back({ std::stoi(all[i].queryValue("moduleId")), std::stoi(all[i].queryValue("actId")) });
        return list;
    }
    size_t requestCount() const { return server.requestsTo("cmd.php").size(); }
};

}
