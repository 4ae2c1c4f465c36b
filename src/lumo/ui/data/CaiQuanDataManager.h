#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::data {

// The rock-paper-scissors stakes of the activity hub: the three stake/prize pairs the server
// offers, the pair and throw the player picked, and the pairs as they stood when a throw was
// made, so a result is judged against the pair actually played. Also names, finds and counts
// the items a stake takes.
class CaiQuanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CaiQuanDataManager";
    std::string className() const override { return NAME; }

    // The two money items: silver (the player's `yinbi`) and gold (`yuanbao`).
    static constexpr int32_t YIN_BI = 1;
    static constexpr int32_t YUAN_BAO = 5;

    const runtime::Ref<net::data::huodong::CaiQuanQueryReuslt>& caiQuanItemPairs() const { return itemsData_; }
    runtime::Ref<net::data::huodong::CaiQuanPairData> getCurrentCaiQuanData() const;
    runtime::Ref<net::data::huodong::CaiQuanPairData> getCachedCaiQuanData() const;
    // A throw is made: the pairs as they stand now are the ones its result is judged against.
    void cacheCaiQuanData();

    void onUpdateQueryResult(const runtime::Value& record);
    void onCaiQuanResult(const runtime::Value& record);

    static bool isItemMoney(int32_t itemId);
    static std::string getItemName(int32_t itemId);
    // The uid of the owned object a stake of the item takes: empty for money, none when nothing
    // fit to stake is owned.
    static std::optional<std::string> getItemUid(int32_t itemId);
    static bool hasItemWithLevel1(int32_t itemId, int32_t count);

    runtime::Ref<net::data::huodong::CaiQuanQueryReuslt> itemsData_;
    runtime::Ref<net::data::huodong::CaiQuanQueryReuslt> itemsDataCache_;
    // Platform milliseconds when the last throw was made.
    int32_t lastCaiQuanTimer_ = 0;
    int32_t lastCaiQuan = 0;
    int32_t lastResult = 0;
    int32_t caiQuanItemIndex = 0;

private:
    bool _thrown = false;
};

}
