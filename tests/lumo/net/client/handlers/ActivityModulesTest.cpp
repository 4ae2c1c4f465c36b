#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/net/client/listeners/ICaiQuanListener.h"
#include "lumo/net/client/listeners/ICanBaiListener.h"
#include "lumo/net/client/listeners/IChiJiListener.h"
#include "lumo/net/client/listeners/IContinuousLoginListener.h"
#include "lumo/net/client/listeners/IDieListener.h"
#include "lumo/net/client/listeners/IFudiListener.h"
#include "lumo/net/client/listeners/ITeaListener.h"
#include "lumo/net/client/listeners/IXuyuanListener.h"
#include "lumo/net/client/listeners/IZhaoCaiListener.h"
#include "lumo/net/client/listeners/IZhidianListener.h"
#include "lumo/net/client/listeners/IlevelPrizeListener.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"

#include "lumo/net/client/UiHooks.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;

// The modules of the luck games and welfare activities: every request's keys and every reply's listener call.
namespace {

class RecIFudiListener : public listeners::IFudiListener {
public:
    explicit RecIFudiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::FudiQueryResult>& data) override { mLog->push_back("IFudiListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::FudiGainResult>& data) override { mLog->push_back("IFudiListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIContinuousLoginListener : public listeners::IContinuousLoginListener {
public:
    explicit RecIContinuousLoginListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginQueryResult>>& data) override { mLog->push_back("IContinuousLoginListener.onQueryResult " + show(data)); }
    void onGainResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginPrizeResult>>& data) override { mLog->push_back("IContinuousLoginListener.onGainResult " + show(data)); }
    void onFirstPageQueryResult(const runtime::Ref<lumo::net::data::huodong::ContinuousLoginState>& data) override { mLog->push_back("IContinuousLoginListener.onFirstPageQueryResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIDieListener : public listeners::IDieListener {
public:
    explicit RecIDieListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::huodong::DieOpenRes>& data) override { mLog->push_back("IDieListener.onOpenResult " + show(data)); }
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::Die>& data) override { mLog->push_back("IDieListener.onQueryResult " + show(data)); }
    void onDieResult(const runtime::Ref<lumo::net::data::huodong::DieRes>& data) override { mLog->push_back("IDieListener.onDieResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::DieGain>& data) override { mLog->push_back("IDieListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIZhidianListener : public listeners::IZhidianListener {
public:
    explicit RecIZhidianListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& data) override { mLog->push_back("IZhidianListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& data) override { mLog->push_back("IZhidianListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIlevelPrizeListener : public listeners::IlevelPrizeListener {
public:
    explicit RecIlevelPrizeListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) override { mLog->push_back("IlevelPrizeListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) override { mLog->push_back("IlevelPrizeListener.onGainResult " + show(data)); }
    void onQueryVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) override { mLog->push_back("IlevelPrizeListener.onQueryVipLibaoResult " + show(data)); }
    void onBuyVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) override { mLog->push_back("IlevelPrizeListener.onBuyVipLibaoResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIZhaoCaiListener : public listeners::IZhaoCaiListener {
public:
    explicit RecIZhaoCaiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& data) override { mLog->push_back("IZhaoCaiListener.onQueryResult " + show(data)); }
    void onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& data) override { mLog->push_back("IZhaoCaiListener.onZhaoCaiResult " + show(data)); }
    void onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& data) override { mLog->push_back("IZhaoCaiListener.onZhaoCaiMessege " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecICanBaiListener : public listeners::ICanBaiListener {
public:
    explicit RecICanBaiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& data) override { mLog->push_back("ICanBaiListener.onQueryResult " + show(data)); }
    void onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& data) override { mLog->push_back("ICanBaiListener.onSignResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIChiJiListener : public listeners::IChiJiListener {
public:
    explicit RecIChiJiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) override { mLog->push_back("IChiJiListener.onQueryResult " + show(data)); }
    void onEatResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) override { mLog->push_back("IChiJiListener.onEatResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecIXuyuanListener : public listeners::IXuyuanListener {
public:
    explicit RecIXuyuanListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& data) override { mLog->push_back("IXuyuanListener.onQueryResult " + show(data)); }
    void onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& data) override { mLog->push_back("IXuyuanListener.onXuyuanResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecICaiQuanListener : public listeners::ICaiQuanListener {
public:
    explicit RecICaiQuanListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& data) override { mLog->push_back("ICaiQuanListener.onQueryResult " + show(data)); }
    void onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& data) override { mLog->push_back("ICaiQuanListener.onDoResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
class RecITeaListener : public listeners::ITeaListener {
public:
    explicit RecITeaListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onQueryTea " + show(data)); }
    void onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestChooseTeaBag " + show(data)); }
    void onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestDrink " + show(data)); }
    void onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestExchange " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

class ActivityModules : public ModuleProcessors {
protected:
    void SetUp() override
    {
        ModuleProcessors::SetUp();
        client->modFudi()->listener = keep(std::make_shared<RecIFudiListener>(&log));
        client->modFudi()->loginListener = keep(std::make_shared<RecIContinuousLoginListener>(&log));
        client->ModDie()->listener = keep(std::make_shared<RecIDieListener>(&log));
        client->modZhidian()->listener = keep(std::make_shared<RecIZhidianListener>(&log));
        client->modLevelPrize()->listener = keep(std::make_shared<RecIlevelPrizeListener>(&log));
        client->modZhaocai()->listener = keep(std::make_shared<RecIZhaoCaiListener>(&log));
        client->modCanBai()->listener = keep(std::make_shared<RecICanBaiListener>(&log));
        client->modChiji()->listener = keep(std::make_shared<RecIChiJiListener>(&log));
        client->modXuyuan()->listener = keep(std::make_shared<RecIXuyuanListener>(&log));
        client->modCaiquan()->listener = keep(std::make_shared<RecICaiQuanListener>(&log));
        client->modTea()->listener = keep(std::make_shared<RecITeaListener>(&log));
    }
};

}

TEST_F(ActivityModules, EveryRequestPostsItsKeysInOrder)
{
    const RequestCase cases[] = {
        { 20, 1, [](VQClient& c) { c.modFudi()->requestQuery(true); }, "{\"isRequestFudis\":true}" },
        { 20, 2, [](VQClient& c) { c.modFudi()->requestGain(11); }, "{\"fudiId\":11}" },
        { 20, 11, [](VQClient& c) { c.modFudi()->requestQueryForContinuousLogin(); }, "{}" },
        { 20, 12, [](VQClient& c) { c.modFudi()->requestGainForContinuousLogin("s11", 12); }, "{\"huoDongId\":\"s11\",\"pos\":12}" },
        { 30, 1, [](VQClient& c) { c.ModDie()->requestOpen(); }, "{}" },
        { 30, 2, [](VQClient& c) { c.ModDie()->requestQuery(); }, "{}" },
        { 30, 3, [](VQClient& c) { c.ModDie()->requestDie(11); }, "{\"count\":11}" },
        { 30, 4, [](VQClient& c) { c.ModDie()->requestQueryGain(); }, "{}" },
        { 23, 1, [](VQClient& c) { c.modZhidian()->requestQuery(); }, "{}" },
        { 23, 2, [](VQClient& c) { c.modZhidian()->requestGain(11, 12); }, "{\"index\":11,\"doubling\":12}" },
        { 19, 1, [](VQClient& c) { c.modLevelPrize()->requestQuery(); }, "{}" },
        { 19, 2, [](VQClient& c) { c.modLevelPrize()->requestGainPrize(11); }, "{\"level\":11}" },
        { 19, 3, [](VQClient& c) { c.modLevelPrize()->requestVipLibaoQuery(); }, "{}" },
        { 19, 4, [](VQClient& c) { c.modLevelPrize()->requestBuyVipLibao(11); }, "{\"level\":11}" },
        { 26, 1, [](VQClient& c) { c.modZhaocai()->requestQuery(); }, "{}" },
        { 26, 2, [](VQClient& c) { c.modZhaocai()->requestZhaoCai(); }, "{}" },
        { 22, 1, [](VQClient& c) { c.modCanBai()->requestQuery(); }, "{}" },
        { 22, 2, [](VQClient& c) { c.modCanBai()->requestSign(); }, "{}" },
        { 18, 1, [](VQClient& c) { c.modChiji()->requestQuery(); }, "{}" },
        { 18, 2, [](VQClient& c) { c.modChiji()->requestEat(); }, "{}" },
        { 25, 1, [](VQClient& c) { c.modXuyuan()->requestQuery(); }, "{}" },
        { 25, 2, [](VQClient& c) { c.modXuyuan()->requestChangeRole(11); }, "{\"role\":11}" },
        { 25, 3, [](VQClient& c) { c.modXuyuan()->requestXuyuan(); }, "{}" },
        { 29, 1, [](VQClient& c) { c.modCaiquan()->requestQueryItems(); }, "{}" },
        { 29, 2, [](VQClient& c) { c.modCaiquan()->requestCaiQuanAtIndex(11, "s12"); }, "{\"itemPos\":11,\"uid\":\"s12\"}" },
        { 33, 1, [](VQClient& c) { c.modTea()->requestQuery(); }, "{}" },
        { 33, 2, [](VQClient& c) { c.modTea()->requestDianCanQuery(11); }, "{\"isAverage\":11}" },
        { 33, 3, [](VQClient& c) { c.modTea()->requestKaiChiQuery(11); }, "{\"roleId\":11}" },
        { 33, 4, [](VQClient& c) { c.modTea()->requestDuiHuanQuery(11); }, "{\"type\":11}" },
    };
    checkRequests(cases);
}

TEST_F(ActivityModules, EveryReplyReachesItsListenerWithItsRecord)
{
    const ReplyCase cases[] = {
        { 20, "[{\"mod\":20,\"act\":1,\"data\":{\"now\":7}},{\"mod\":20,\"act\":2,\"data\":{\"now\":7}},{\"mod\":20,\"act\":13,\"data\":{\"available\":7}},{\"mod\":20,\"act\":11,\"data\":{\"new\":{\"loginDay\":3,\"huoDongId\":\"x\"},\"9\":{\"loginDay\":1}}},{\"mod\":20,\"act\":11,\"data\":{\"new\":null}},{\"mod\":20,\"act\":11,\"data\":null},{\"mod\":20,\"act\":12,\"data\":{\"success\":\"1\",\"new\":{\"days\":3,\"success\":0}}},{\"mod\":20,\"act\":12,\"data\":{\"success\":1}},{\"mod\":20,\"act\":12,\"data\":{\"success\":0}},{\"mod\":20,\"act\":13,\"data\":{\"available\":1}}]",
            { "IFudiListener.onQueryResult lumo.net.data.huodong::FudiQueryResult && \"now\":7", "IFudiListener.onGainResult lumo.net.data.huodong::FudiGainResult && \"now\":7", "IContinuousLoginListener.onFirstPageQueryResult lumo.net.data.huodong::ContinuousLoginState && \"available\":7", "IContinuousLoginListener.onQueryResult [ && {\"huoDongId\":\"new\",\"loginDay\":3 && {\"huoDongId\":\"9\",\"loginDay\":1", "IContinuousLoginListener.onQueryResult []", "IContinuousLoginListener.onGainResult [ && {\"days\":3,\"success\":1", "IContinuousLoginListener.onGainResult []", "IContinuousLoginListener.onFirstPageQueryResult lumo.net.data.huodong::ContinuousLoginState && \"available\":1" } },
        { 30, "[{\"mod\":30,\"act\":1,\"data\":{\"free\":7}},{\"mod\":30,\"act\":2,\"data\":{\"free\":7}},{\"mod\":30,\"act\":3,\"data\":{\"free\":7}},{\"mod\":30,\"act\":4,\"data\":{}}]",
            { "IDieListener.onOpenResult lumo.net.data.huodong::DieOpenRes && \"free\":7", "IDieListener.onQueryResult lumo.net.data.huodong::Die && \"free\":7", "IDieListener.onDieResult lumo.net.data.huodong::DieRes && \"free\":7", "IDieListener.onGainResult lumo.net.data.huodong::DieGain" } },
        { 23, "[{\"mod\":23,\"act\":1,\"data\":{\"now\":7}},{\"mod\":23,\"act\":2,\"data\":{\"index\":7}}]",
            { "IZhidianListener.onQueryResult lumo.net.data.huodong::ZhidianQueryResult && \"now\":7", "IZhidianListener.onGainResult lumo.net.data.huodong::ZhidianGainResult && \"index\":7" } },
        { 19, "[{\"mod\":19,\"act\":1,\"data\":{}},{\"mod\":19,\"act\":2,\"data\":{\"level\":7}},{\"mod\":19,\"act\":3,\"data\":{}},{\"mod\":19,\"act\":4,\"data\":{\"level\":7}}]",
            { "IlevelPrizeListener.onQueryResult lumo.net.data.huodong::LevelPrizeQueryRes", "IlevelPrizeListener.onGainResult lumo.net.data.huodong::LevelPrizeGainRes && \"level\":7", "IlevelPrizeListener.onQueryVipLibaoResult lumo.net.data.huodong::LevelPrizeQueryRes", "IlevelPrizeListener.onBuyVipLibaoResult lumo.net.data.huodong::LevelPrizeGainRes && \"level\":7" } },
        { 26, "[{\"mod\":26,\"act\":1,\"data\":{\"left\":7}},{\"mod\":26,\"act\":2,\"data\":{\"left\":7}},{\"mod\":26,\"act\":3,\"data\":{}}]",
            { "IZhaoCaiListener.onQueryResult lumo.net.data.huodong::ZhaoCaiRes && \"left\":7", "IZhaoCaiListener.onZhaoCaiResult lumo.net.data.huodong::ZhaoCaiResult && \"left\":7", "IZhaoCaiListener.onZhaoCaiMessege lumo.net.data.huodong::ZhaoCaiMessege" } },
        { 22, "[{\"mod\":22,\"act\":1,\"data\":{\"id\":7}},{\"mod\":22,\"act\":2,\"data\":{\"id\":7}}]",
            { "ICanBaiListener.onQueryResult lumo.net.data.huodong::CanBaiQueryResult && \"id\":7", "ICanBaiListener.onSignResult lumo.net.data.huodong::CanBaiSignResult && \"id\":7" } },
        { 18, "[{\"mod\":18,\"act\":1,\"data\":{\"nowTime\":7}},{\"mod\":18,\"act\":2,\"data\":{\"nowTime\":7}}]",
            { "IChiJiListener.onQueryResult lumo.net.data.huodong::ChiJiRes && \"nowTime\":7", "IChiJiListener.onEatResult lumo.net.data.huodong::ChiJiRes && \"nowTime\":7" } },
        { 25, "[{\"mod\":25,\"act\":1,\"data\":{\"freeCount\":7}},{\"mod\":25,\"act\":3,\"data\":{\"freeCount\":7}},{\"mod\":25,\"act\":2,\"data\":{}}]",
            { "IXuyuanListener.onQueryResult lumo.net.data.huodong::XuyuanData && \"freeCount\":7", "IXuyuanListener.onXuyuanResult lumo.net.data.huodong::XuyuanRes && \"freeCount\":7" } },
        { 29, "[{\"mod\":29,\"act\":1,\"data\":{\"lastRefreshTime\":7}},{\"mod\":29,\"act\":2,\"data\":{\"rand\":7}}]",
            { "ICaiQuanListener.onQueryResult lumo.net.data.huodong::CaiQuanQueryReuslt && \"lastRefreshTime\":7", "ICaiQuanListener.onDoResult lumo.net.data.huodong::CaiQuanDoResult && \"rand\":7" } },
        { 33, "[{\"mod\":33,\"act\":1,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":2,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":3,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":4,\"data\":{\"teaBagCount\":7}}]",
            { "ITeaListener.onQueryTea lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestChooseTeaBag lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestDrink lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestExchange lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7" } },
    };
    checkReplies(cases);
}

TEST_F(ActivityModules, AFailedLoginRewardClaimShowsTheNoticeInstead)
{
    std::vector<std::string> notices;
    UiHooks::addSystemNotice = [&](const std::string& text) { notices.push_back(text); };
    deliver(R"([{"mod":20,"act":12,"data":{"success":0,"new":{"days":1}}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));
    EXPECT_NE(std::find(notices.begin(), notices.end(), "领取奖励错误！"), notices.end());
}
