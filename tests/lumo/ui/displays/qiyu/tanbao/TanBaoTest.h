/*
 * Sets up the player, opens the board page and builds the records that tests pass straight to the
 * page's handlers. A test usually opens the board, hands it a board record, then a roll record,
 * and waits until the roll has settled. Requests are checked apart from replies, by counting the
 * recorded mod and act pairs.
 */
#pragma once
// The dice board's fixture: the dialogs' world (replies "[]" unless the test hands them
// over itself), a player of 3000 gold, and the board page open.

#include "engine/display/Stage.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoPage.h"

namespace tanbao_test {

class TanBaoTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before hub() is used.
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->yuanbao = 3000;
        player->yinbi = 1234567;
        player->level = 20;
        hub()->data()->player = player;
    }

    // Returns null when the page doesn't open, so callers assert the result before using it.
    runtime::Ref<lumo::ui::displays::qiyu::tanbao::TanBaoPage> openBoard()
    {
        if (!openPage("0501"))
            return nullptr;
        auto board = page<lumo::ui::displays::qiyu::tanbao::TanBaoPage>();
        frames(2);
        return board;
    }

    static runtime::Ref<lumo::net::data::huodong::Die> board(int32_t free, int32_t pos, std::vector<int32_t> choices)
    {
        auto record = runtime::make<lumo::net::data::huodong::Die>();
        record->free = free;
        record->pos = pos;
        for (int32_t c : choices)
            record->choices->push_back(runtime::Value(c));
        return record;
    }
    // free is the count left after the roll, not before it.
    static runtime::Ref<lumo::net::data::huodong::DieRes> roll(int32_t free, int32_t oldPos, int32_t pos, std::string msg = "银币x100")
    {
        auto record = runtime::make<lumo::net::data::huodong::DieRes>();
        record->free = free;
        record->oldPos = oldPos;
        record->pos = pos;
        record->msg = std::move(msg);
        return record;
    }
    // A board of the table's prizes: square i shows prize i, square 0 prize 19.
    static std::vector<int32_t> everyPrize()
    {
        std::vector<int32_t> choices;
        for (int32_t i = 0; i < 20; ++i)
            choices.push_back(i);
        return choices;
    }
    // Counts all matching requests recorded so far, so a test with several rolls compares against
    // a growing total.
    size_t sent(int mod, int act) const
    {
        size_t n = 0;
        for (auto& pair : gameRequests())
            n += pair == std::pair { mod, act };
        return n;
    }
    bool settled(lumo::ui::displays::qiyu::tanbao::TanBaoPage& board)
    {
        // Returns at once if no roll is running, so call it after onRoll().
        return waitFor([&] { return !board.rolling(); });
    }
};

}
