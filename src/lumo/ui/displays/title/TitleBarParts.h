#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

class BaseInfoView;

// What the title bars share: the player record and level row of the data centre, the value
// texts, the info block's values, the labels, and the touch that asks for recovery times.
namespace titlebar {

// The record last stored under "playerData", as the data centre fans it out.
runtime::Value currentPlayerData();
// The level row ("Exp" record "Player" at the player's level); null when the table lacks it.
runtime::Value levelRecord();
// A maximum of the level row; 0 when the row or its field is missing.
int32_t maxOf(const runtime::Value& levelRow, const char* key);
std::string goldText(double gold);
// Above a million, in units of ten thousand followed by "万".
std::string silverText(double silver);
void showInfo(BaseInfoView& info, const net::data::player::PlayerData& player, const runtime::Value& levelRow);
runtime::Ref<components::VQIconLabel> label(double width, int32_t fontSize, uint32_t color, const std::string& icon,
    const std::string& text);
// The player's gold and silver, for the bars that show them. A label the build did not make
// is left out rather than written through.
class PurseLabels {
public:
    const components::layout::Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const components::layout::Handle<components::VQIconLabel>& silverLabel() const { return _silverLabel; }

protected:
    void showPurse(const net::data::player::PlayerData& player);

    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQIconLabel> _silverLabel;
};

// A touch that began on the bar counts when it ends, wherever that is: the player info
// manager gets the bar's atlas and sends the recovery query.
void onTouch(components::VQToolkitControl& bar, engine::events::TouchEvent& event);

// The player block of the bar's "ui_title" atlas.
runtime::Ref<engine::display::DisplayObject> makeInfo(components::VQToolkitControl& bar);

// The player block, for the bars that show it.
class InfoBlock {
public:
    const components::layout::Handle<BaseInfoView>& infoView() const { return _infoView; }

protected:
    // The block's row a little above the bar's top.
    template <class Bar>
    static constexpr components::layout::Row<Bar> infoRow()
    {
        return { .name = "info", .kind = components::layout::Kind::Custom, .y = components::layout::r(-20),
            .bind = components::layout::to<&InfoBlock::_infoView>,
            .make = [](Bar& bar, const components::layout::Ctx&) { return makeInfo(bar); } };
    }

    components::layout::Handle<BaseInfoView> _infoView;
};

}

}
