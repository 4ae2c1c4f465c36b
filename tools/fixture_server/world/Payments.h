#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Reply.h"
#include "Request.h"
#include "world/Handlers.h"

namespace fixture::world {

// The payment scripts: orders (get_money.php), coin charges (charge.php), the card gateway
// (/yeepay/...) and the Alipay pages (/alipay/...). Their settings are fixtures/server's
// payments.json, read on each request: the charge key, coin balances by account, and the
// prepaid cards the gateway knows ({cardno, cardpwd, result}). A payment lands in the
// player's kept part "payments", which 3/10 reports. Callers hold the world's lock.
// The entry's pushes as the player's reported payments left them: the player record (3/1) with
// the gold, VIP and total charged that 3/4 told, the first-recharge state (3/11) of the entry's
// `_with` with the yuan charged and the gold claimed. The world's files know nothing of what
// was paid, so a later login would show the player as it was before.
runtime::Value paidPlayer(Turn& turn, runtime::Value player);
// The player record's state id of the gold (module 3's 3/4).
inline const char* const GOLD_STAT = "4";
// The gold the player holds: the record's, with what was paid and less what the shop took.
int goldOf(Turn& turn);
void spendGold(Turn& turn, int gold);
runtime::Value paidEntry(Turn& turn, runtime::Value entry);
// A coin charge the client has not been told of yet: the gold, VIP, first-recharge and event
// state follow this reply, as 3/10 sends them for the other payments.
void tellCoinCharges(Turn& turn);
// The gold of coin charges the world credited but has not told the client of yet.
int untoldGold(Turn& turn);

class Payments {
public:
    // The kept parts of a player named by account or open id; null when the world has none.
    using KeptOf = std::function<Kept*(const std::string& who)>;

    explicit Payments(std::string root) : mRoot(std::move(root)) { }

    // The script a request's path names ("" for none): on the channel path or the account
    // server's fixed "/qe/" path, or a page of the gateway or Alipay.
    static std::string scriptOf(const std::string& path, const std::string& channelPath);

    std::optional<Reply> answer(const std::string& script, const Request& request, const std::string& origin, const KeptOf& keptOf);

private:
    struct Order {
        std::string who;
        int price = 0;
    };

    Reply order(const Request& request, const std::string& origin, const KeptOf& keptOf);
    Reply coinCharge(const Request& request, const KeptOf& keptOf);
    Reply card(const Request& request, const KeptOf& keptOf);
    Reply mobilePay(const Request& request, const std::string& origin);
    Reply alipay(const Request& request, const std::string& origin, const KeptOf& keptOf);
    Reply alipayDone(const Request& request, const KeptOf& keptOf);
    runtime::Value settings() const;
    std::string freshSerial();
    // Writes the payment into its owner's kept part; false when the order is unknown or settled.
    bool settle(const std::string& serial, int result, const std::string& kind, const KeptOf& keptOf);

    std::string mRoot;
    int mLastSerial = 0;
    std::map<std::string, Order> mOrders;
    // Coin spent by account, against payments.json's balances.
    std::map<std::string, int> mSpent;
};

}
