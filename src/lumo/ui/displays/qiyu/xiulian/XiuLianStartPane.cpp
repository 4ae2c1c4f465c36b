/*
 * Lays out a small pane with a token count and a start button, and opens the picker window when
 * that button is tapped with at least one token in the bag. create() builds the rows and then
 * writes the count into the text field the layout has bound. The count comes from tokenCount(),
 * which takes the item id from tokenId() and asks the bag for it. A tap asks the bag again, so the
 * decision rests on the count at that moment and not on the text.
 */
#include "lumo/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::xiulian {

using namespace components::layout::vocabulary;

// "numbg" comes first because the text and the button take their size and place from it.
const components::layout::Row<XiuLianStartPane> XiuLianStartPane::kLayout[] = {
    { .name = "numbg", .region = "numbg" },
    { .name = "count", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x000000, .hAlign = "center",
        .vAlign = "center", .width = wholePx(widthOf("numbg", -40)),
        .height = wholePx(heightOf("numbg")),
        .x = alignLeft("numbg", 20), .y = alignTop("numbg", -2),
        .bind = to<&XiuLianStartPane::_youTf> },
    { .name = "start", .kind = Kind::Button, .region = "btn_xiulian_click", .down = "btn_xiulian_clicked",
        .x = wholeCentreX("numbg"),
        .y = below("numbg", 20), .tap = &XiuLianStartPane::onlistener },
};

runtime::Ref<XiuLianStartPane> XiuLianStartPane::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    auto pane = runtime::make<XiuLianStartPane>();
    components::layout::build(*pane, kLayout, { .atlas = atlas });
    // The handle is filled by the build above, so the text can't be set any earlier.
    if (pane->_youTf)
        pane->_youTf->setText("剩余青鸾令牌：" + std::to_string(tokenCount()) + "个");
    return pane;
}

int32_t XiuLianStartPane::tokenId()
{
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("Biguan", runtime::Value("biguan"));
    return record.isObject() ? data::support::fieldOf(record["info"], "reqItemId").toInt32() : 0;
}

int32_t XiuLianStartPane::tokenCount()
{
    const auto& center = data::support::center();
    // With no data centre or no bag data the count is 0, which a tap treats as having no tokens.
    return center && center->bagData ? center->bagData->getItemCount(tokenId()) : 0;
}

void XiuLianStartPane::onlistener()
{
    if (tokenCount() <= 0) {
        if (const auto& hub = data::support::hub())
            hub->addSystemNotice(NO_TOKENS);
        // The tap ends here even when there is no hub to show the notice.
        return;
    }
    auto picker = runtime::make<kuafu::TeamRoleAddExpPopWindow>(0, false, true, -1);
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(picker, true);
}

}
