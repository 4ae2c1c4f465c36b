/*
 * Shows the gem bag as a scrolling list with a sort button above it. The constructor creates a
 * texture pool, builds the layout and asks the server for the bag; the rows arrive when showList
 * is called with one. Both showList and the sort button have GemStoneDataManger turn a bag into
 * rows, and each replaces the list's whole data provider. The pool id travels in every row and is
 * released in dispose.
 */
#include "lumo/ui/displays/baoshi/GemLevelUpPanel.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

using MergeRef = runtime::Ref<engine::display::DisplayObject>;

// Null while the data centre does not exist or holds no gem data; callers then leave the list as
// it is.
GemStoneDataManger* gemRules()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->gemStoneData.get() : nullptr;
}

}

// Nested in the panel so that the table can name its private members, such as `_btn` and `_atlas`,
// while staying out of the header.
struct GemLevelUpPanel::Layout {
    static constexpr Row<GemLevelUpPanel> kRows[] = {
        { .name = "sort", .kind = Kind::Custom, .x = wholeCentred,
            .tap = &GemLevelUpPanel::paixuListener, .bind = to<&GemLevelUpPanel::_btn>,
            .make = [](GemLevelUpPanel& p, const Ctx&) -> MergeRef {
                return common::VQCommonUI::getButton(p._atlas, "btn_paixu_click", "btn_paixu_clicked", "", "");
            } },
        { .name = "list", .kind = Kind::Custom, .y = below("sort"),
            .bind = to<&GemLevelUpPanel::_list>,
            .make = [](GemLevelUpPanel&, const Ctx& c) -> MergeRef {
                auto list = runtime::make<components::VQList>();
                list->setWidth(c.W);
                // The 430 are design units and grow with the scale: at `u` = 2 the list is 860
                // shorter than the stage.
                list->setHeight(Constants::StageHeight - 430 * c.u);
                list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
                list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("on"));
                list->setItemRendererType(toolkit::controls::ItemRendererType::of<GemstoneLevelUpRender>());
                auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
                layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
                layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
                list->setLayout(layout);
                return list;
            } },
    };
};

GemLevelUpPanel::GemLevelUpPanel(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    // The pool must exist before rows are made, since each carries its id. imgListFlatten is
    // handed over as the pool's listener.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &GemLevelUpPanel::imgListFlatten));
    components::layout::build(*this, Layout::kRows, { .atlas = _atlas });
    data::support::send([](net::client::VQClient& client) { client.modEquip()->requestOpenStoneBag(); });
}

// Passes false for the sort, so the rows keep the order of the bag.
void GemLevelUpPanel::showList(const Value& bag)
{
    auto* rules = gemRules();
    if (_list && rules)
        _list->setDataProvider(rules->getStoneInfo(bag.as<net::data::player::StoneBagData>(),
            Value(std::static_pointer_cast<runtime::Object>(_atlas)), _poolid, false));
}

// A tap brings no bag with it, so the one stored under BAOSHI_OPEN_RES is used. The sort flag is a
// fixed true: a second tap sorts again and does not return to the bag's order.
void GemLevelUpPanel::paixuListener()
{
    auto* rules = gemRules();
    if (_list && rules)
        _list->setDataProvider(rules->getStoneInfo(data::support::stored(ClientDataType::BAOSHI_OPEN_RES),
            Value(std::static_pointer_cast<runtime::Object>(_atlas)), _poolid, true));
}

void GemLevelUpPanel::imgListFlatten()
{
    // The pool's listener can only act once the layout has filled `_list`, hence the test.
    if (_list)
        _list->childrenFlatten();
}

void GemLevelUpPanel::dispose()
{
    // Setting the id to -1 keeps a repeated dispose from releasing the pool twice.
    if (_poolid >= 0) {
        ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
        _poolid = -1;
    }
    engine::display::Sprite::dispose();
}

}
