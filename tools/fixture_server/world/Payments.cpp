// Payments: the order, coin, card and Alipay scripts, and the player module's recharge
// result (3/10) and first-recharge gold (3/12) that report them, with the recharge event (28/1)
// and the month card (28/21, bought 28/22, claimed 28/23) that follows them.
#include "world/Payments.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/JSON.h"

namespace fixture::world {

using runtime::Value;

namespace {

constexpr int PAID = 1;
// The gateway's result for a card it does not know.
constexpr int UNKNOWN_CARD = 2;
constexpr int GOLD_PER_YUAN = 10;
constexpr int MAX_AMOUNT = 100000;
// The player record's state ids the recharge result changes (module 3's 3/4).
const char* const VIP_STAT = "8";
const char* const CHARGED_STAT = "10";

// A whole number from 0 to MAX_AMOUNT written as digits only; none otherwise.
std::optional<int> amountOf(const std::string& text)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int value = std::stoi(text);
    return value <= MAX_AMOUNT ? std::optional(value) : std::nullopt;
}

Reply message(const std::string& text)
{
    Value reply = Value::newObject();
    reply.set("msg", text);
    return Reply::json(runtime::JSON::stringify(reply));
}

Reply page(const std::string& title, const std::string& body, const std::string& head = {})
{
    return Reply { Reply::Kind::Body, 200,
        "<html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + head + "</head><body>" + body + "</body></html>",
        "text/html; charset=utf-8" };
}

// Order serials are plain names: an address's query carries them as written.
bool plainSerial(const std::string& serial)
{
    return !serial.empty() && serial.size() <= 64 && serial.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

int sumOfPaid(const Value& payments, bool reportedOnly)
{
    int gold = 0;
    for (size_t i = 0; payments.isArray() && i < payments.length(); ++i) {
        const Value& p = payments[i];
        if (p["result"].toInt32() == PAID && (!reportedOnly || p["reported"].toBoolean()))
            gold += p["gold"].toInt32();
    }
    return gold;
}

int spentGold(Turn& turn);

// 3/11: the yuan charged and whether the first recharge's gold was claimed.
Value firstChargeState(Turn& turn, int charged)
{
    Value first = Value::newObject();
    first.set("charge", charged / GOLD_PER_YUAN);
    first.set("yuanbaoFetched", turn.isKept("firstCharge") && turn.kept("firstCharge").length() > 0 ? 1 : 0);
    first.set("libaoFetched", 0);
    return first;
}

// What the server pushes once a payment is credited: the gold, VIP and total charged (3/4), the
// first-recharge state (3/11) and the recharge event's state (28/1).
void tellPaid(Turn& turn)
{
    Value player = turn.listing(3, 1);
    int charged = sumOfPaid(turn.kept("payments"), true);
    Value stat = Value::newObject();
    stat.set(GOLD_STAT, player["yuanbao"].toInt32() + charged - spentGold(turn));
    stat.set(VIP_STAT, std::max(1, player["vip"].toInt32()));
    stat.set(CHARGED_STAT, player["yuanbao_charge"].toInt32() + charged);
    turn.push(3, 4, stat);
    turn.push(3, 11, firstChargeState(turn, charged));
    // The recharge event's state without its content: the client asks for that.
    Value event = turn.file(28, 1);
    event.asObject().remove("resource");
    turn.push(28, 1, event);
}

// 3/10 {cooOrderSerial}: the named payment when it is settled and not yet reported, else the
// oldest such; none leaves the action to the reply files.
Value report(Turn& turn)
{
    Value payments = turn.kept("payments");
    Value chosen;
    const Value& named = turn.request()["cooOrderSerial"];
    for (size_t i = 0; i < payments.length(); ++i) {
        const Value& p = payments[i];
        if (!p.has("result") || p["reported"].toBoolean())
            continue;
        if (named.isString() && p["order"].toString() == named.asString()) {
            chosen = p;
            break;
        }
        if (chosen.isUndefined())
            chosen = p;
    }
    if (chosen.isUndefined())
        return Value();
    chosen.set("reported", true);
    int gold = goldOf(turn);
    Value reply = Value::newObject();
    int result = chosen["result"].toInt32();
    reply.set("suc", result);
    reply.set("gain", result == PAID ? chosen["gold"].toInt32() : 0);
    reply.set("remain", gold);
    reply.set("order_id", chosen["order"]);
    if (result == PAID)
        tellPaid(turn);
    return reply;
}

// 3/12: the first recharge's gold, once something was paid; before that the reply files answer.
Value firstGold(Turn& turn)
{
    int charged = sumOfPaid(turn.kept("payments"), true);
    if (charged == 0)
        return Value();
    Value claimed = turn.kept("firstCharge");
    Value reply = Value::newObject();
    reply.set("charge", claimed.length() > 0 ? 0 : charged);
    if (claimed.length() == 0)
        claimed.push(Value::newObject());
    turn.push(3, 11, firstChargeState(turn, charged));
    return reply;
}

// 28/1: the recharge event shows only once the player has paid; before that every player
// sees the shared answer (no event).
Value rechargeEvent(Turn& turn) { return sumOfPaid(turn.kept("payments"), true) > 0 ? turn.file(28, 1) : turn.sharedFile(28, 1); }

int reportedGold(Turn& turn) { return turn.isKept("payments") ? sumOfPaid(turn.kept("payments"), true) : 0; }

// The card the player bought or claimed in this world: {amount, remain, value} over the files.
const char* const HELD_CARD = "monthCard";
// A card's value, the month's recharge it needs and the gold it gives each day.
struct CardKind {
    int value;
    int need;
    int daily;
};
constexpr CardKind CARD_KINDS[] = { { 30, 300, 100 }, { 50, 500, 170 } };
constexpr int CARD_DAYS_SECONDS = 30 * 24 * 3600;

const CardKind* cardKind(int value)
{
    for (const auto& kind : CARD_KINDS) {
        if (kind.value == value)
            return &kind;
    }
    return nullptr;
}

bool holdsCardState(Turn& turn) { return turn.isKept(HELD_CARD) && turn.kept(HELD_CARD).length() > 0; }

// The files' record with what was paid, bought and claimed since; undefined when no file has one.
Value cardState(Turn& turn)
{
    Value card = turn.file(28, 21);
    if (!card.isObject() || !card.has("consume"))
        return Value();
    card = copyOf(card);
    card.set("consume", card["consume"].toInt32() + reportedGold(turn));
    if (holdsCardState(turn)) {
        const Value& held = turn.kept(HELD_CARD)[size_t(0)];
        for (const char* key : { "amount", "remain", "value" })
            card.set(key, held[key]);
    }
    return card;
}

void keepCard(Turn& turn, int amount, int remain, bool claimed)
{
    Value record = Value::newObject();
    record.set("amount", amount);
    record.set("remain", remain);
    record.set("value", claimed);
    Value held = turn.kept(HELD_CARD);
    held.asArray().clear();
    held.push(record);
}

// 28/21: the month card's state, the month's recharge counting what the player paid since the
// reply files were written; untouched, the files answer.
Value monthCard(Turn& turn) { return reportedGold(turn) == 0 && !holdsCardState(turn) ? Value() : cardState(turn); }

// 28/22 {amount}: a card is bought when none is held and the month's recharge reaches its need;
// the reply is the card's state either way, so a refused purchase changes nothing.
Value buyMonthCard(Turn& turn)
{
    Value card = cardState(turn);
    if (card.isUndefined())
        return Value();
    const CardKind* kind = cardKind(turn.request()["amount"].toInt32());
    if (kind && card["amount"].toInt32() == 0 && card["consume"].toInt32() >= kind->need) {
        keepCard(turn, kind->value, CARD_DAYS_SECONDS, false);
        card = cardState(turn);
    }
    return card;
}

// 28/23 {amount}: the day's gold of the card held, once; the reply's amount is the card, 0 when
// nothing was given.
Value claimMonthCard(Turn& turn)
{
    Value card = cardState(turn);
    Value reply = Value::newObject();
    reply.set("amount", 0);
    if (card.isUndefined())
        return reply;
    int held = card["amount"].toInt32();
    const CardKind* kind = cardKind(held);
    if (!kind || card["value"].toBoolean() || card["remain"].toInt32() <= 0 || turn.request()["amount"].toInt32() != held)
        return reply;
    keepCard(turn, held, card["remain"].toInt32(), true);
    spendGold(turn, -kind->daily);
    Value stat = Value::newObject();
    stat.set(GOLD_STAT, goldOf(turn));
    turn.push(3, 4, stat);
    reply.set("amount", held);
    return reply;
}

// What the cash shop took, one record {gold} kept.
int spentGold(Turn& turn)
{
    if (!turn.isKept("goldSpent"))
        return 0;
    Value spent = turn.kept("goldSpent");
    return spent.length() > 0 ? spent[size_t(0)]["gold"].toInt32() : 0;
}

}

int goldOf(Turn& turn) { return paidPlayer(turn, turn.listing(3, 1))["yuanbao"].toInt32(); }

void spendGold(Turn& turn, int gold)
{
    int total = spentGold(turn) + gold;
    Value spent = turn.kept("goldSpent");
    Value record = Value::newObject();
    record.set("gold", total);
    spent.asArray().clear();
    spent.push(record);
}

Value paidPlayer(Turn& turn, Value player)
{
    int charged = reportedGold(turn);
    int spent = spentGold(turn);
    if ((charged == 0 && spent == 0) || !player.isObject())
        return player;
    player = copyOf(player);
    player.set("yuanbao", player["yuanbao"].toInt32() + charged - spent);
    if (charged == 0)
        return player;
    player.set("vip", std::max(1, player["vip"].toInt32()));
    player.set("yuanbao_charge", player["yuanbao_charge"].toInt32() + charged);
    return player;
}

Value paidEntry(Turn& turn, Value entry)
{
    int charged = reportedGold(turn);
    if (charged == 0 || !entry.isObject() || !entry["_with"].isArray())
        return entry;
    Value with = entry["_with"];
    for (size_t i = 0; i < with.length(); ++i) {
        Value message = with[i];
        if (message.isObject() && message["mod"].toInt32() == 3 && message["act"].toInt32() == 11)
            message.set("data", firstChargeState(turn, charged));
    }
    return entry;
}

void tellCoinCharges(Turn& turn)
{
    if (!turn.isKept("payments"))
        return;
    Value payments = turn.kept("payments");
    bool untold = false;
    for (size_t i = 0; i < payments.length(); ++i) {
        Value p = payments[i];
        if (p.has("told") && !p["told"].toBoolean()) {
            p.set("told", true);
            untold = true;
        }
    }
    if (untold)
        tellPaid(turn);
}

int untoldGold(Turn& turn)
{
    if (!turn.isKept("payments"))
        return 0;
    Value payments = turn.kept("payments");
    int gold = 0;
    for (size_t i = 0; i < payments.length(); ++i) {
        const Value& p = payments[i];
        if (p.has("told") && !p["told"].toBoolean() && p["result"].toInt32() == PAID)
            gold += p["gold"].toInt32();
    }
    return gold;
}

const Registrar PAYMENTS_MODULE { { { 3, 10, report }, { 3, 12, firstGold }, { 28, 1, rechargeEvent }, { 28, 21, monthCard }, { 28, 22, buyMonthCard }, { 28, 23, claimMonthCard } } };

std::string Payments::scriptOf(const std::string& path, const std::string& channelPath)
{
    for (const char* script : { "get_money.php", "charge.php" }) {
        if (path == channelPath + script || path == std::string("/qe/") + script)
            return script;
    }
    for (const char* page : { "/yeepay/cardPayRequest.php", "/yeepay/toMobilepay.php", "/yeepay/mobilepay", "/alipay/alipayto.php", "/alipay/callback" }) {
        if (path == page)
            return page;
    }
    return {};
}

std::optional<Reply> Payments::answer(const std::string& script, const Request& request, const std::string& origin, const KeptOf& keptOf)
{
    if (script == "get_money.php" && request.method == "POST")
        return order(request, origin, keptOf);
    if (script == "charge.php" && request.method == "POST")
        return coinCharge(request, keptOf);
    if (script == "/yeepay/cardPayRequest.php" && request.method == "POST")
        return card(request, keptOf);
    if (script == "/yeepay/toMobilepay.php" && request.method == "POST")
        return mobilePay(request, origin);
    if (script == "/yeepay/mobilepay")
        return page("易宝支付", "订单 " + (plainSerial(request.queryValue("order")) ? request.queryValue("order") : std::string()) + " 请在手机上完成支付");
    if (script == "/alipay/alipayto.php")
        return alipay(request, origin, keptOf);
    if (script == "/alipay/callback")
        return alipayDone(request, keptOf);
    return std::nullopt;
}

Value Payments::settings() const
{
    std::ifstream in(std::filesystem::path(mRoot) / "payments.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        Value value = runtime::JSON::parse(text.str());
        return value.isObject() ? value : Value::newObject();
    } catch (const std::exception&) {
        return Value::newObject();
    }
}

std::string Payments::freshSerial() { return "fixture-order-" + std::to_string(++mLastSerial); }

bool Payments::settle(const std::string& serial, int result, const std::string& kind, const KeptOf& keptOf)
{
    auto found = mOrders.find(serial);
    if (found == mOrders.end())
        return false;
    Order held = found->second;
    mOrders.erase(found);
    Kept* kept = keptOf(held.who);
    if (!kept)
        return false;
    Value& payments = (*kept)["payments"];
    if (!payments.isArray())
        payments = Value::newArray();
    Value payment = Value::newObject();
    payment.set("order", serial);
    payment.set("kind", kind);
    payment.set("result", result);
    payment.set("gold", result == PAID ? held.price * GOLD_PER_YUAN : 0);
    // A coin charge is credited by its own answer ("OK"), the others by 3/10. The game server
    // learns of a coin charge beside the client, so it tells the client with its next reply.
    payment.set("reported", kind == "coin");
    if (kind == "coin")
        payment.set("told", false);
    payments.push(payment);
    return true;
}

// With `value`: a fresh order of that many yuan for the account (the client's open id).
// Without: the account's coin balance, as a bare number.
Reply Payments::order(const Request& request, const std::string&, const KeptOf& keptOf)
{
    std::string who = request.formValue("account");
    if (!request.hasForm("value")) {
        Value balances = settings()["balances"];
        int balance = balances.isObject() && balances.has(who) ? balances[who].toInt32() : 0;
        return Reply::text(std::to_string(std::max(0, balance - mSpent[who])));
    }
    auto value = amountOf(request.formValue("value"));
    if (!value)
        return message("金额错误");
    std::string serial = freshSerial();
    mOrders[serial] = Order { who, *value };
    Kept* kept = keptOf(who);
    Value order = Value::newObject();
    order.set("CooOrderSerial", serial);
    order.set("productPrice", *value);
    order.set("roleId", kept ? 1 : 0);
    order.set("productName", "元宝");
    order.set("payDescription", "充值" + std::to_string(*value) + "元");
    return Reply::json(runtime::JSON::stringify(order));
}

// account, server_id, amount, time, md5 = md5(account server_id amount time key): "OK" when
// signed and the balance covers it; "1" for a bad signature, "2" for too little coin.
Reply Payments::coinCharge(const Request& request, const KeptOf& keptOf)
{
    std::string who = request.formValue("account");
    std::string key = settings()["chargeKey"].toString();
    std::string signedText = who + request.formValue("server_id") + request.formValue("amount") + request.formValue("time") + key;
    auto amount = amountOf(request.formValue("amount"));
    if (!amount || *amount == 0 || request.formValue("time").empty() || md5Hex(signedText) != request.formValue("md5"))
        return Reply::text("1");
    Value balances = settings()["balances"];
    int balance = balances.isObject() && balances.has(who) ? balances[who].toInt32() : 0;
    if (balance - mSpent[who] < *amount || !keptOf(who))
        return Reply::text("2");
    mSpent[who] += *amount;
    std::string serial = freshSerial();
    mOrders[serial] = Order { who, *amount };
    settle(serial, PAID, "coin", keptOf);
    return Reply::text("OK");
}

// The card form of a held order (extrainfo): the card's result as payments.json's cards say
// (a card it does not list: 2) settles the order; the answer is only a notice.
Reply Payments::card(const Request& request, const KeptOf& keptOf)
{
    std::string serial = request.formValue("extrainfo");
    if (!mOrders.count(serial))
        return message("订单不存在或已处理");
    int result = UNKNOWN_CARD;
    Value cards = settings()["cards"];
    for (size_t i = 0; cards.isArray() && i < cards.length(); ++i) {
        if (cards[i]["cardno"].toString() == request.formValue("cardno") && cards[i]["cardpwd"].toString() == request.formValue("cardpwd"))
            result = cards[i]["result"].toInt32();
    }
    settle(serial, result, "card", keptOf);
    return message("充值卡已提交，请等待充值结果");
}

// The web payment of a held order: the address of its page on the gateway.
Reply Payments::mobilePay(const Request& request, const std::string& origin)
{
    std::string serial = request.formValue("extrainfo");
    if (!mOrders.count(serial))
        return message("订单不存在或已处理");
    Value data = Value::newObject();
    data.set("url", origin + "/yeepay/mobilepay?order=" + serial);
    Value reply = Value::newObject();
    reply.set("data", data);
    return Reply::json(runtime::JSON::stringify(reply));
}

// account, server_id, amount: a fresh order, and a page that goes to the completion address
// after 2 s (as the payment service would once the player paid).
Reply Payments::alipay(const Request& request, const std::string& origin, const KeptOf& keptOf)
{
    std::string who = request.queryValue("account").empty() ? request.formValue("account") : request.queryValue("account");
    std::string text = request.queryValue("amount").empty() ? request.formValue("amount") : request.queryValue("amount");
    auto amount = amountOf(text);
    if (!amount || *amount == 0 || !keptOf(who))
        return page("支付宝", "订单信息有误");
    std::string serial = freshSerial();
    mOrders[serial] = Order { who, *amount };
    return page("支付宝", "正在支付 " + std::to_string(*amount) + " 元……",
        "<meta http-equiv=\"refresh\" content=\"2;url=" + origin + "/alipay/callback?order=" + serial + "\">");
}

Reply Payments::alipayDone(const Request& request, const KeptOf& keptOf)
{
    std::string serial = request.queryValue("order");
    if (!plainSerial(serial) || !settle(serial, PAID, "alipay", keptOf))
        return page("支付宝", "订单不存在或已处理");
    return page("支付宝", "支付成功");
}

}
