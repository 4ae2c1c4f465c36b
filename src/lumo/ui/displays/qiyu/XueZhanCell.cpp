/*
 * Keeps the last item it was handed and shows the view that belongs to the item's key. setData
 * stores key and value, and updateView drops the old view, finds the key in a table and wraps the
 * record in a new view. While there is no item, updateView sends the open request instead. A key
 * the table lacks leaves the cell empty.
 */
#include "lumo/ui/displays/qiyu/XueZhanCell.h"

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/XueZhanIndexCell.h"
#include "lumo/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "lumo/ui/displays/qiyu/XueZhanTeamCell_IOS.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::qiyu {

using game::dataCenter::ClientDataType;
using namespace net::data::battle;

namespace {

using Atlas = runtime::Ref<engine::textures::TextureAtlas>;
using Make = runtime::Ref<XueZhanView> (*)(const Atlas&, const runtime::Value&);

// A view of the record class of its key; none for a record of another class.
template <class View, class Record>
runtime::Ref<XueZhanView> viewOf(const Atlas& atlas, const runtime::Value& data)
{
    auto record = data.as<Record>();
    return record ? runtime::make<View>(atlas, record) : nullptr;
}

struct ViewRow {
    const char* key;
    Make make;
};

// Pairs each key with the one record class its view accepts. viewOf gives every pair the same
// signature, so a further view needs only a row here and no new branch in updateView.
const ViewRow kViews[] = {
    { ClientDataType::XUE_ZHAN_INDEX.name, viewOf<XueZhanIndexCell, BattleOpenInfo> },
    { ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER.name, viewOf<XueZhanSelectedPropCell_IOS, BattleYestodayBuff> },
    { ClientDataType::XUE_ZHAN_GATE_INFO.name, viewOf<XueZhanTeamCell_IOS, BattleGateInfo> },
    { ClientDataType::XUE_ZHAN_NODE_BUFFER.name, viewOf<XueZhanSelectedPropCell2_IOS, BattleNodeBuff> },
    { ClientDataType::XUE_ZHAN_NODE_PRIZE.name, viewOf<XueZhanPrizeCell_IOS, BattleNodePrize> },
};

}

XueZhanCell::XueZhanCell() : ActivityCell(ATLAS) {}

double XueZhanCell::width() { return lumo::common::Constants::StageWidth(); }

// A nullish item is ignored, so the view on show stays. An item that comes before the cell can
// draw is only stored, and initUI draws it later.
void XueZhanCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    // Both members are set before any drawing, since updateView takes no arguments and reads them.
    _type = key;
    _data = data;
    ActivityCell::setData(key, data);
    // A far page on the stage shows the new view at once too.
    if (built() || (stage() && atlasLoadComplete()))
        updateView();
}

void XueZhanCell::initUI() { updateView(); }

void XueZhanCell::dropView() { components::layout::drop(_currentPage); }

void XueZhanCell::updateView()
{
    // Dropped before anything is decided, so the old view is gone on every path below, also when
    // no new one follows.
    dropView();
    if (_data.isNullish()) {
        data::support::send([](net::client::VQClient& client) { client.modBattle()->requestOpen(); }, data::support::Indicator {});
        return;
    }
    for (const auto& row : kViews) {
        // _type is a string, so this compares the text and not the pointers.
        if (_type != row.key)
            continue;
        auto view = row.make(getAtlas(ATLAS), _data);
        if (!view) {
            runtime::trace("trial page: the item of " + _type + " is no record of its kind");
            return;
        }
        _currentPage = view;
        addChild(view);
        return;
    }
}

// Only lets go of the reference, unlike dropView, which goes through the layout's drop.
void XueZhanCell::releaseDisplay() { _currentPage = nullptr; }

// The view goes but _type and _data stay, so a later updateView can build the same view again.
void XueZhanCell::removeDisExceptData()
{
    dropView();
    ActivityCell::removeDisExceptData();
}

}
