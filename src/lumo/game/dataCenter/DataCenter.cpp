/*
 * Holds the signed-in player's record, the feature data managers and the downloaded game
 * configuration, and decides what happens when any of them changes. Server state changes enter
 * through updatePlayerState, run through a table of setters and leave as one push to the pages.
 * Opening the recharge window may need two downloads in turn, the configuration and then the
 * account list, with the decision taken in their handlers. initClientData has to run before pushes
 * and notices can reach the screen, because they are skipped while there is no handle.
 */
#include "lumo/game/dataCenter/DataCenter.h"

#include <random>

#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/SubscriptionTable.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/LevelUpWindow.h"
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "lumo/ui/displays/store/StorePage.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Ecma.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "lumo/idea/activity/ActivityDataManager.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/ChongZhiPaiHangDataManager.h"
#include "lumo/ui/data/CzylDataManager.h"
#include "lumo/ui/data/EnYuanDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/SwitchDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/XinFaDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/chenghao/ChengHaoManager.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDataManager.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::dataCenter {

using common::Debug;
using ui::common::Loading;
using ui::common::VQPopUpManager;

namespace {

// The cache-busting query value: a fresh number in [0, 1).
std::string randomText()
{
    // Seeded once, on the first call; later calls continue the same sequence, so two requests in
    // quick succession still get different numbers.
    static std::mt19937_64 engine { std::random_device {}() };
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return runtime::ecma::numberToString(uniform(engine));
}

// A record of a data table, or null when the table is missing or damaged (traced).
runtime::Value tableRecord(const char* table, const char* id)
{
    // A failed lookup becomes null here, so callers test a value and need no exception handling of
    // their own.
    try {
        return common::dat::DatTool::getDatObj(table, runtime::Value(id));
    } catch (const std::exception& error) {
        Debug::qeTrace(error.what());
        return runtime::Value::null();
    }
}

// The player's row of the experience table, or null.
runtime::Value experienceRow(int32_t level)
{
    runtime::Value table = tableRecord("Exp", "Player");
    runtime::Value row;
    // The table may come in two shapes. An array is indexed by the level itself, with negatives
    // raised to 0, so level -3 reads row 0; an object is looked up by decimal text, so level 12
    // reads "12".
    if (table.isArray())
        row = table[static_cast<size_t>(std::max(0, level))];
    else if (table.isObject())
        row = table[std::to_string(level)];
    return row.isNullish() ? runtime::Value::null() : row;
}

// Gates the player reports: with a platformFlag of 0 or below, the platform bridge is told nothing
// about the player.
bool storePlatformInUse()
{
    return platforms::PlatformConstants::platformFlag >= 1;
}

// Only a JSON object is a usable configuration or list; anything else is null.
runtime::Value parseObject(const runtime::Value& text, const char* what)
{
    if (!text.isString())
        return runtime::Value::null();
    // Text that fails to parse and text that parses to something else, such as 42, both fall
    // through to the trace below. A value that is no string at all has already returned without a
    // trace.
    try {
        runtime::Value parsed = runtime::JSON::parse(text.asString());
        if (parsed.isObject())
            return parsed;
    } catch (const std::exception&) {
    }
    Debug::qeTrace(std::string(what) + " is not a JSON object");
    return runtime::Value::null();
}

}

DataCenter::DataCenter()
{
    // Gives the five list types 0 to 4 the same starting entry, so an entry's position equals its
    // type.
    for (int32_t type = 0; type < 5; ++type)
        listRankConfig.push_back(UIListRankData { type, "1111", false });
    // The managers are built one after another, so while one is being constructed those further
    // down do not exist yet. After the constructor, the methods below use them without null
    // checks.
    warData = runtime::make<lumo::ui::data::WarDataManager>();
    teamData = runtime::make<lumo::ui::data::TeamDataManager>();
    pkData = runtime::make<lumo::ui::data::PkDataManager>();
    roleData = runtime::make<lumo::ui::data::RoleDataManger>();
    skillData = runtime::make<lumo::ui::data::SkillDataManager>();
    equipData = runtime::make<lumo::ui::data::EquipDataManager>();
    enYuanData = runtime::make<lumo::ui::data::EnYuanDataManager>();
    xinFaData = runtime::make<lumo::ui::data::XinFaDataManager>();
    cashShopData = runtime::make<lumo::ui::data::CashShopDataManager>();
    canjuanData = runtime::make<lumo::ui::data::CanJuanDataManager>();
    xueZhanData = runtime::make<lumo::ui::data::XueZhanDataManager>();
    qiyuData = runtime::make<lumo::ui::data::QiYuDataManager>();
    bagData = runtime::make<lumo::ui::data::BagDataManager>();
    playerCreateData = runtime::make<lumo::ui::data::PlayerCreateManager>();
    vipData = runtime::make<lumo::ui::data::VipDataManager>();
    noticeData = runtime::make<lumo::ui::data::NoticeDataManager>();
    msgData = runtime::make<lumo::ui::data::MessageDataManager>();
    infoPopData = runtime::make<lumo::ui::data::InfoPopDataManager>();
    qiandaoPopData = runtime::make<lumo::ui::data::QianDaoManager>();
    czylData = runtime::make<lumo::ui::data::CzylDataManager>();
    fudiManager = runtime::make<lumo::ui::displays::qiyu::langhuanfudi::FudiManager>();
    tanbaoData = runtime::make<lumo::ui::displays::qiyu::tanbao::TanBaoManager>();
    luoxuData = runtime::make<lumo::ui::displays::qiyu::luoxu::LuoXuManager>();
    caiQuanData = runtime::make<lumo::ui::data::CaiQuanDataManager>();
    chongZhiPaiHangData = runtime::make<lumo::ui::data::ChongZhiPaiHangDataManager>();
    chengHaoData = runtime::make<lumo::ui::displays::chenghao::ChengHaoManager>();
    rendaoData = runtime::make<lumo::ui::displays::rendao::RenDaoManager>();
    kaorouData = runtime::make<lumo::ui::displays::qiyu::kaorou::KaoRouDataManager>();
    familyData = runtime::make<lumo::ui::displays::family::FamilyDataManager>();
    gemStoneData = runtime::make<lumo::ui::displays::baoshi::GemStoneDataManger>();
    rewardData = runtime::make<lumo::ui::data::RewardDataManager>();
    lianyuedaoData = runtime::make<lumo::ui::displays::secretshop::LianyuedaoDataManager>();
    switchData = runtime::make<lumo::ui::data::SwitchDataManager>();
    fightData = runtime::make<lumo::ui::data::FightDataManager>();
    fbDataM = runtime::make<lumo::idea::fb::FBDataManager>();
    activityDataM = runtime::make<lumo::idea::activity::ActivityDataManager>();
}

DataCenter::~DataCenter()
{
    // A fetch still running has listeners bound to this object, so it is closed before the object
    // goes. A slot is null when nothing was fetched or its handler has already emptied it.
    for (auto* loader : { _configLoader.get(), _whiteListLoader.get() }) {
        if (loader)
            loader->close();
    }
}

void DataCenter::init()
{
    // A missing or damaged table leaves null here, so readers of roleDats have to allow for it.
    roleData->roleDats = tableRecord("Role", "Role");
}

void DataCenter::initClientData(handlers::GameHandle& handle)
{
    // Later pushes and notices go through this handle, which stays owned by the caller.
    _handle = &handle;
    for (auto& subscription : subscriptionTable()) {
        // One registration per pair of key and page: a key with three pages is registered three
        // times.
        for (auto& page : subscription.pages)
            handle.registerUiWithData(subscription.key, page);
    }
}

// Reads the current player without a check, so it may run only after the record is set and its
// level is up to date.
void DataCenter::reportPlayer(const char* type, bool initial)
{
    auto info = runtime::Value::newObject();
    // Both branches fill in the same four fields but in a different order, and the bridge calls
    // differ too: the first report sends channel info before user info, a later one sends user
    // info and then marks the user valid.
    if (initial) {
        info.set("name", player->name ? runtime::Value(*player->name) : runtime::Value::null());
        info.set("level", player->level);
        info.set("channel", common::Constants::Config_Channel);
        info.set("type", type);
    } else {
        info.set("type", type);
        info.set("name", player->name ? runtime::Value(*player->name) : runtime::Value::null());
        info.set("level", player->level);
        info.set("channel", common::Constants::Config_Channel);
    }
    auto& bridge = platforms::PlatformConfig::platform();
    if (initial) {
        bridge->sendChannelInfo(info);
        bridge->sendUserInfo(info);
    } else {
        bridge->sendUserInfo(info);
        bridge->setValidUser(info);
    }
}

void DataCenter::initPlayerData(const runtime::Ref<net::data::player::PlayerData>& record)
{
    player = record;
    // A null record is accepted and leaves no player; everything after this point needs the level.
    if (!player)
        return;
    playerDat = experienceRow(player->level);
    if (storePlatformInUse())
        reportPlayer("init", true);
    qiandaoPopData->openNoticePopWindow(false, player->level);
}

void DataCenter::applyLevel(const runtime::Value& value)
{
    int32_t level = value.toInt32();
    // Compared before player->level is overwritten, or no change could be seen. The comparison is
    // loose, so a stored 4 equals an incoming "4" and opens nothing, while an incoming 5 queues
    // the window and, having reached 5, makes the czylData request as well.
    if (!value.looseEquals(runtime::Value(player->level))) {
        VQPopUpManager::addDelayPop(runtime::make<ui::displays::pop::LevelUpWindow>(level), false);
        if (level >= 5)
            czylData->requestOpenCZYLWindow(true);
    }
    // Stored before the report below, which reads the level from the player record.
    player->level = level;
    playerDat = experienceRow(level);
    if (storePlatformInUse())
        reportPlayer("update", false);
}

// The player state ids and what each sets; ids not listed are ignored.
const std::vector<DataCenter::PlayerStat>& DataCenter::playerStats()
{
    // The setters use player directly and rely on updatePlayerState having checked it. Fields set
    // through toInt32 lose any fraction, so 12.7 becomes 12, while those set through toNumber keep
    // it. Level and charge go through methods because they compare old and new values first.
    static const std::vector<PlayerStat> table = {
        { TILI, "TILI", [](DataCenter& c, const runtime::Value& v) { c.player->tili = v.toInt32(); } },
        { WEIWANG, "WEIWANG", [](DataCenter& c, const runtime::Value& v) { c.player->weiwang = v.toNumber(); } },
        { NAME, "NAME", [](DataCenter& c, const runtime::Value& v) { c.player->name = v.toString(); } },
        { YUANBAO, "YUANBAO", [](DataCenter& c, const runtime::Value& v) { c.player->yuanbao = v.toNumber(); } },
        { YINBI, "YINBI", [](DataCenter& c, const runtime::Value& v) { c.player->yinbi = v.toNumber(); } },
        { YUANQI, "YUANQI", [](DataCenter& c, const runtime::Value& v) { c.player->yuanqi = v.toInt32(); } },
        { LEVEL, "LEVEL", [](DataCenter& c, const runtime::Value& v) { c.applyLevel(v); } },
        { VIP, "VIP", [](DataCenter& c, const runtime::Value& v) { c.player->vip = v.toInt32(); } },
        { YUANBAO_CHARGE, "YUANBAO_CHARGE", [](DataCenter& c, const runtime::Value& v) { c.applyCharge(v); } },
        { VIP_LEVEL_UP, "VIP_LEVEL_UP", [](DataCenter& c, const runtime::Value& v) {
             if (c.vipData->chongzhiPop)
                 c.vipData->chongzhiPop->refreshData();
             c.player->vip_levelup_need = v.toNumber();
         } },
    };
    return table;
}

void DataCenter::applyCharge(const runtime::Value& value)
{
    double total = value.toNumber();
    // Catches the first payment, the step from zero to a positive total, and must therefore run
    // before the total is replaced. Going from 0 to 60 refreshes an open store page; going from 60
    // to 120 does not.
    if (player->yuanbao_charge == 0 && total > 0 && _handle) {
        if (auto store = _handle->getUiFromStage<ui::displays::store::StorePage>())
            store->refreshFirstPay();
    }
    player->yuanbao_charge = total;
}

// A change that is not an object, or one before the first player record, is ignored.
void DataCenter::updatePlayerState(const runtime::Value& stat)
{
    if (!stat.isObject() || !player)
        return;
    // Keeps this object alive until the method ends, even if something a setter triggers drops the
    // last outside reference.
    auto self = selfRef();
    auto entries = stat.asObject().entries();
    for (auto& [key, value] : entries) {
        // Object keys are text, so "3" is turned into 3 before it is compared with the ids. A key
        // that is not numeric becomes NaN, which equals no id, and is passed over.
        double id = runtime::ecma::toNumber(key);
        for (auto& entry : playerStats()) {
            if (entry.id == id) {
                entry.apply(*this, value);
                break;
            }
        }
    }
    // Sent once after the loop, so pages never see a half-applied change. It goes out even when no
    // id was recognised.
    if (_handle)
        _handle->sendDataToUI(ClientDataType::PLAYER_DATA, player, 1000);
}

// Checks only and deducts nothing. Holding exactly the cost is enough: 50 against a cost of 50
// passes. On false a window has already been queued, so the caller just has to stop.
bool DataCenter::checkYuanBaoEnough(int32_t cost)
{
    if (player && player->yuanbao >= cost)
        return true;
    // A player who has paid before gets the notice, and one who has not gets the recharge
    // confirmation. Without a player record the second applies.
    if (player && player->yuanbao_charge > 0)
        VQPopUpManager::addPopUp(runtime::make<ui::displays::pop::YuanBaoNoticeWindow>(false), true);
    else
        VQPopUpManager::addPopUp(runtime::make<ui::displays::pop::ChongZhiConfirmWindow>(), true);
    return false;
}

void DataCenter::saveClintData(const std::string& key, const runtime::Value& data)
{
    // A second save under the same key replaces the first.
    _dataDict[key] = data;
}

runtime::Value DataCenter::getDataByType(const std::string& key) const
{
    auto found = _dataDict.find(key);
    // An unknown key gives a default value and adds no entry, so a caller cannot tell it from a
    // stored default value.
    return found == _dataDict.end() ? runtime::Value() : found->second;
}

void DataCenter::clearClintData()
{
    // Empties only the keyed store; the player, the managers and the configuration stay as they
    // are.
    _dataDict.clear();
}

// Without a configuration the field CZ cannot be read: fetch it again and decide when it
// arrives, refusing when it cannot be had.
void DataCenter::openChongZhiWindow()
{
    if (gameConfig.isNull() || !gameConfig.isObject()) {
        // Set before the load starts, because the load's handlers read this flag to learn that a
        // player is waiting for the decision.
        _chongZhiWaitsForConfig = true;
        Loading::showLoading(10, "");
        loadGameConfig();
        return;
    }
    // Loose equality sends 0, "0" and false to the account list. An undefined or null field does
    // not equal 0 and opens the window directly, as does 1.
    if (gameConfig["CZ"].looseEquals(runtime::Value(0))) {
        loadWhiteList();
        return;
    }
    VQPopUpManager::addPopUp(runtime::make<ui::displays::pop::ChongZhiPopWindow>(), true);
}

void DataCenter::loadGameConfig()
{
    fetchConfigFile(_configLoader, "GAMECONFIG.json", &DataCenter::loadCompleteHandler, &DataCenter::errorHandler);
}

void DataCenter::fetchConfigFile(runtime::Ref<runtime::net::URLLoader>& slot, const std::string& file,
    LoadHandler onComplete, LoadHandler onError)
{
    // Each slot holds one fetch at most: a repeated call closes the earlier one, so its answer
    // cannot arrive after the newer request.
    if (slot)
        slot->close();
    slot = runtime::make<runtime::net::URLLoader>();
    slot->setDataFormat("text");
    // Listeners are attached before load, so no result can be missed. Both kinds of error lead to
    // the same handler.
    slot->addEventListener("complete", runtime::listener(this, onComplete));
    slot->addEventListener("securityError", runtime::listener(this, onError));
    slot->addEventListener("ioError", runtime::listener(this, onError));
    // The random tail keeps a cache between here and the server from answering with an old copy.
    runtime::net::URLRequest request(common::Constants::Config_WebServer() + file + "?rnd=" + randomText());
    request.setMethod("GET");
    slot->load(request);
}

void DataCenter::loadCompleteHandler(runtime::events::Event&)
{
    // Moving the loader out empties the slot for a new fetch, while the local reference keeps the
    // loader and its data alive until the handler returns.
    auto loader = std::move(_configLoader);
    runtime::Value parsed = parseObject(loader->data(), "GAMECONFIG.json");
    // An unusable reply leaves the previous configuration in place, so a reload cannot destroy a
    // good one.
    if (!parsed.isNull())
        gameConfig = parsed;
    if (_chongZhiWaitsForConfig) {
        // Cleared before the window is tried again, so a later background load does not open it a
        // second time. The retry runs only with an object in hand, so it goes straight to the CZ
        // test and cannot loop back into loading.
        _chongZhiWaitsForConfig = false;
        Loading::hideLoading();
        if (gameConfig.isObject())
            openChongZhiWindow();
        else
            disabledCZ();
    }
}

void DataCenter::errorHandler(runtime::events::Event&)
{
    _configLoader = nullptr;
    // A failed load with nobody waiting passes silently; the notice is meant for a player who
    // asked for the window.
    if (_chongZhiWaitsForConfig) {
        _chongZhiWaitsForConfig = false;
        Loading::hideLoading();
        disabledCZ();
    }
}

void DataCenter::loadWhiteList()
{
    // Reached when CZ is zero: the window then depends on whether the stored account appears in
    // this list.
    fetchConfigFile(_whiteListLoader, "whiteList.json", &DataCenter::loadWhiteListHandler,
        &DataCenter::loadWhiteListErrorHandler);
    Loading::showLoading(10, "");
}

// A list that is not JSON, or has no `list`, refuses like an account that is not on it.
void DataCenter::loadWhiteListHandler(runtime::events::Event&)
{
    Loading::hideLoading();
    auto loader = std::move(_whiteListLoader);
    runtime::Value parsed = parseObject(loader->data(), "whiteList.json");
    const runtime::Value& list = parsed.isObject() ? parsed["list"] : parsed;
    // The account comes from the local parameters, and a missing one becomes empty text, which the
    // test below refuses before looking at the list.
    std::string account = common::LocalParams::getInstance().readString("account").value_or("");
    bool listed = false;
    if (list.isArray() && !account.empty()) {
        for (auto& name : list.asArray()) {
            // The match is exact, including case: with "Bob" in the list, the account "bob" is
            // refused. Entries that are not strings are passed over, so a number 1001 does not
            // match "1001".
            if (name.isString() && name.asString() == account) {
                listed = true;
                break;
            }
        }
    }
    if (listed)
        VQPopUpManager::addPopUp(runtime::make<ui::displays::pop::ChongZhiPopWindow>(), true);
    else
        disabledCZ();
}

void DataCenter::loadWhiteListErrorHandler(runtime::events::Event&)
{
    // Ends the wait started by loadWhiteList. A list that cannot be fetched refuses, so a failure
    // does not open the window.
    Loading::hideLoading();
    disabledCZ();
    _whiteListLoader = nullptr;
}

void DataCenter::disabledCZ()
{
    // Before initClientData there is no handle to show the notice, and the refusal passes without
    // a message.
    if (_handle)
        _handle->addSystemNotice(NOT_OPEN_NOTICE);
}

}
