/*
 * Puts the notice store through its two jobs against a scripted server: announcements from
 * gonggao.php and ticker notices from notice.json. The helpers queue a reply, start the load, wait
 * for the request to arrive and then for the fetch to end, so a test may read the result straight
 * after them. Ticker publishing is driven by calling checkAutoMsgByTime by hand, and what was
 * published is read back from the cached NoticeUI. The tests steer the notice filters through the
 * hub's player record, Game::CID and the store's localClock.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/TimerManager.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "runtime/Date.h"
#include "support/ManagerTest.h"
#include "toplevel/Game.h"

using runtime::Value;

namespace {

class NoticeDataManager : public testing_support::ManagerTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since center() is read below. A fatal failure in it
        // returns only from the base method, hence the check before going on.
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        notices = center()->noticeData;
        // A fresh player record gives each test its own vip and level to set for the filters.
        center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    }

    // Today (or another day) as the announcements write dates.
    static int32_t dayNumber(int daysFromToday = 0)
    {
        runtime::Date d(runtime::Date::now() + daysFromToday * 86400000.0);
        // getMonth counts from 0, hence the 1 added. 5 April 2026 becomes 2026 * 10000 + 4 * 100 +
        // 5 = 20260405, so comparing the numbers compares the days.
        return static_cast<int32_t>(d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate());
    }
    static std::string entry(const char* title, int32_t from, int32_t to)
    {
        // The title goes into the JSON unescaped, so it must hold no quote or backslash.
        return std::string("{\"title\":\"") + title + "\",\"content\":\"c\",\"time\":" + std::to_string(from)
            + ",\"endtime\":" + std::to_string(to) + "}";
    }

    // Answers the next announcement fetch with `body` and waits until it has been read.
    void announce(const std::string& body)
    {
        // The request log keeps earlier fetches, so the wait is for growth past this count and not
        // for a first request.
        size_t before = server.requestsTo("gonggao.php").size();
        // The reply has to be queued before the load starts, or the fetch could run without it.
        server.replyText(body, 200, "/gonggao.php");
        notices->loadGongGao();
        ASSERT_TRUE(waitFor([&] { return server.requestsTo("gonggao.php").size() > before; }));
        settleLoads();
    }
    void noticeDocument(const std::string& body)
    {
        size_t before = server.requestsTo("notice.json").size();
        server.replyText(body, 200, "/notice.json");
        notices->loadNotice();
        ASSERT_TRUE(waitFor([&] { return server.requestsTo("notice.json").size() > before; }));
        settleLoads();
    }
    void settleLoads()
    {
        // A request seen by the server says nothing about its answer being read; only the end of
        // fetching() does. With retries it also covers the whole series.
        ASSERT_TRUE(waitFor([&] { return !notices->fetching(); }));
        loop().advance(1);
    }
    std::vector<std::string> ticker() const
    {
        // The ticker starts on its first notice: what its lines show, then what waits.
        std::vector<std::string> texts;
        auto ticker = hub()->getUiFromCache<lumo::ui::displays::title::NoticeUI>();
        // Either line may be missing or blank, and both are skipped. The notices still waiting
        // follow, so the result runs from the oldest visible text to the newest.
        for (const auto& line : { ticker->line1(), ticker->line2() }) {
            if (line && !line->text().empty())
                texts.push_back(line->text());
        }
        for (auto& m : ticker->notices())
            texts.push_back(m->message.value_or(""));
        return texts;
    }
    bool registered() { return lumo::common::TimerManager::getInstance().isExist(publisher()) != nullptr; }
    // A new listener is built on every call, so looking up the registration relies on two
    // listeners for the same object and method being equal.
    runtime::Listener publisher() { return runtime::listener(notices.get(), &lumo::ui::data::NoticeDataManager::checkAutoMsgByTime); }
    void registerPublisher() { lumo::common::TimerManager::getInstance().add(publisher(), true, 10); }
    // Runs the publisher until the pacing lets it publish.
    void publishTurn()
    {
        // Publishing takes the registration away, so each turn adds it again. The first three
        // calls only count and the fourth may publish, as the rotation test below shows step by
        // step.
        registerPublisher();
        for (int i = 0; i < 4; ++i)
            notices->checkAutoMsgByTime();
    }

    runtime::Ref<lumo::ui::data::NoticeDataManager> notices;
};

TEST_F(NoticeDataManager, AnnouncementsValidTodayAreKeptInTheirOrder)
{
    int32_t today = dayNumber();
    // An entry stays when from <= today <= to. "a" starts and ends today and "b" spans three days
    // either way; "late" starts tomorrow, "over" ended yesterday, and "inverted" fails at both
    // ends.
    announce("{\"gonggao\":[" + entry("a", today, today) + "," + entry("late", dayNumber(1), dayNumber(2)) + ","
        + entry("b", dayNumber(-3), dayNumber(3)) + "," + entry("over", dayNumber(-2), dayNumber(-1)) + ","
        + entry("inverted", dayNumber(1), dayNumber(-1)) + "]}");
    auto kept = notices->gonggao();
    ASSERT_TRUE(kept.isArray());
    ASSERT_EQ(kept.length(), 2u);
    EXPECT_EQ(kept[size_t(0)]["title"].toString(), "a");
    EXPECT_EQ(kept[size_t(1)]["title"].toString(), "b");
    EXPECT_EQ(server.requestsTo("gonggao.php")[0].queryKeys(), std::vector<std::string> { "rnd" });

    // An empty or broken reply changes nothing.
    announce("");
    // Both bad bodies go in before the one comparison, so neither may clear or replace the list.
    announce("{broken");
    EXPECT_TRUE(notices->gonggao().strictEquals(kept));
}

TEST_F(NoticeDataManager, OnlyTheTextTrueSwitchesTheAnnouncementOn)
{
    // The first member is raw JSON: the escaped quotes make a text, while a bare true or 1 is a
    // boolean or a number. The accepted value comes first, so the next case also shows the switch
    // going off again.
    const std::pair<const char*, bool> cases[] = { { "\"true\"", true }, { "\"TRUE\"", false }, { "true", false },
        { "\"false\"", false }, { "1", false } };
    for (auto& [value, on] : cases) {
        announce(std::string("{\"show\":") + value + "}");
        EXPECT_EQ(notices->getShowGongGao(), on) << value;
    }
}

TEST_F(NoticeDataManager, ThePopUpOpensOncePerRunAtTheLevelAndOnlyWhenSomethingAsksForIt)
{
    int calls = 0;
    auto callback = [&] { ++calls; };
    // The document first, with the server switch off: the caller's flags decide, on both roads.
    announce(R"({"show":"false","showLev":5})");
    // With the bound at 5, the first call fails on its flags despite level 9, the second on level
    // 4, and the third passes at exactly 5. After that neither level 50 nor a document with the
    // switch on raises the count.
    notices->callShowGongGao(false, false, 9, callback);
    EXPECT_EQ(calls, 0);
    notices->callShowGongGao(true, false, 4, callback);
    EXPECT_EQ(calls, 0);
    notices->callShowGongGao(true, false, 5, callback);
    EXPECT_EQ(calls, 1);
    notices->callShowGongGao(true, true, 50, callback);
    announce(R"({"show":"true","showLev":1})");
    EXPECT_EQ(calls, 1);
}

TEST_F(NoticeDataManager, TheCallerFirstWaitsForADocumentThatAllowsIt)
{
    int calls = 0;
    // No document has been read yet, so this caller is kept. It outlives a document that refuses
    // and one without showLev, and runs once level 9 meets the bound of 3, which may come as text.
    notices->callShowGongGao(false, false, 9, [&] { ++calls; });
    announce(R"({"show":"false"})");
    EXPECT_EQ(calls, 0);
    announce(R"({"show":"true"})");
    EXPECT_EQ(calls, 0) << "no level bound yet";
    announce(R"({"show":"true","showLev":"3"})");
    EXPECT_EQ(calls, 1);
}

TEST_F(NoticeDataManager, FailedFetchesAreRetriedThreeTimesPerCaller)
{
    // Ten failures are queued for eight expected requests, so no fetch can meet an unscripted
    // reply.
    for (int i = 0; i < 10; ++i)
        server.replyText("", 500, "/gonggao.php");
    notices->loadGongGao();
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("gonggao.php").size() >= 4; }));
    // One request and three retries make four. Settling before the exact count gives a fifth
    // request the chance to show up.
    settleLoads();
    EXPECT_EQ(server.requestsTo("gonggao.php").size(), 4u);
    // A new server choice fetches again with retries of its own.
    notices->loadGongGao();
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("gonggao.php").size() >= 8; }));
    settleLoads();
    EXPECT_EQ(server.requestsTo("gonggao.php").size(), 8u);
}

TEST_F(NoticeDataManager, TextNoticesRotateOneEachTimeTheTickerRunsEmpty)
{
    // Loading the list publishes its first text at once, without a registered publisher.
    noticeDocument(R"({"notice":["A","B"]})");
    EXPECT_EQ(ticker(), std::vector<std::string> { "A" });
    registerPublisher();
    // Three calls leave the ticker as it was; the fourth publishes "B" and drops the registration.
    // The turn after that wraps round to "A".
    for (int i = 0; i < 3; ++i)
        notices->checkAutoMsgByTime();
    EXPECT_EQ(ticker().size(), 1u);
    notices->checkAutoMsgByTime();
    EXPECT_FALSE(registered());
    publishTurn();
    EXPECT_EQ(ticker(), (std::vector<std::string> { "A", "B", "A" }));
    EXPECT_EQ(server.requestsTo("notice.json")[0].queryKeys(), std::vector<std::string> { "rnd" });
}

TEST_F(NoticeDataManager, ObjectNoticesPassTheirFiltersAtTheMomentOfPublishing)
{
    struct Case {
        const char* filter;
        int32_t vip;
        int32_t level;
        int hour;
        int minute;
        bool shown;
    };
    Game::CID = "77";
    // Ranges include both ends: vip 5 passes "3-5", and 13:30 passes where 13:31 does not. A vip
    // of 0 or "" filters nobody, while "1-2-3" and "x" match nobody. "22:00-02:00" runs over
    // midnight, so 23:15 and 1:00 pass and 12:00 does not. The time "12" is no range and is
    // ignored, but "a:00-13:00" refuses.
    const Case cases[] = {
        { R"("vip":"3-5")", 3, 1, 12, 0, true }, { R"("vip":"3-5")", 5, 1, 12, 0, true },
        { R"("vip":"3-5")", 6, 1, 12, 0, false }, { R"("vip":4)", 4, 1, 12, 0, true }, { R"("vip":4)", 3, 1, 12, 0, false },
        { R"("vip":0)", 9, 1, 12, 0, true }, { R"("vip":"")", 9, 1, 12, 0, true }, { R"("vip":"1-2-3")", 2, 1, 12, 0, false },
        { R"("vip":"x")", 2, 1, 12, 0, false }, { R"("level":"10-20")", 0, 20, 12, 0, true },
        { R"("level":"10-20")", 0, 9, 12, 0, false }, { R"("time":"12:00-13:30")", 0, 1, 12, 0, true },
        { R"("time":"12:00-13:30")", 0, 1, 13, 30, true }, { R"("time":"12:00-13:30")", 0, 1, 13, 31, false },
        { R"("time":"12:00-13:30")", 0, 1, 11, 59, false }, { R"("time":"22:00-02:00")", 0, 1, 23, 15, true },
        { R"("time":"22:00-02:00")", 0, 1, 1, 0, true }, { R"("time":"22:00-02:00")", 0, 1, 12, 0, false },
        { R"("time":"12")", 0, 1, 3, 0, true }, { R"("time":"a:00-13:00")", 0, 1, 12, 30, false },
        { R"("channel":"77")", 0, 1, 12, 0, true }, { R"("channel":"78")", 0, 1, 12, 0, false },
    };
    auto& player = center()->player;
    for (auto& c : cases) {
        player->vip = c.vip;
        player->level = c.level;
        // The store keeps this clock after the loop has moved on, so the case is captured by copy.
        notices->localClock = [c] { return runtime::Date(2026, 4, 5, c.hour, c.minute).getTime(); };
        // Texts from earlier cases stay in the ticker, so only growth counts. The size is taken
        // before the document because loading may already publish.
        size_t before = ticker().size();
        noticeDocument(std::string(R"({"notice":[{"content":"x",)") + c.filter + "}]}");
        publishTurn();
        EXPECT_EQ(ticker().size() > before, c.shown) << c.filter << " vip " << c.vip << " level " << c.level << " at "
                                                      << c.hour << ":" << c.minute;
    }
}

TEST_F(NoticeDataManager, ARunWithNoMatchPublishesNothingAndKeepsTheTick)
{
    center()->player->vip = 1;
    // Vip 1 matches neither 5 nor 6, so loading and a whole turn publish nothing, yet the
    // publisher stays registered. Raising vip to 6 is then enough for "b", with no new document.
    noticeDocument(R"({"notice":[{"content":"a","vip":5},{"content":"b","vip":6}]})");
    EXPECT_TRUE(ticker().empty());
    publishTurn();
    EXPECT_TRUE(ticker().empty());
    EXPECT_TRUE(registered());
    center()->player->vip = 6;
    publishTurn();
    EXPECT_EQ(ticker(), std::vector<std::string> { "b" });
}

TEST_F(NoticeDataManager, TheRotationStartsOverAfterTheLastObject)
{
    noticeDocument(R"({"notice":[{"content":"a"},{"content":"b"}]})");
    // Loading has already published "a", so these two turns bring "b" and then "a" again.
    publishTurn();
    publishTurn();
    EXPECT_EQ(ticker(), (std::vector<std::string> { "a", "b", "a" }));
}

TEST_F(NoticeDataManager, WithoutAListOrWithABrokenEntryTheRunEndsAndTheTickGoes)
{
    // Unlike a run where no filter matches, a missing list ends the run and removes the
    // registration. This first turn has had no document at all.
    publishTurn();
    EXPECT_FALSE(registered());
    noticeDocument(R"({"other":1})");
    publishTurn();
    EXPECT_FALSE(registered());
    // Loading publishes "a"; the next turn meets the 3, which is no object, and ends there without
    // adding a text.
    noticeDocument(R"({"notice":[{"content":"a"},3]})");
    publishTurn();
    EXPECT_FALSE(registered());
    EXPECT_EQ(ticker(), std::vector<std::string> { "a" });
    // A document that is no JSON keeps the list and publishes nothing.
    noticeDocument("oops");
    EXPECT_EQ(ticker(), std::vector<std::string> { "a" });
}

}
