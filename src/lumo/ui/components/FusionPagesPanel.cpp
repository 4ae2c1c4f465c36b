#include "lumo/ui/components/FusionPagesPanel.h"

#include <memory>
#include <utility>

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::components {

using runtime::Value;

FusionPagesPanel::FusionPagesPanel(std::string atlas, Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
    runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight)
    : _atlasName(std::move(atlas))
    , _roleBagData(std::move(roleBagData))
    , _skillHandler(std::move(skillHandler))
    , _equipHandler(std::move(equipHandler))
    , _borderWidth(borderWidth)
    , _borderHeight(borderHeight)
{
    _poolId = bag().pool(runtime::listener(this, &FusionPagesPanel::faceLoadComplete));
}

void FusionPagesPanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(_atlasName);
    loadAtlas();
}

runtime::Ref<engine::display::DisplayObject> FusionPagesPanel::headStrip(double gap)
{
    auto list = runtime::make<VQList>();
    auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
    layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(gap);
    list->setLayout(layout);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("on"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("off"));
    return list;
}

runtime::Ref<engine::display::DisplayObject> FusionPagesPanel::pageArea()
{
    auto list = runtime::make<VQLayerPageList>("horizontal");
    list->setWidth(_borderWidth);
    list->setHeight(_tempH);
    list->setOnScrollComplete(runtime::bind(this, [this](int32_t index) { list_scrollHandler(index); }));
    return list;
}

void FusionPagesPanel::showPages(const runtime::Ref<toolkit::data::ListCollection>& list, toolkit::controls::ItemRendererType head,
    data::RoleDataManger* roles, MakeCell make, int32_t index)
{
    if (_headList) {
        _headList->setItemRendererType(head);
        _headList->setDataProvider(list);
    }
    if (!roles || !_rongHeListLayer)
        return;
    double offsetX = (lumo::common::Constants::StageWidth() - _borderWidth) * 0.5;
    for (auto& layer : pageLayers(list, *roles)) {
        auto cell = make(_rongHeAtlas, _tempH, offsetX);
        _rongHeListLayer->addCell(cell);
        cell->setData("", layer);
    }
    selectTargetRongHeRole(index);
}

runtime::ValueArray FusionPagesPanel::pageLayers(const runtime::Ref<toolkit::data::ListCollection>& list, data::RoleDataManger& roles) const
{
    auto layers = roles.getRongHeLayerData(Value(list), _roleBagData, _skillHandler, _equipHandler);
    for (auto& layer : layers) {
        layer.set("roleBagData", _roleBagData);
        layer.set("poolId", _poolId);
    }
    return layers;
}

void FusionPagesPanel::selectTargetRongHeRole(int32_t index)
{
    if (!_rongHeListLayer)
        return;
    _rongHeListLayer->setQiYuCellInitState(index);
    _rongHeListLayer->scrollToPageIndex(index);
}

void FusionPagesPanel::list_scrollHandler(int32_t index)
{
    if (_headList)
        _headList->scrollToDisplayIndex(index, 0);
}

void FusionPagesPanel::faceLoadComplete()
{
    if (_headList)
        _headList->childrenFlatten();
    if (_rongHeListLayer)
        _rongHeListLayer->childrenFlatten();
}

void FusionPagesPanel::dispose()
{
    _skillHandler = nullptr;
    _equipHandler = nullptr;
    _rongHeAtlas = nullptr;
    _roleBagData = Value::null();
    VQToolkitControl::dispose();
}

}
