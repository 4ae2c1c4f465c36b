#include "lumo/ui/displays/team/RongHePanel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/RongHeHeadListRender.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/pop/RongHeHelpWindow.h"
#include "lumo/ui/displays/team/RongHeCellRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/HorizontalLayout.h"

namespace lumo::ui::displays::team {

using components::layout::Ctx;
using namespace components::layout::vocabulary;
using components::layout::Kind;
using components::layout::to;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

struct RongHePanelParts {
    static RongHePanel& panel(const Ctx& c) { return c.owner<RongHePanel>(); }
    static double centred(const Ctx& c) { return (c.W - c.it().width()) / 2; }
    static double stripX(const Ctx& c) { return c["bottomSkin"].x(); }
    static double stripBottom(const Ctx& c) { return c["bottomSkin"].y() + c["bottomSkin"].height(); }
    static double onStrip(const Ctx& c) { return c["bottomSkin"].y() + (c["bottomSkin"].height() - c.it().height()) / 2; }
    // The instruction sits above the main board's bottom edge, in the panel's own space.
    static double flowY(const Ctx& c) { return c.B - c["bottomSkin"].height() - 10 * c.u - panel(c).y(); }
    static runtime::Ref<engine::text::TextField> text(double width, double height, const char* content, int32_t pcSize, uint32_t colour)
    {
        auto field = components::layout::text(double(int32_t(width)), double(int32_t(height)), content,
            FontSize::getFontSizeFromPC(pcSize), colour);
        field->setTouchable(false);
        return field;
    }
};

const RongHePanel::Row RongHePanel::kLayout[] = {
    // The frame spans the tab's content, whatever the picture's own width.
    { .name = "border", .region = "border", .width = [](const Ctx& c) { return RongHePanelParts::panel(c)._borderWidth; },
        .height = [](const Ctx& c) { return RongHePanelParts::panel(c)._borderHeight; },
        .x = RongHePanelParts::centred },
    { .name = "bottomSkin", .region = "bottomSkin", .width = widthOf("border", -6),
        .x = RongHePanelParts::centred, .y = 6, .below = "border" },
    { .name = "bg", .region = "bg", .width = widthOf("bottomSkin"),
        .height = [](const Ctx& c) { return c["border"].height() - RongHePanelParts::stripBottom(c); },
        .x = RongHePanelParts::stripX, .y = RongHePanelParts::stripBottom, .below = "border" },
    { .name = "cloud", .region = "cloud", .x = RongHePanelParts::centred,
        .y = below("bottomSkin", -12), .below = "border" },
    { .name = "arrow1", .region = "arrow", .scaleX = -1,
        .x = [](const Ctx& c) { return RongHePanelParts::stripX(c) + 0.8 * c.it().width(); }, .y = RongHePanelParts::onStrip },
    { .name = "arrow2", .region = "arrow",
        .x = [](const Ctx& c) { return RongHePanelParts::stripX(c) + c["bottomSkin"].width() - 0.8 * c.it().width(); },
        .y = RongHePanelParts::onStrip },
    { .name = "heads", .kind = Kind::Custom, .width = [](const Ctx& c) { return c.W - 2 * (c["arrow1"].x() + 10 * c.u); },
        .height = 110, .x = alignLeft("arrow1", 10), .y = 16,
        .bind = to<&RongHePanel::_headList>, .make = [](RongHePanel&, const Ctx& c) -> DisplayRef {
            auto list = runtime::make<components::VQList>();
            auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
            layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
            layout->setGap(5 * c.u);
            list->setLayout(layout);
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("on"));
            list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("off"));
            return list;
        } },
    { .name = "label", .kind = Kind::Custom, .x = alignLeft("bottomSkin", 22),
        .y = [](const Ctx& c) { return RongHePanelParts::flowY(c) + 10 * c.r; }, .make = [](RongHePanel&, const Ctx& c) -> DisplayRef {
            return RongHePanelParts::text(100 * c.u, 0.7 * c["bottomSkin"].height(), "进修操作:", 5, 0xFFFF66);
        } },
    { .name = "flow", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto* label = dynamic_cast<engine::text::TextField*>(&c["label"]);
            return c["label"].x() + (label ? label->textBounds().width : 0) + 10 * c.u;
        },
        .y = RongHePanelParts::flowY, .make = [](RongHePanel&, const Ctx& c) -> DisplayRef {
            auto* label = dynamic_cast<engine::text::TextField*>(&c["label"]);
            double x = c["label"].x() + (label ? label->textBounds().width : 0) + 10 * c.u;
            auto field = RongHePanelParts::text(RongHePanelParts::stripX(c) + c["bottomSkin"].width() - 100 * c.u - x,
                c["bottomSkin"].height(), FLOW, 4, 0xFFFFFF);
            field->setHAlign("left");
            return field;
        } },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin", .scale = components::layout::px(1),
        .x = alignRight("bg", -5),
        .y = alignBottom("bg", -20),
        .tap = &RongHePanel::showHelpWindow, .bind = to<&RongHePanel::_helpBtn> },
    { .name = "pages", .kind = Kind::Custom, .x = [](const Ctx& c) { return (c.W - RongHePanelParts::panel(c)._borderWidth) / 2; },
        .y = 160, .bind = to<&RongHePanel::_rongHeListLayer>, .make = [](RongHePanel& p, const Ctx& c) -> DisplayRef {
            p._tempH = c.B - c["bottomSkin"].height() - p.y() - 150 * c.u;
            auto list = runtime::make<components::VQLayerPageList>("horizontal");
            list->setWidth(p._borderWidth);
            list->setHeight(p._tempH);
            list->setOnScrollComplete(runtime::bind(&p, [&p](int32_t index) { p.list_scrollHandler(index); }));
            return list;
        } },
};

RongHePanel::RongHePanel(Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
    runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight)
    : _roleBagData(std::move(roleBagData))
    , _skillHandler(std::move(skillHandler))
    , _equipHandler(std::move(equipHandler))
    , _borderWidth(borderWidth)
    , _borderHeight(borderHeight)
{
    _poolId = bag().pool(runtime::listener(this, &RongHePanel::faceLoadComplete));
}

void RongHePanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui2_ronghe");
    loadAtlas();
}

void RongHePanel::initUI()
{
    VQToolkitControl::initUI();
    _rongHeAtlas = getAtlas("ui2_ronghe");
    components::layout::Options options;
    options.atlas = _rongHeAtlas;
    components::layout::build(*this, kLayout, options);
    initData();
}

runtime::Ref<toolkit::data::ListCollection> RongHePanel::headListData(int32_t poolId)
{
    runtime::ValueArray targets;
    const auto& center = VQToolkitControl::center();
    // A configuration list that is no list counts as none.
    if (center && center->gameConfig.isObject() && center->gameConfig["fuseMembers"].isArray()) {
        for (const auto& id : center->gameConfig["fuseMembers"].asArray())
            targets.push_back(id);
    }
    if (const auto* setting = game::GlobalVars::setting.get()) {
        for (const auto& id : *setting->fuseMemebers)
            targets.push_back(id);
    }
    Value recipes = lumo::common::dat::DatTool::getDatObj("Fuse", Value("Fuse"));
    Value kept = Value::newArray();
    if (recipes.isObject()) {
        for (const auto& [key, record] : recipes.asObject().entries()) {
            if (!record.isObject())
                continue;
            // Loose equality: a target given as digits matches the number.
            bool listed = std::any_of(targets.begin(), targets.end(), [&r = record](const Value& id) { return id.looseEquals(r["targetId"]); });
            if (!listed)
                continue;
            record.set("rank", Value(key).toInt32());
            record.set("poolid", poolId);
            kept.push(record);
        }
    }
    auto& rows = kept.asArray();
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) { return a["rank"].toNumber() < b["rank"].toNumber(); });
    return runtime::make<toolkit::data::ListCollection>(kept);
}

void RongHePanel::initData()
{
    auto list = headListData(_poolId);
    if (_headList) {
        _headList->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::RongHeHeadListRender>());
        _headList->setDataProvider(list);
    }
    auto& center = this->center();
    if (!center || !center->roleData || !_rongHeListLayer)
        return;
    auto layers = center->roleData->getRongHeLayerData(Value(list), _roleBagData, _skillHandler, _equipHandler);
    double offsetX = (Constants::StageWidth() - _borderWidth) * 0.5;
    for (auto& layer : layers) {
        auto cell = runtime::make<RongHeCellRender>(_rongHeAtlas, _tempH, offsetX);
        _rongHeListLayer->addCell(cell);
        layer.set("roleBagData", _roleBagData);
        layer.set("poolId", _poolId);
        cell->setData("", layer);
    }
    selectTargetRongHeRole(0);
}

void RongHePanel::selectTargetRongHeRole(int32_t index)
{
    if (!_rongHeListLayer)
        return;
    _rongHeListLayer->setQiYuCellInitState(index);
    _rongHeListLayer->scrollToPageIndex(index);
}

void RongHePanel::list_scrollHandler(int32_t index)
{
    if (_headList)
        _headList->scrollToDisplayIndex(index, 0);
}

void RongHePanel::showHelpWindow()
{
    common::VQPopUpManager::addPopUp(runtime::make<pop::RongHeHelpWindow>(true, 1), true);
}

void RongHePanel::faceLoadComplete()
{
    if (_headList)
        _headList->childrenFlatten();
    if (_rongHeListLayer)
        _rongHeListLayer->childrenFlatten();
}

void RongHePanel::dispose()
{
    _skillHandler = nullptr;
    _equipHandler = nullptr;
    _rongHeAtlas = nullptr;
    _roleBagData = Value::null();
    VQToolkitControl::dispose();
}

}
