#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/net/FormPosts.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::data {

// The recharge controller: the offer list with the first-recharge rows on top, the VIP rows,
// and the payment requests that go to the charge scripts rather than the game server.
class VipDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::VipDataManager";
    static constexpr const char* QUERY_FAILED = "很抱歉，查询失败！";
    static constexpr const char* UNKNOWN_GIFT = "领取物品未知:";
    // The highest VIP level whose row the privilege window shows.
    static constexpr int32_t VIP_ROWS_MAX = 19;

    using CoinCallback = std::function<void(int32_t)>;

    VipDataManager();
    ~VipDataManager() override;
    std::string className() const override { return NAME; }

    // --- offers and VIP rows ---
    // The first-recharge entry (when a state is held and the pack is configured), then the
    // recharge offers from the largest; also replaces chongzhiObjectArr.
    runtime::ValueArray getChonZhiList();
    // The "Vip" rows of levels 1, 2, ... up to the first missing one (19 at most).
    runtime::ValueArray getVipContent();
    int32_t vip() const;
    bool isVipLiBao(int32_t id);

    // --- server replies ---
    void onUserChargeResult(const runtime::Value& record);
    void onFirstChargeResult(const runtime::Value& record);
    void onFirstChargeYuanbao(const runtime::Value& record);

    // --- payment requests ---
    // Posts the gift code; the reply shows a notice or the gift-code result dialog.
    void requestCDKey(const std::string& key);
    // True from a gift-code post until its reply or failure: the dialog sends one at a time.
    bool cdKeyInFlight() const { return _cdKeyInFlight; }
    // The platform-coin balance into the player record, then callBack(balance).
    void requestQueryRuoQiBi(CoinCallback callBack);
    // A payment order of `value` yuan: kept and handed to callBack (channel 0) or to the
    // store platform's payment (store channels).
    void requestQueryPlatformBi(CoinCallback callBack, int32_t value = 0);
    // The signed coin charge of `value` yuan; the reply is a notice, and the balance is asked
    // again once the charge may have reached the server. One charge at a time: while one is in
    // flight another is refused (false, nothing sent) with the notice that its result is not
    // known yet, which is also what the loading indicator says if it times out meanwhile.
    bool requestChongZhi(int32_t value, int32_t zengsong);
    bool chargeInFlight() const { return _chargeInFlight; }
    // How long a charge without an answer is waited for before it is given up as not known
    // (the request queue's time-out): the balance query then tells what became of it.
    static constexpr double CHARGE_WAIT_MS = 300000;
    // Opens the Alipay page in the payment web view.
    void requestZhifubaoChongZhi(int32_t amount);
    // Posts a prepaid card against the held payment order. The serial and password go into
    // this form only: never kept, traced or logged. False when refused (nothing sent).
    bool requestYiBaoChongZhi(int32_t card_amount, const std::string& card_num, const std::string& card_pass,
        const std::string& method);
    // The card and web payment fields of the held order; false (nothing sent) when no usable
    // order is held. Posting absent fields would charge a card against no order.
    bool fillOrderForm(runtime::net::URLVariables& form) const;
    // The digest of the text signed for a coin charge (the build's charge key last).
    static std::string chargeSignature(const std::string& account, int32_t channel, int32_t value, const std::string& time);

    // Item id of the first-recharge gift pack in the table "LiBao".
    const int32_t libao_first = 23000015;
    runtime::Ref<net::data::player::FirstChargeRes> firstChargeRes;
    // The recharge window that is open, or null.
    runtime::Ref<ui::displays::pop::ChongZhiPopWindow> chongzhiPop;
    // The ordinary offers of the last list, largest first.
    runtime::Value chongzhiObjectArr = runtime::Value::null();
    runtime::Value chongzhiData = runtime::Value::null();

    using TextHandler = std::function<void(const std::string&)>;
    // Told whether the failed request may have reached the server.
    using FailHandler = std::function<void(bool mayHaveArrived)>;
    // The one road of every payment post: one request, no retry, the reply as text.
    runtime::WeakRef<runtime::net::URLLoader> post(const std::string& url, const runtime::Ref<runtime::net::URLVariables>& form,
        TextHandler onText, FailHandler onFail);

private:
    runtime::Value firstChargeEntry();
    void onYiBaoChongZhiSuccess();
    void onYiBaoChongZhiFail(const std::string& message);
    std::string offerTable() const;
    void onCDKeyReply(const std::string& text);
    // The coin balance into the player record, then onBalance(balance). With `wholeOnly` (the
    // refresh after a charge) a reply that is not a whole number changes nothing.
    void queryBalance(CoinCallback onBalance, std::function<void()> onFail, bool wholeOnly = false);
    // The charge ended (answered, failed or given up): payments are open again.
    void settleCharge();
    void onChargeUnknown();

    runtime::net::FormPosts _posts;
    bool _cdKeyInFlight = false;
    bool _chargeInFlight = false;
    runtime::WeakRef<runtime::net::URLLoader> _charge;
    uint32_t _chargeWait = 0;
};

}
