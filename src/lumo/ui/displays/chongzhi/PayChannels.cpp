/*
 * Holds the fixed table of payment channels and the input checks that go with it. Lookups return
 * pointers or views into this static table, so callers may keep them without owning anything. The
 * other functions are pure: they choose the face to preselect, parse a typed amount and check a
 * card's texts, leaving it to the caller to show a notice.
 */
#include "lumo/ui/displays/chongzhi/PayChannels.h"

#include <limits>

#include "runtime/Strings.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::chongzhi {

namespace {

// The values in this list and those below must stay in ascending order, because preselectedFace
// takes the first one that is large enough.
constexpr int32_t kTelecom[] = { 20, 30, 50, 100 };
constexpr int32_t kMobile[] = { 10, 20, 30, 50, 100, 300, 500 };
constexpr int32_t kUnicom[] = { 20, 30, 50, 100, 300, 500 };
constexpr int32_t kAlipay[] = { 20, 30, 50, 100, 200, 500, 1000, 2000, 3000 };
constexpr int32_t kQQ[] = { 10, 15, 20, 30, 60, 100, 200 };
constexpr int32_t kSnda[] = { 10, 30, 100, 350, 1000 };
constexpr int32_t kNetease[] = { 10, 15, 20, 30, 50 };
constexpr int32_t kSohu[] = { 10, 15, 30, 40, 100 };
constexpr int32_t kZhengtu[] = { 10, 30, 50, 100, 300, 500 };
constexpr int32_t kWanmei[] = { 15, 30, 50, 100 };
constexpr int32_t kJiuyou[] = { 10, 30, 50 };
constexpr int32_t kJunnet[] = { 10, 30, 50, 100 };
constexpr int32_t kTianhong[] = { 10, 15, 20, 30, 50, 100 };
constexpr int32_t kTianxia[] = { 10, 15, 30, 50, 100 };
constexpr int32_t kZongyou[] = { 10, 15, 30, 50, 100 };

// The order is part of the behaviour: centreChannels shows a leading part of this table. The last
// four have no icon and lie beyond both of its limits, so they are reached only by their code.
const PayChannel kChannels[] = {
    { PayRoad::Alipay, "ZHIFUBAO", "icon_zhifubao", "支付宝", "title_zhifubao", kAlipay },
    { PayRoad::Web, "", "icon_yinlian", "易宝银联支付", nullptr, {} },
    { PayRoad::Card, "SZX", "icon_yidong", "移动充值卡", "title_yidong", kMobile },
    { PayRoad::Card, "UNICOM", "icon_liantong", "联通充值卡", "title_liantong", kUnicom },
    { PayRoad::Card, "TELECOM", "icon_dianxin", "电信充值卡", "title_dianxin", kTelecom },
    { PayRoad::Card, "QQCARD", "icon_qq", "Q币卡", "title_qq", kQQ },
    { PayRoad::Card, "SNDACARD", "icon_snda", "盛大卡", "title_snda", kSnda },
    { PayRoad::Card, "NETEASE", "icon_wangyi", "网易卡", "title_wangyi", kNetease },
    { PayRoad::Card, "SOHU", "icon_sohu", "搜狐卡", "title_sohu", kSohu },
    { PayRoad::Card, "ZHENGTU", "icon_juren", "征途卡", "title_juren", kZhengtu },
    { PayRoad::Card, "WANMEI", "icon_wanmei", "完美卡", "title_wanmei", kWanmei },
    { PayRoad::Card, "JUNNET", "icon_junwang", "骏网一卡通", "title_junwang", kJunnet },
    { PayRoad::Card, "JIUYOU", nullptr, "", "title_9you", kJiuyou },
    { PayRoad::Card, "TIANHONG", nullptr, "", "title_tianhong", kTianhong },
    { PayRoad::Card, "TIANXIA", nullptr, "", "title_tianxia", kTianxia },
    { PayRoad::Card, "ZONGYOU", nullptr, "", "title_zhongyou", kZongyou },
};

// Counts from the top of kChannels: 5 ends after "TELECOM", 12 after "JUNNET". A channel inserted
// above either point shifts what the centre shows.
constexpr size_t kCentreFew = 5;
constexpr size_t kCentreAll = 12;

}

std::span<const PayChannel> payChannels() { return kChannels; }

// The match is exact and case-sensitive. An empty or unknown code gives null, which callers have
// to check.
const PayChannel* payChannel(std::string_view code)
{
    if (code.empty())
        return nullptr;
    for (auto& channel : kChannels) {
        if (code == channel.code)
            return &channel;
    }
    return nullptr;
}

std::span<const PayChannel> centreChannels(bool openOtherCard)
{
    return std::span<const PayChannel>(kChannels).first(openOtherCard ? kCentreAll : kCentreFew);
}

// Picks the smallest face that covers the amount, or the largest if none does. For "SNDACARD", 200
// gives index 3 (350) and 5000 gives index 4 (1000). An empty list also gives 0, so the result
// must not be used as an index without checking.
size_t preselectedFace(std::span<const int32_t> faces, int32_t count)
{
    for (size_t i = 0; i < faces.size(); ++i) {
        if (faces[i] >= count)
            return i;
    }
    return faces.empty() ? 0 : faces.size() - 1;
}

// Reads plain decimal digits; a sign, a space or a point gives the default result. Leading zeros
// are harmless: "050" is 50.
TypedAmount typedAmount(std::string_view text)
{
    if (text.empty())
        return { true, 0 };
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return {};
        value = value * 10 + (c - '0');
        // Checking after every digit keeps the 64-bit value from overflowing however long the text
        // is. "2147483647" passes, "2147483648" does not.
        if (value > std::numeric_limits<int32_t>::max())
            return {};
    }
    return { false, static_cast<int32_t>(value) };
}

// Returns the first notice that applies, or null when both texts may be sent. Six characters is
// the least for each: "12345" as the serial gives the third notice even with a longer password.
const char* cardInputNotice(const std::string& serial, const std::string& password)
{
    if (serial.empty())
        return Lang::CHONGZHIKAPAGE_RECHARGE_7;
    if (password.empty())
        return Lang::CHONGZHIKAPAGE_RECHARGE_8;
    if (runtime::str::length(serial) < 6 || runtime::str::length(password) < 6)
        return Lang::CHONGZHIKAPAGE_RECHARGE_9;
    return nullptr;
}

}
