/*
 * Declares the codes and requests for four groups of activities that share one module and one
 * listener. The groups are kept apart by their number ranges, and the request methods give no
 * result back directly.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The recharge activity module: recharge and spending rebates, the spending ranking, month cards and invitation prizes.
class CzHuodongProcessor : public ModuleProcessor<listeners::ICzHuodongListener> {
public:
    static constexpr int32_t ACT_QUERY = 1;
    static constexpr int32_t ACT_GAIN = 2;
    // Each group starts in a new block of ten: recharge at 1, spending at 11, month cards at 21
    // and invitations at 31. The gaps leave room to add a code to a group without renumbering the
    // others.
    static constexpr int32_t ACT_QUERY_CONSUME_HUODONG = 11;
    static constexpr int32_t ACT_GAIN_CONSUME_AMOUNT_PRIZE = 12;
    static constexpr int32_t ACT_QUERY_CONSUME_RANK_LIST = 13;
    static constexpr int32_t ACT_GAIN_CONSUME_RANK_PRIZE = 14;
    static constexpr int32_t ACT_QUERY_MONTH_CARD_HUODONG = 21;
    static constexpr int32_t ACT_QUERY_MONTH_CARD_BUY = 22;
    static constexpr int32_t ACT_GAIN_MONTH_CARD_PRIZE = 23;
    static constexpr int32_t ACT_INV_PRIZE_QUERY = 31;
    static constexpr int32_t ACT_INV_PRIZE_GAIN = 32;
    static constexpr int32_t ACT_INV_SET_INVID = 33;

    CzHuodongProcessor();

    std::string className() const override { return "lumo.net.client.handlers::CzHuodongProcessor"; }
    void onInit() override;

    void requestOpenCZHDWindow(bool isQueryResource);
    // Takes huoDongId as int32_t although the message carries it as text; the conversion is done
    // in the method.
    void requestOpenCZHDGain(int32_t index, const std::string& type, int32_t huoDongId);
    void requestOpenConsumeHuodong();
    void requestGainConsumeAmountPrize(int32_t amount);
    void requestOpenMonthCardHuodong();
    void requestBuyMonthCardHuodong(int32_t amount);
    void requestGainMonthCardPrize(int32_t amount);
    void requestOpenInvPrize();
    void requestGainInvPrize(int32_t index);
    void requestSetInvId(const std::string& invid);

};

}
