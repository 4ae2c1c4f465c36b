#include "lumo/ui/displays/setting/HelpPage.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/displays/setting/HelpItemRender.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;

HelpPage::HelpPage(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void HelpPage::initialize()
{
    FrameBuiltLayerList::initialize();
    scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    _items = HelpItemRender::GetHelpItemDatas();
    startBuild(static_cast<int32_t>(_items.size()));
}

runtime::Ref<common::layerScrollController::LayerElementBase> HelpPage::buildElement(int32_t index)
{
    auto item = common::layerScrollController::LayerElementBase::create<HelpItemRender>(_items[size_t(index)], _atlas);
    item->setY(index * (item->renderHeight() + 5 * Constants::uiScale()));
    return item;
}

double HelpPage::bottomGap() const { return 44 * Constants::uiScale(); }

void HelpPage::dispose()
{
    _items.clear();
    _atlas = nullptr;
    FrameBuiltLayerList::dispose();
}

}
