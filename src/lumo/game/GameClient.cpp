/*
 * Carries the player from the web login to the game server. Account calls are form posts: a login
 * reply is kept as the signature and leads on to the channel list, and a registration can lead
 * into the same login. requestEnterGame then makes the VQClient, gives the game modules to their
 * listener slots there and connects. onConnection logs in with the kept signature, so the web
 * login has to come first. Registration and password data wait in member fields between a post and
 * its reply.
 */
#include "lumo/game/GameClient.h"

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/ChengJiuProcessor.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/client/handlers/CollectProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/FightProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/pop/DisconnectPop.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/SecureStore.h"
#include "runtime/Singletons.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/ByteArray.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"
#include "lumo/game/mod/ModAccount.h"
#include "lumo/game/mod/ModArena.h"
#include "lumo/game/mod/ModBanghui.h"
#include "lumo/game/mod/ModBattle.h"
#include "lumo/game/mod/ModCaiQuan.h"
#include "lumo/game/mod/ModCanBai.h"
#include "lumo/game/mod/ModCashShop.h"
#include "lumo/game/mod/ModChengJiu.h"
#include "lumo/game/mod/ModChiji.h"
#include "lumo/game/mod/ModCollect.h"
#include "lumo/game/mod/ModContinuousLogin.h"
#include "lumo/game/mod/ModCzHuodong.h"
#include "lumo/game/mod/ModDie.h"
#include "lumo/game/mod/ModEquip.h"
#include "lumo/game/mod/ModFight.h"
#include "lumo/game/mod/ModFriend.h"
#include "lumo/game/mod/ModFudi.h"
#include "lumo/game/mod/ModItem.h"
#include "lumo/game/mod/ModJue.h"
#include "lumo/game/mod/ModLTHuodong.h"
#include "lumo/game/mod/ModLevelPrize.h"
#include "lumo/game/mod/ModMail.h"
#include "lumo/game/mod/ModMessage.h"
#include "lumo/game/mod/ModPlayer.h"
#include "lumo/game/mod/ModQuest.h"
#include "lumo/game/mod/ModRole.h"
#include "lumo/game/mod/ModSkill.h"
#include "lumo/game/mod/ModSpirit.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/game/mod/ModTea.h"
#include "lumo/game/mod/ModTeam.h"
#include "lumo/game/mod/ModWorldBoss.h"
#include "lumo/game/mod/ModXuyuan.h"
#include "lumo/game/mod/ModZhaoCai.h"
#include "lumo/game/mod/ModZhidian.h"
#include "lumo/idea/activity/ModActivity.h"
#include "lumo/idea/fb/ModFB.h"

namespace lumo::game {

using common::Debug;
using ui::common::Loading;

namespace {

// Tells whether a listener slot refers to the same object as a client field, whether the slot is a
// weak or a strong reference.
template <class Slot, class Field>
bool holds(const Slot& slot, const Field& field)
{
    // A slot with lock() is weak and has to be locked before it can be compared; an expired one
    // locks to null and so matches only a null field. The choice is made at compile time, so the
    // branch that does not fit the slot's type need not compile.
    if constexpr (requires { slot.lock(); })
        return slot.lock() == field;
    else
        return slot == field;
}

using mod::hub;

// Takes a std::string, so a null text must not reach it: building a string from a null pointer is
// undefined.
void notice(const std::string& text)
{
    hub()->addSystemNotice(text);
}

// Result codes of registration, password change and password reset, with their texts.
struct CodeTexts {
    // The number the server sends. The three texts after it belong to different requests, so one
    // number can read differently in each.
    int32_t code;
    // Null for code 0, because a zero reply to a registration is a success and is handled before
    // the table is used. The same holds for changePassword.
    const char* registration;
    const char* changePassword;
    const char* reset;
};

// One row for each code from 0 to 10. Code 6, for example, is a general failure for registration
// and password change, but tells a reset that the mailbox already exists, so a change to one
// column must leave the others alone.
constexpr CodeTexts kCodeTexts[] = {
    { 0, nullptr, nullptr, "系统已经向你绑定的邮箱发送邮件!" },
    { 1, "账号已经存在", "修改失败~", "账户已存在" },
    { 2, "db 错误", "db 错误", "数据库错误" },
    { 3, "注册失败~", "密码错误", "密码错误" },
    { 4, "注册失败~", "账号不存在", "账号不存在" },
    { 5, "参数错误", "参数错误", "参数错误" },
    { 6, "注册失败~", "修改失败~", "邮箱已存在!" },
    { 7, "注册失败~", "修改失败~", "该帐号还没有绑定邮箱~" },
    { 8, "身份证号无效", "身份证号无效", "该帐号还没有绑定邮箱~" },
    { 9, "姓名无效", "姓名无效", "该帐号还没有绑定邮箱~" },
    { 10, "身份证号已被使用", "身份证号已被使用", "该帐号还没有绑定邮箱~" },
};
// Stands outside the table, so its own code is not compared. It serves numbers that have no row
// and replies that hold no number.
constexpr CodeTexts kOtherCode { -1, "注册失败~", "修改失败~", "该帐号还没有绑定邮箱~" };

// Returns a reference to static data, which callers may keep. The parameter is 64 bits wide to
// hold whatever integerCode returns: cut to 32 bits, 4294967297 would turn into 1 and show the
// text for an existing account.
const CodeTexts& textsFor(int64_t code)
{
    for (auto& entry : kCodeTexts) {
        if (entry.code == code)
            return entry;
    }
    return kOtherCode;
}

// Also shown when a password reset fails, so a change of wording reaches both places.
constexpr const char* kLoginFailed = "无法连接登陆服务器~";
constexpr const char* kChannelListFailed = "请求服务器列表失败~";
constexpr const char* kRegistrationFailed = "注册失败~";
constexpr const char* kChangePassFailed = "修改失败~";

// A bare integer (surrounding white space allowed); anything else, an error page for instance,
// is no code at all.
std::optional<int64_t> integerCode(const std::string& text)
{
    // White space is cut at both ends, so a 0 followed by a line break still reads as 0. In an
    // empty or blank reply there is nothing to find, and it gives no code, so it cannot pass for
    // success.
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return std::nullopt;
    // The view points into text, which outlives it here. The npos test has to come first, or the
    // start would lie outside the string.
    std::string_view digits(text.data() + begin, end - begin + 1);
    // i is the index of the first digit: 1 for "-3", 0 for "3".
    size_t i = (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    // A lone sign has no digits and is refused. So is "12345678901" with its eleven digits; ten
    // digits are at most 9999999999, which fits in 64 bits.
    if (i == digits.size() || digits.size() - i > 10)
        return std::nullopt;
    for (size_t k = i; k < digits.size(); ++k) {
        if (digits[k] < '0' || digits[k] > '9')
            return std::nullopt;
    }
    // Only an optional sign and one to ten digits get this far, so stoll has no reason to throw.
    return std::stoll(std::string(digits));
}

// A reply that should be a JSON object, or null when it is not one.
runtime::Value objectReply(const std::string& text)
{
    // A parse error and valid JSON of another kind come out the same: an HTML error page throws
    // and is caught, a bare 7 parses but is no object, and both give null. Callers then need a
    // single isNull test.
    try {
        runtime::Value parsed = runtime::JSON::parse(text);
        if (parsed.isObject())
            return parsed;
    } catch (const std::exception&) {
    }
    return runtime::Value::null();
}

}

// Makes the client at the first call. The static flag registers the reset hook once per process,
// so a client made after a reset does not add a second hook.
GameClient& GameClient::inst()
{
    if (!_inst) {
        static const bool registered = (runtime::registerSingletonReset([] { resetInstance(); }), true);
        (void)registered;
        _inst = runtime::make<GameClient>();
    }
    return *_inst;
}

void GameClient::resetInstance()
{
    // Open posts carry callbacks with a raw pointer to this client, so they are closed while it
    // still exists; dropping the reference first could leave them pointing at a freed object.
    if (_inst)
        _inst->_posts.closeAll();
    _inst = nullptr;
}

// The one place that pairs each module with the slot it listens on. init walks it to attach the
// modules, and the second function of a row tells through holds whether its pairing is in place.
const std::vector<GameClient::ListenerBinding>& GameClient::listenerBindings()
{
    // A row names the client's field, the VQClient accessor and the slot, then gives a number and
    // the two functions. The names are not always alike: modCaiQuan_ goes to modCaiquan, modDie_
    // to ModDie and _modFb to fbProcessor. modFudi serves two modules, modFudi_ through listener
    // and modContinuousLogin_ through loginListener, so neither the accessor nor the number, 20 in
    // both rows, identifies a row by itself.
    static const std::vector<ListenerBinding> table = {
        { "modAccount_", "modAccount", "listener", 2, [](GameClient& c, net::client::VQClient& v) { v.modAccount()->listener = c.modAccount_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modAccount()->listener, c.modAccount_); } },
        { "modEquip_", "modEquip", "listener", 5, [](GameClient& c, net::client::VQClient& v) { v.modEquip()->listener = c.modEquip_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modEquip()->listener, c.modEquip_); } },
        { "modItem_", "modItem", "listener", 7, [](GameClient& c, net::client::VQClient& v) { v.modItem()->listener = c.modItem_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modItem()->listener, c.modItem_); } },
        { "modPlayer_", "modPlayer", "listener", 3, [](GameClient& c, net::client::VQClient& v) { v.modPlayer()->listener = c.modPlayer_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modPlayer()->listener, c.modPlayer_); } },
        { "modQuest_", "modQuest", "listener", 4, [](GameClient& c, net::client::VQClient& v) { v.modQuest()->listener = c.modQuest_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modQuest()->listener, c.modQuest_); } },
        { "modRole_", "modRole", "listener", 8, [](GameClient& c, net::client::VQClient& v) { v.modRole()->listener = c.modRole_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modRole()->listener, c.modRole_); } },
        { "modSkill_", "modSkill", "listener", 6, [](GameClient& c, net::client::VQClient& v) { v.modSkill()->listener = c.modSkill_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modSkill()->listener, c.modSkill_); } },
        { "modTeam_", "modTeam", "listener", 9, [](GameClient& c, net::client::VQClient& v) { v.modTeam()->listener = c.modTeam_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modTeam()->listener, c.modTeam_); } },
        { "modFight_", "modFight", "listener", 11, [](GameClient& c, net::client::VQClient& v) { v.modFight()->listener = c.modFight_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modFight()->listener, c.modFight_); } },
        { "modMessage_", "modMessage", "listener", 10, [](GameClient& c, net::client::VQClient& v) { v.modMessage()->listener = c.modMessage_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modMessage()->listener, c.modMessage_); } },
        { "modCollect_", "modCollect", "listener", 12, [](GameClient& c, net::client::VQClient& v) { v.modCollect()->listener = c.modCollect_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modCollect()->listener, c.modCollect_); } },
        { "modArena_", "modArena", "listener", 13, [](GameClient& c, net::client::VQClient& v) { v.modArena()->listener = c.modArena_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modArena()->listener, c.modArena_); } },
        { "modJue_", "modJue", "listener", 14, [](GameClient& c, net::client::VQClient& v) { v.modJue()->listener = c.modJue_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modJue()->listener, c.modJue_); } },
        { "modMail_", "modMail", "listener", 15, [](GameClient& c, net::client::VQClient& v) { v.modMail()->listener = c.modMail_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modMail()->listener, c.modMail_); } },
        { "modChiji_", "modChiji", "listener", 18, [](GameClient& c, net::client::VQClient& v) { v.modChiji()->listener = c.modChiji_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modChiji()->listener, c.modChiji_); } },
        { "modLevelPrize_", "modLevelPrize", "listener", 19, [](GameClient& c, net::client::VQClient& v) { v.modLevelPrize()->listener = c.modLevelPrize_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modLevelPrize()->listener, c.modLevelPrize_); } },
        { "modFudi_", "modFudi", "listener", 20, [](GameClient& c, net::client::VQClient& v) { v.modFudi()->listener = c.modFudi_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modFudi()->listener, c.modFudi_); } },
        { "modCanBai_", "modCanBai", "listener", 22, [](GameClient& c, net::client::VQClient& v) { v.modCanBai()->listener = c.modCanBai_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modCanBai()->listener, c.modCanBai_); } },
        { "modZhidian_", "modZhidian", "listener", 23, [](GameClient& c, net::client::VQClient& v) { v.modZhidian()->listener = c.modZhidian_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modZhidian()->listener, c.modZhidian_); } },
        { "modFriend_", "modFriend", "listener", 21, [](GameClient& c, net::client::VQClient& v) { v.modFriend()->listener = c.modFriend_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modFriend()->listener, c.modFriend_); } },
        { "modBattle_", "modBattle", "listener", 24, [](GameClient& c, net::client::VQClient& v) { v.modBattle()->listener = c.modBattle_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modBattle()->listener, c.modBattle_); } },
        { "modCashShop_", "modCashShop", "listener", 17, [](GameClient& c, net::client::VQClient& v) { v.modCashShop()->listener = c.modCashShop_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modCashShop()->listener, c.modCashShop_); } },
        { "modXuyuan_", "modXuyuan", "listener", 25, [](GameClient& c, net::client::VQClient& v) { v.modXuyuan()->listener = c.modXuyuan_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modXuyuan()->listener, c.modXuyuan_); } },
        { "modZhaocai_", "modZhaocai", "listener", 26, [](GameClient& c, net::client::VQClient& v) { v.modZhaocai()->listener = c.modZhaocai_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modZhaocai()->listener, c.modZhaocai_); } },
        { "modCZHuoDong_", "modCZHuoDong", "listener", 28, [](GameClient& c, net::client::VQClient& v) { v.modCZHuoDong()->listener = c.modCZHuoDong_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modCZHuoDong()->listener, c.modCZHuoDong_); } },
        { "modDie_", "ModDie", "listener", 30, [](GameClient& c, net::client::VQClient& v) { v.ModDie()->listener = c.modDie_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.ModDie()->listener, c.modDie_); } },
        { "modWorldBoss_", "modWorldBoss", "listener", 27, [](GameClient& c, net::client::VQClient& v) { v.modWorldBoss()->listener = c.modWorldBoss_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modWorldBoss()->listener, c.modWorldBoss_); } },
        { "modCaiQuan_", "modCaiquan", "listener", 29, [](GameClient& c, net::client::VQClient& v) { v.modCaiquan()->listener = c.modCaiQuan_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modCaiquan()->listener, c.modCaiQuan_); } },
        { "modChengJiu_", "modChengJiu", "listener", 31, [](GameClient& c, net::client::VQClient& v) { v.modChengJiu()->listener = c.modChengJiu_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modChengJiu()->listener, c.modChengJiu_); } },
        { "modSpirit_", "modSpirit", "listener", 32, [](GameClient& c, net::client::VQClient& v) { v.modSpirit()->listener = c.modSpirit_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modSpirit()->listener, c.modSpirit_); } },
        { "modTea_", "modTea", "listener", 33, [](GameClient& c, net::client::VQClient& v) { v.modTea()->listener = c.modTea_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modTea()->listener, c.modTea_); } },
        { "modBanghui_", "modBanghui", "listener", 34, [](GameClient& c, net::client::VQClient& v) { v.modBanghui()->listener = c.modBanghui_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modBanghui()->listener, c.modBanghui_); } },
        { "modContinuousLogin_", "modFudi", "loginListener", 20, [](GameClient& c, net::client::VQClient& v) { v.modFudi()->loginListener = c.modContinuousLogin_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modFudi()->loginListener, c.modContinuousLogin_); } },
        { "_modFb", "fbProcessor", "listener", 99, [](GameClient& c, net::client::VQClient& v) { v.fbProcessor()->listener = c._modFb; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.fbProcessor()->listener, c._modFb); } },
        { "modLTHuodong_", "modLTHuodong", "listener", 37, [](GameClient& c, net::client::VQClient& v) { v.modLTHuodong()->listener = c.modLTHuodong_; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modLTHuodong()->listener, c.modLTHuodong_); } },
        { "_modActivity", "modActivity", "listener", 98, [](GameClient& c, net::client::VQClient& v) { v.modActivity()->listener = c._modActivity; },
          [](const GameClient& c, const net::client::VQClient& v) { return holds(v.modActivity()->listener, c._modActivity); } },
    };
    // The table is built once and outlives a reset of the client. That works because its functions
    // capture nothing and take both clients as arguments.
    return table;
}

GameClient::GameClient()
{
    isAutoConnected = true;
    // The modules are made here, before there is a VQClient, because init assigns these fields to
    // the slots and a field left null would attach null. A new module needs a line here and a row
    // in listenerBindings.
    modAccount_ = runtime::make<mod::ModAccount>();
    modEquip_ = runtime::make<mod::ModEquip>();
    modItem_ = runtime::make<mod::ModItem>();
    modPlayer_ = runtime::make<mod::ModPlayer>();
    modQuest_ = runtime::make<mod::ModQuest>();
    modRole_ = runtime::make<mod::ModRole>();
    modSkill_ = runtime::make<mod::ModSkill>();
    modTeam_ = runtime::make<mod::ModTeam>();
    modFight_ = runtime::make<mod::ModFight>();
    modMessage_ = runtime::make<mod::ModMessage>();
    modCollect_ = runtime::make<mod::ModCollect>();
    modArena_ = runtime::make<mod::ModArena>();
    modJue_ = runtime::make<mod::ModJue>();
    modMail_ = runtime::make<mod::ModMail>();
    modChiji_ = runtime::make<mod::ModChiji>();
    modLevelPrize_ = runtime::make<mod::ModLevelPrize>();
    modFudi_ = runtime::make<mod::ModFudi>();
    modCanBai_ = runtime::make<mod::ModCanBai>();
    modZhidian_ = runtime::make<mod::ModZhidian>();
    modFriend_ = runtime::make<mod::ModFriend>();
    modBattle_ = runtime::make<mod::ModBattle>();
    modCashShop_ = runtime::make<mod::ModCashShop>();
    modXuyuan_ = runtime::make<mod::ModXuyuan>();
    modZhaocai_ = runtime::make<mod::ModZhaoCai>();
    modCZHuoDong_ = runtime::make<mod::ModCzHuodong>();
    modDie_ = runtime::make<mod::ModDie>();
    modWorldBoss_ = runtime::make<mod::ModWorldBoss>();
    modCaiQuan_ = runtime::make<mod::ModCaiQuan>();
    modChengJiu_ = runtime::make<mod::ModChengJiu>();
    modSpirit_ = runtime::make<mod::ModSpirit>();
    modTea_ = runtime::make<mod::ModTea>();
    modBanghui_ = runtime::make<mod::ModBanghui>();
    modContinuousLogin_ = runtime::make<mod::ModContinuousLogin>();
    _modFb = runtime::make<idea::fb::ModFB>();
    modLTHuodong_ = runtime::make<mod::ModLTHuodong>();
    _modActivity = runtime::make<idea::activity::ModActivity>();
}

GameClient::~GameClient() = default;

void GameClient::init(const std::string& host, int32_t port)
{
    // The first call wins: once there is a client, a later call with another host or port changes
    // nothing. This also lets requestEnterGame run again without building a second client.
    if (client_)
        return;
    client_ = runtime::make<net::client::VQClient>(host, port);
    // The base listener and the module slots are filled before init returns, so they are in place
    // by the time requestEnterGame connects.
    client_->setBaseListener(std::static_pointer_cast<GameClient>(selfRef()));
    for (auto& binding : listenerBindings())
        binding.attach(*this, *client_);
}

// Connecting before init is a caller error; it does nothing rather than fail.
void GameClient::connect()
{
    if (client_)
        client_->connect();
}

void GameClient::requestEnterGame()
{
    // Address and port are read at this moment, so the server has to be set in Constants before
    // the first call.
    init(common::Constants::Config_ServerIP(), common::Constants::Config_ServerPort());
    connect();
    Loading::showLoading(10, "");
}

void GameClient::onConnection()
{
    Debug::qeTrace("connected ");
    isConnected = true;
    // With no stored account the name is an empty string and the login is still sent. The
    // signature that goes with it is the whole text of the last web login reply.
    std::string account = common::LocalParams::getInstance().readString("account").value_or("");
    client_->modAccount()->requestLogin(account, common::Constants::Config_ServerID(), _signature, account,
        runtime::Value::newObject());
    // The event goes out as soon as requestLogin returns; no answer from the server is looked at
    // here first. There may be no game object, hence the test.
    if (auto& game = hub()->game())
        game->dispatchEventWith("eventGameLogined");
}

// The argument is not read, so a real loss and a failed home data call look the same to the
// player. The loading cover is taken down before the prompt goes up.
void GameClient::onConnectionLost(bool)
{
    Debug::qeTrace("onConnectionLost");
    isConnected = false;
    Loading::hideLoading();
    ui::common::VQPopUpManager::addPopUp(runtime::make<ui::displays::pop::DisconnectPop>(), true);
}

// Matches two calls of the player module, entering the game and the user data query. Module and
// act are both tested, so an equal act number in another module does not count.
bool GameClient::isHomeDataCall(int32_t moduleId, int32_t act)
{
    using net::client::handlers::PlayerProcessor;
    return moduleId == net::client::ModuleCodes::MOD_PLAYER
        && (act == PlayerProcessor::ACT_ENTER_GAME || act == PlayerProcessor::ACT_USER_DATA_QUERY);
}

void GameClient::onHomeDataFailed()
{
    Debug::qeTrace("home data call failed");
    // One prompt however many of the calls failed.
    if (ui::common::VQPopUpManager::getPopUpByClassName<ui::displays::pop::DisconnectPop>())
        return;
    // Reuses the handling of a lost connection, so isConnected also becomes false and the loading
    // cover goes away.
    onConnectionLost(false);
}

// Drops the error without a notice and leaves the connection state and the loading cover as they
// are.
void GameClient::onDecodingError(const runtime::Error&)
{
}

// Every account call is one form POST; the reply text goes to onReply, a transport failure
// to onFailure (when the call has one).
void GameClient::post(const std::string& url, const runtime::Ref<runtime::net::URLVariables>& form, ReplyHandler onReply,
    FailureHandler onFailure)
{
    // Stays empty when the call has no failure handler, as in requestWriteRecentChannel; a failure
    // then shows the player nothing from here.
    runtime::net::FormPosts::OnFail failed;
    if (onFailure)
        failed = [this, onFailure](bool) { (this->*onFailure)(); };
    // onReply is a member function pointer, so a new account call needs just a method that takes
    // the reply text. The lambdas hold a raw this, which is why resetInstance has to close _posts
    // before it lets the client go.
    _posts.post(*this, url, form, [this, onReply](const std::string& text) { (this->*onReply)(text); }, std::move(failed));
}

// Sends the values by position, not by name, so their order matters. After a registration the
// account, the password and Game::CID become param1, param2 and param3.
void GameClient::requestLogin(const runtime::ValueArray& values)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    for (size_t i = 0; i < values.size(); ++i)
        form->set("param" + std::to_string(i + 1), values[i]);
    // The first value is taken as the user id. An empty list gives an empty id, since front() on
    // an empty vector is undefined.
    GlobalVars::userId = values.empty() ? std::string() : values.front().toString();
    post(common::Constants::config_authUrl(), form, &GameClient::onLoginReply, &GameClient::onLoginFailed);
    Loading::showLoading(20, "");
}

// Also called by onLoginReply for a reply that is no JSON object, so a broken answer and no answer
// read the same to the player.
void GameClient::onLoginFailed()
{
    notice(kLoginFailed);
    Loading::hideLoading();
}

// The reply is the signature whatever it says; only an object with no `err`, or an `err`
// loosely equal to 0, is a login.
void GameClient::onLoginReply(const std::string& text)
{
    // Kept as raw text because onConnection passes it on unchanged; text rebuilt from the parsed
    // object might differ. A refused login replaces an earlier signature too.
    _signature = text;
    runtime::Value reply = objectReply(text);
    if (reply.isNull()) {
        onLoginFailed();
        return;
    }
    // No err, err 0 and err "0" go on to the channel list, while err 3 stops here and shows the
    // server's msg.
    if (reply.has("err") && !reply["err"].looseEquals(runtime::Value(0))) {
        Loading::hideLoading();
        // A missing or null msg becomes an empty notice instead of the text form of a null value.
        notice(reply["msg"].isNullish() ? std::string() : reply["msg"].toString());
        return;
    }
    GlobalVars::openId = reply["openid"].toString();
    // The platform object is asked for only when the flag is 0 or more; with a negative flag the
    // reply is not handed to it.
    if (platforms::PlatformConstants::platformFlag >= 0)
        platforms::PlatformConfig::platform()->setPlatformData(reply);
    // The list is requested under the openid from this reply, so this call has to follow the
    // assignment above.
    requestChannelList(GlobalVars::openId);
}

void GameClient::requestChannelList(const std::string& account_name)
{
    Loading::showLoading(10, "");
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("openid", account_name);
    post(common::Constants::Channel_Url(), form, &GameClient::onChannelListReply, &GameClient::onChannelListFailed);
}

// Serves a transport failure as well as a reply that is not a JSON object.
void GameClient::onChannelListFailed()
{
    notice(kChannelListFailed);
    Loading::hideLoading();
}

void GameClient::onChannelListReply(const std::string& text)
{
    runtime::Value reply = objectReply(text);
    if (reply.isNull()) {
        onChannelListFailed();
        return;
    }
    // The flag is on only for a value loosely equal to 1. A reply without it writes 0, so a 1
    // stored by an earlier reply does not survive.
    bool debuger = reply.has("debuger") && reply["debuger"].looseEquals(runtime::Value(1));
    common::LocalParams::getInstance().writeInt("debuger", debuger ? 1 : 0, true);
    // The login page may have left the stage before the reply comes; the list is then dropped.
    if (auto page = hub()->getUiFromStage<ui::displays::login::LoginPage2>())
        page->showChanelView(reply);
}

void GameClient::requestWriteRecentChannel(const std::string& serverId, const std::string& account_name)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("openid", account_name);
    form->set("server_id", serverId);
    // Entering the game does not wait for this call, and with no failure handler a failed post
    // shows no notice.
    post(common::Constants::Recent_login_Url(), form, &GameClient::onRecentReply, nullptr);
}

void GameClient::onRecentReply(const std::string&)
{
    Debug::qeTrace("recent server recorded");
}

// When registered is set, it replaces the automatic login that otherwise follows a successful
// registration. It is not called on failure.
void GameClient::requestCreateAccount(const std::string& account_name, const std::string& account_pass,
    const std::string& mobile, const std::string& personName, const std::string& personCode, std::function<void()> registered)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("account_name", account_name);
    form->set("account_pass", account_pass);
    form->set("channel", Game::CID);
    form->set("mobile", mobile);
    form->set("fullname", personName);
    form->set("cardid", personCode);
    // The handler for the reply gets only its text, so the account, password and callback wait in
    // these fields. There is one set of them: a call made before the last reply arrives replaces
    // the values, so registrations have to go one at a time.
    _pendingAccount = account_name;
    _pendingPassword = account_pass;
    _pendingRegistered = std::move(registered);
    post(common::Constants::config_regUrl(), form, &GameClient::onCreateAccountReply, &GameClient::onCreateAccountFailed);
}

void GameClient::onCreateAccountFailed()
{
    // The password and the callback are dropped at once, so neither stays behind after a failed
    // post.
    _pendingPassword.clear();
    _pendingRegistered = nullptr;
    notice(kRegistrationFailed);
    Loading::hideLoading();
}

// The password goes to the secure store only, never to the parameter file.
void GameClient::onCreateAccountReply(const std::string& text)
{
    // All three are taken into locals before anything else runs, since the callback or the login
    // below may lead to another registration that fills the fields again.
    std::string account = std::move(_pendingAccount);
    std::string password = std::move(_pendingPassword);
    auto registered = std::move(_pendingRegistered);
    // A moved-from string or function is valid but its content is unspecified, so the fields are
    // emptied explicitly.
    _pendingAccount.clear();
    _pendingPassword.clear();
    _pendingRegistered = nullptr;
    auto code = integerCode(text);
    // Only a bare integer 0 is a success. Text that is not a number yields no code and falls
    // through to the notice at the end.
    if (code && *code == 0) {
        common::LocalParams::getInstance().writeString("account", account, true);
        // The server has accepted the account by now, so a failing secure store costs only the
        // saved password: the exception is caught and the login or the callback still follows.
        try {
            runtime::SecureStore::setItem("password", *runtime::utils::ByteArray::fromString(password));
        } catch (const std::exception&) {
            Debug::qeTrace("password not kept");
        }
        // With a callback the caller takes over and no login is sent from here. The loading cover
        // goes first, so one that the callback puts up is not taken down again.
        if (registered) {
            Loading::hideLoading();
            registered();
            return;
        }
        // Uses the local copies, because the pending fields are already empty.
        requestLogin({ runtime::Value(account), runtime::Value(password), runtime::Value(Game::CID) });
        Loading::showLoading(20, "");
        return;
    }
    // 0 was handled above, so the null text of row 0 cannot get here. Code 1 gives the text for an
    // existing account; 42 and a reply without a number both give the text of kOtherCode.
    notice(code ? textsFor(*code).registration : kOtherCode.registration);
    Loading::hideLoading();
}

void GameClient::requestChangePass(const std::string& account_name, const std::string& old_pass, const std::string& new_pass)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("account_name", account_name);
    form->set("old_pass", old_pass);
    form->set("new_pass", new_pass);
    // Kept only until the reply: the secure store takes it when the change succeeded, so the
    // next login form is filled with the password that now works.
    _pendingNewPassword = new_pass;
    post(common::Constants::config_changePassUrl(), form, &GameClient::onChangePassReply, &GameClient::onChangePassFailed);
}

void GameClient::onChangePassFailed()
{
    // Without this the unused new password would stay in memory until the next change request.
    _pendingNewPassword.clear();
    notice(kChangePassFailed);
    Loading::hideLoading();
}

void GameClient::onChangePassReply(const std::string& text)
{
    auto code = integerCode(text);
    // Taken out before the result is looked at, so the field is empty after a refusal as well as
    // after a success.
    std::string password = std::move(_pendingNewPassword);
    _pendingNewPassword.clear();
    if (code && *code == 0) {
        common::LocalParams::getInstance().writeString(common::LocalParams::PARAM_PASSWORD, password, true);
        hub()->ui()->swapPage("0108");
    } else {
        // The zero case went the other way, so the null text of row 0 is not reached. Code 3 reads
        // as a wrong password here, though the same number is a general failure for a
        // registration.
        notice(code ? textsFor(*code).changePassword : kOtherCode.changePassword);
    }
    Loading::hideLoading();
}

void GameClient::forgetAccount(const std::string& name)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("username", name);
    const runtime::Value& domain = RequestConfig::responseData["snsYDDomain"];
    // Without a domain in the configuration nothing is sent, and the reset ends as a failed post
    // would. The return also skips the loading cover below, which no reply would take down.
    if (!domain.isString()) {
        onResetFailed();
        return;
    }
    // The path is joined on as it is, so the configured domain has to end in a slash.
    post(domain.asString() + "account/resetPassword.php", form, &GameClient::onResetReply, &GameClient::onResetFailed);
    Loading::showLoading(20, "");
}

void GameClient::onResetFailed()
{
    notice(kLoginFailed);
    Loading::hideLoading();
}

void GameClient::onResetReply(const std::string& text)
{
    runtime::Value reply = objectReply(text);
    if (reply.isNull()) {
        onResetFailed();
        return;
    }
    Loading::hideLoading();
    const runtime::Value& status = reply["status"];
    // Only a JSON number counts: 0 gives the text that a mail was sent, while a missing status or
    // the string "0" becomes -1, which no row has, and ends in kOtherCode. Unlike the other two
    // requests, a reset takes its success text from the table too, so row 0 must keep a text in
    // this column.
    notice(textsFor(status.isNumber() ? static_cast<int64_t>(status.toNumber()) : -1).reset);
}

}
