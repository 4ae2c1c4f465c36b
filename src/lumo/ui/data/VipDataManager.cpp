#include "lumo/ui/data/VipDataManager.h"

#include <algorithm>
#include <cmath>

#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "com/toolbox/crypto/MD5.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/components/ChongZhiZFBWebView.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "lumo/ui/displays/pop/CDKeyResult.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "platforms/PlatformBase.h"
#include "runtime/Bind.h"
#include "runtime/Date.h"
#include "runtime/Ecma.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/Timing.h"
#include "toplevel/Lang.h"

namespace lumo::ui::data {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::ui::common::Loading;

namespace {

runtime::Value item(int32_t itemid, int32_t quantity, std::string name)
{
    auto entry = runtime::Value::newObject();
    entry.set("itemid", itemid);
    entry.set("quantity", quantity);
    entry.set("name", std::move(name));
    return entry;
}

runtime::Value itemOf(const runtime::Value& row)
{
    return item(row["id"].toInt32(), row["q"].toInt32(), row["n"].isNullish() ? std::string() : row["n"].toString());
}

void systemNotice(const std::string& text)
{
    if (support::hub())
        support::hub()->addSystemNotice(text);
}

// The gift-code replies that are a plain notice.
struct CodeNotice {
    const char* reply;
    const char* const* text;
};
// The recharge result codes that are a failure, and their notice; other codes read as 0.
struct ChargeFailure {
    int32_t suc;
    const char* const* text;
};
const ChargeFailure kChargeFailures[] = {
    { -1, &Lang::VIPDATAMANAGER_SIGN_ERR },
    { 0, &Lang::VIPDATAMANAGER_BUY_FAIL },
    { 2, &Lang::VIPDATAMANAGER_NOACTIVE },
    { 3, &Lang::VIPDATAMANAGER_CARD_USED },
    { 4, &Lang::VIPDATAMANAGER_CARD_TIMEOUT },
    { 5, &Lang::VIPDATAMANAGER_SYSTEM_BUSY },
    { 6, &Lang::VIPDATAMANAGER_PASS_ERR },
};

std::string storedAccount() { return lumo::common::LocalParams::getInstance().readString("account").value_or(""); }

// A field the order must carry to be paid against: present, and not an empty text.
bool orderHas(const runtime::Value& order, const char* key)
{
    const runtime::Value* value = order.asObject().find(key);
    return value && !value->isNullish() && !(value->isString() && value->asString().empty());
}

const CodeNotice kCodeNotices[] = {
    { "1", &Lang::VIPDATAMANAGER_CODE_1 },
    { "2", &Lang::VIPDATAMANAGER_CODE_2 },
    { "3", &Lang::VIPDATAMANAGER_CODE_3 },
    { "4", &Lang::VIPDATAMANAGER_CODE_4 },
};

}

VipDataManager::VipDataManager() = default;
VipDataManager::~VipDataManager() { runtime::utils::clearTimeout(_chargeWait); }

int32_t VipDataManager::vip() const
{
    auto* data = support::center().get();
    return data && data->player ? data->player->vip : 0;
}

std::string VipDataManager::offerTable() const
{
    return platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore ? "CzHuodong_AppStroe"
                                                                                                         : "CzHuodong";
}

bool VipDataManager::isVipLiBao(int32_t id)
{
    runtime::Value rows = DatTool::getDatObj("Vip", runtime::Value("vip"));
    if (!rows.isObject())
        return false;
    for (auto& [level, row] : rows.asObject().entries()) {
        if (row.isObject() && row["libao"].looseEquals(runtime::Value(id)))
            return true;
    }
    return false;
}

runtime::ValueArray VipDataManager::getVipContent()
{
    runtime::ValueArray rows;
    runtime::Value table = DatTool::getDatObj("Vip", runtime::Value("vip"));
    if (!table.isObject())
        return rows;
    for (int32_t level = 1; level <= VIP_ROWS_MAX; ++level) {
        const runtime::Value* row = table.asObject().find(std::to_string(level));
        if (!row || row->isNullish())
            break;
        rows.push_back(*row);
    }
    return rows;
}

runtime::Value VipDataManager::firstChargeEntry()
{
    if (!firstChargeRes || DatTool::getDatObj("LiBao", runtime::Value(libao_first)).isNullish())
        return runtime::Value::null();
    int32_t charge = firstChargeRes->charge;
    int32_t yuanbaoFetched = firstChargeRes->yuanbaoFetched;
    int32_t libaoFetched = firstChargeRes->libaoFetched;
    auto& setting = game::GlobalVars::setting;
    bool openFRC = setting && setting->openFRC;
    runtime::Value offer = openFRC ? DatTool::getDatObj(offerTable(), runtime::Value("frc")) : runtime::Value::null();
    auto items = runtime::Value::newArray();
    if (charge == 0 || (charge > 0 && yuanbaoFetched == 0)) {
        if (openFRC && offer.isObject() && offer.asObject().has("r0"))
            game::GlobalVars::sFirstCashMultiple = offer["r0"]["n"].toString();
        items.push(item(-1, 1, game::GlobalVars::sFirstCashMultiple));
    }
    if (charge == 0 || (charge > 0 && yuanbaoFetched != 0 && libaoFetched == 0)) {
        if (openFRC && offer.isObject()) {
            for (const char* key : { "r1", "r2", "r3" })
                items.push(itemOf(offer[key]));
        } else {
            items.push(item(-2, 1, "百万苏兰"));
            items.push(item(22030009, 1, "墨镜"));
            items.push(item(25070001, 100, "100秘制朱玉球"));
        }
    }
    std::string type;
    if (charge == 0)
        type = "first";
    else if (charge > 0 && yuanbaoFetched == 0)
        type = "getyuanbao";
    else if (charge > 0 && libaoFetched == 0)
        type = "getlibao";
    if (type.empty())
        return runtime::Value::null();
    auto entry = runtime::Value::newObject();
    entry.set("type", type);
    entry.set("items", items);
    return entry;
}

// Data files without the offers' "cz" record give no recharge entries.
runtime::ValueArray VipDataManager::getChonZhiList()
{
    runtime::ValueArray list;
    runtime::Value first = firstChargeEntry();
    if (!first.isNull())
        list.push_back(first);
    struct Pair {
        std::string value;
        runtime::Value res;
    };
    std::vector<Pair> pairs;
    runtime::Value offers = DatTool::getDatObj(offerTable(), runtime::Value("cz"));
    if (offers.isObject()) {
        for (auto& [name, bonus] : offers.asObject().entries())
            pairs.push_back({ name, bonus });
    }
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const Pair& a, const Pair& b) { return runtime::ecma::toNumber(a.value) > runtime::ecma::toNumber(b.value); });
    chongzhiObjectArr = runtime::Value::newArray();
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto entry = runtime::Value::newObject();
        entry.set("type", "chongzhi");
        entry.set("value", runtime::ecma::toNumber(pairs[i].value) / 10);
        entry.set("yuanbao", pairs[i].value);
        entry.set("zengsong", pairs[i].res);
        entry.set("index", static_cast<uint32_t>(i));
        list.push_back(entry);
        chongzhiObjectArr.push(entry);
    }
    return list;
}

void VipDataManager::onUserChargeResult(const runtime::Value& record)
{
    if (auto result = record.as<net::data::player::ChargeResult>()) {
        if (result->suc == 1) {
            onYiBaoChongZhiSuccess();
        } else {
            const char* text = Lang::VIPDATAMANAGER_BUY_FAIL;
            for (auto& failure : kChargeFailures) {
                if (failure.suc == result->suc)
                    text = *failure.text;
            }
            onYiBaoChongZhiFail(text);
        }
    }
    Loading::hideLoading();
}

void VipDataManager::onYiBaoChongZhiSuccess()
{
    common::VQPopUpManager::removePopUpByClassName<displays::chongzhi::ChongZhiSurePage>();
    common::VQPopUpManager::removePopUpByClassName<displays::chongzhi::ChongZhiKaPage>();
    common::VQPopUpManager::removePopUpByClassName<displays::chongzhi::ChongZhiCenterPage>();
    systemNotice(Lang::VIPDATAMANAGER_BUY_TIME);
    Loading::hideLoading();
}

// The payment centre stays open: the player may try another card or road.
void VipDataManager::onYiBaoChongZhiFail(const std::string& message)
{
    common::VQPopUpManager::removePopUpByClassName<displays::chongzhi::ChongZhiSurePage>();
    common::VQPopUpManager::removePopUpByClassName<displays::chongzhi::ChongZhiKaPage>();
    systemNotice(message);
    Loading::hideLoading();
}

void VipDataManager::onFirstChargeResult(const runtime::Value& record)
{
    firstChargeRes = record.as<net::data::player::FirstChargeRes>();
    if (chongzhiPop)
        chongzhiPop->resetChongzhi();
}

void VipDataManager::onFirstChargeYuanbao(const runtime::Value& record)
{
    auto gold = record.as<net::data::player::FirstChargeYuanbaoRes>();
    if (!gold || gold->charge <= 0)
        return;
    auto item = runtime::make<net::data::player::ItemData>();
    item->itemid = -1;
    item->quantity = gold->charge;
    common::VQPopUpManager::addPopUp(
        runtime::make<displays::bag::LiBaoInfoWindow>(runtime::Value::newArray({ runtime::Value(item) }), "bag"), true);
}

runtime::WeakRef<runtime::net::URLLoader> VipDataManager::post(const std::string& url,
    const runtime::Ref<runtime::net::URLVariables>& form, TextHandler onText, FailHandler onFail)
{
    return _posts.post(*this, url, form, std::move(onText), std::move(onFail));
}

void VipDataManager::requestCDKey(const std::string& key)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    auto* data = support::center().get();
    form->set("account", data ? data->playerId : 0);
    form->set("server_id", Constants::Config_Channel);
    form->set("code", key);
    _cdKeyInFlight = true;
    post(Constants::Exchange_CDKey_Url(), form, runtime::bind(this, [this](const std::string& text) { onCDKeyReply(text); }),
        runtime::bind(this, [this](bool) {
            _cdKeyInFlight = false;
            systemNotice(Lang::VIPDATAMANAGER_CODE_6);
        }));
}

void VipDataManager::onCDKeyReply(const std::string& text)
{
    _cdKeyInFlight = false;
    for (auto& known : kCodeNotices) {
        if (text == known.reply) {
            systemNotice(*known.text);
            return;
        }
    }
    if (text.size() == 8 && std::string(lumo::common::enum_::ItemType::getItemTypeByItemid(runtime::ecma::toInt32(runtime::ecma::toNumber(text))))
            == lumo::common::enum_::ItemType::LiBao) {
        common::VQPopUpManager::removePopUpExceptClassName<displays::pop::CDKeyResult>();
        common::VQPopUpManager::addPopUp(runtime::make<displays::pop::CDKeyResult>(), true);
        return;
    }
    systemNotice(UNKNOWN_GIFT + text);
}

void VipDataManager::queryBalance(CoinCallback onBalance, std::function<void()> onFail, bool wholeOnly)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("account", storedAccount());
    form->set("server_id", Constants::Config_Channel);
    post(Constants::YiBao_Refresh_Url(), form, runtime::bind(this, [onBalance, onFail, wholeOnly](const std::string& text) {
        bool whole = !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (wholeOnly && !whole) {
            if (onFail)
                onFail();
            return;
        }
        int32_t balance = runtime::ecma::toInt32(runtime::ecma::toNumber(text));
        if (auto* data = support::center().get(); data && data->player)
            data->player->ruoqibi = balance;
        if (onBalance)
            onBalance(balance);
    }),
        [onFail](bool) {
            if (onFail)
                onFail();
        });
}

void VipDataManager::requestQueryRuoQiBi(CoinCallback callBack)
{
    Loading::showLoading(10, "");
    queryBalance(
        [callBack](int32_t balance) {
            Loading::hideLoading();
            if (callBack)
                callBack(balance);
        },
        [] { displays::pop::NoticePopWindow::show(QUERY_FAILED); });
}

void VipDataManager::requestQueryPlatformBi(CoinCallback callBack, int32_t value)
{
    Loading::showLoading(10, "");
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("account", game::GlobalVars::openId);
    form->set("server_id", Constants::Config_Channel);
    form->set("value", value);
    post(Constants::YiBao_Refresh_Url(), form, runtime::bind(this, [this, callBack, value](const std::string& text) {
        Loading::hideLoading();
        runtime::Value order;
        try {
            order = runtime::JSON::parse(text);
        } catch (const std::exception&) {
        }
        // An order that is not a JSON object is a failed query, not a payment.
        if (!order.isObject()) {
            displays::pop::NoticePopWindow::show(QUERY_FAILED);
            return;
        }
        if (order.asObject().has("CooOrderSerial") && order["CooOrderSerial"].toBoolean())
            game::GlobalVars::cooOrderSerial = order["CooOrderSerial"].toString();
        order.set("amount", value);
        if (platforms::PlatformConstants::platformFlag != 0) {
            platforms::PlatformConfig::platform()->pay(order);
            return;
        }
        chongzhiData = order;
        if (callBack)
            callBack(value);
    }),
        [](bool) { displays::pop::NoticePopWindow::show(QUERY_FAILED); });
}

std::string VipDataManager::chargeSignature(const std::string& account, int32_t channel, int32_t value, const std::string& time)
{
    return com::toolbox::crypto::MD5::hash(
        account + std::to_string(channel) + std::to_string(value) + time + lumo::common::PaymentConfig::chargeKey());
}

bool VipDataManager::requestChongZhi(int32_t value, int32_t zengsong)
{
    // A second charge while the first is unsettled could pay twice for one intent.
    if (_chargeInFlight) {
        displays::pop::NoticePopWindow::show(Lang::VIPDATAMANAGER_NOTICE_BUYUNKNOWN);
        return false;
    }
    Loading::showLoading(10, "", Lang::VIPDATAMANAGER_NOTICE_BUYUNKNOWN);
    // Seconds with the milliseconds as a fraction, in the same text in the form and the signature.
    std::string time = runtime::ecma::numberToString(runtime::Date::now() / 1000);
    std::string account = storedAccount();
    auto form = runtime::make<runtime::net::URLVariables>();
    form->set("account", account);
    form->set("server_id", Constants::Config_Channel);
    form->set("amount", value);
    form->set("time", time);
    form->set("md5", chargeSignature(account, Constants::Config_Channel, value, time));
    _chargeInFlight = true;
    _charge = post(Constants::ChongZhi_Url(), form, runtime::bind(this, [this, value, zengsong](const std::string& text) {
        settleCharge();
        Loading::hideLoading();
        if (text == "OK")
            displays::pop::NoticePopWindow::show(
                "成功充值" + runtime::ecma::numberToString(double(value) * 10 + double(zengsong)) + "元宝");
        else
            displays::pop::NoticePopWindow::show(Lang::VIPDATAMANAGER_BUY_ERR);
        queryBalance(nullptr, nullptr, true);
    }),
        runtime::bind(this, [this](bool mayHaveArrived) {
            settleCharge();
            // A charge that may have reached the server may have gone through: only the
            // balance can tell, so no failure is claimed.
            if (mayHaveArrived) {
                onChargeUnknown();
                return;
            }
            Loading::hideLoading();
            displays::pop::NoticePopWindow::show(Lang::VIPDATAMANAGER_NOTICE_BUYERR);
        }));
    _chargeWait = runtime::utils::setTimeout(this, [this] {
        _chargeWait = 0;
        if (!_chargeInFlight)
            return;
        _posts.close(_charge);
        settleCharge();
        onChargeUnknown();
    }, CHARGE_WAIT_MS);
    return true;
}

void VipDataManager::settleCharge()
{
    _chargeInFlight = false;
    _charge.reset();
    runtime::utils::clearTimeout(_chargeWait);
    _chargeWait = 0;
}

void VipDataManager::onChargeUnknown()
{
    Loading::hideLoading();
    displays::pop::NoticePopWindow::show(Lang::VIPDATAMANAGER_NOTICE_BUYUNKNOWN);
    queryBalance(nullptr, nullptr, true);
}

void VipDataManager::requestZhifubaoChongZhi(int32_t amount)
{
    displays::chongzhi::ChongZhiZFBWebView::inst()->show(
        storedAccount(), std::to_string(Constants::Config_Channel), std::to_string(amount), Constants::ZhiFuBao_ChongZhi_Url());
}

bool VipDataManager::fillOrderForm(runtime::net::URLVariables& form) const
{
    const runtime::Value& order = chongzhiData;
    if (!order.isObject())
        return false;
    for (const char* key : { "CooOrderSerial", "productPrice", "roleId", "productName", "payDescription" }) {
        if (!orderHas(order, key))
            return false;
    }
    double price = order["productPrice"].toNumber();
    if (!std::isfinite(price) || price <= 0)
        return false;
    int32_t appid = platforms::PlatformConstants::YD_APPID;
    form.set("appid", appid != 0 ? appid : 7);
    form.set("username", storedAccount());
    form.set("amount", runtime::ecma::numberToString(price * 100));
    form.set("serverid", std::to_string(Constants::Config_ServerID()));
    form.set("roleid", order["roleId"]);
    form.set("extrainfo", order["CooOrderSerial"]);
    form.set("productname", order["productName"]);
    form.set("productdesc", order["payDescription"]);
    return true;
}

bool VipDataManager::requestYiBaoChongZhi(int32_t card_amount, const std::string& card_num, const std::string& card_pass,
    const std::string& method)
{
    auto form = runtime::make<runtime::net::URLVariables>();
    if (!fillOrderForm(*form)) {
        Loading::hideLoading();
        systemNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        return false;
    }
    Loading::showLoading(10, "");
    form->set("cardamount", card_amount);
    form->set("cardno", card_num);
    form->set("cardpwd", card_pass);
    form->set("cardtype", method);
    post(lumo::common::PaymentConfig::YiBao_CardPay_Url(), form, runtime::bind(this, [](const std::string& text) {
        Loading::hideLoading();
        runtime::Value reply;
        try {
            reply = runtime::JSON::parse(text);
        } catch (const std::exception&) {
        }
        // The gateway's word is only a notice; the recharge result decides.
        const runtime::Value* msg = reply.isObject() ? reply.asObject().find("msg") : nullptr;
        if (!msg || msg->isNullish() || (msg->isString() && msg->asString().empty()))
            systemNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        else
            systemNotice(msg->toString());
    }),
        [](bool) {
            Loading::hideLoading();
            systemNotice(Lang::VIPDATAMANAGER_NOTICE_QUERY);
        });
    return true;
}

}
