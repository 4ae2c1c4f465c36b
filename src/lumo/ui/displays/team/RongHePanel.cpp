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
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;


struct RongHePanelParts : components::FusionStripParts {
    static RongHePanel& panel(const Ctx& c) { return c.owner<RongHePanel>(); }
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
        .bind = to<&RongHePanel::_headList>,
        .make = [](RongHePanel&, const Ctx& c) { return headStrip(5 * c.u); } },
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
        .y = 160, .bind = to<&RongHePanel::_rongHeListLayer>, .make = [](RongHePanel& p, const Ctx& c) {
            p._tempH = c.B - c["bottomSkin"].height() - p.y() - 150 * c.u;
            return p.pageArea();
        } },
};

RongHePanel::RongHePanel(Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
    runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight)
    : FusionPagesPanel("ui2_ronghe", std::move(roleBagData), std::move(skillHandler), std::move(equipHandler), borderWidth, borderHeight)
{
}

void RongHePanel::initUI()
{
    VQToolkitControl::initUI();
    _rongHeAtlas = getAtlas(_atlasName);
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
    auto& center = this->center();
    showPages(headListData(_poolId), toolkit::controls::ItemRendererType::of<components::listRender::RongHeHeadListRender>(),
        center ? center->roleData.get() : nullptr,
        [](runtime::Ref<engine::textures::TextureAtlas> atlas, double height, double offsetX) -> runtime::Ref<components::VQLayerPageListRender> {
            return runtime::make<RongHeCellRender>(std::move(atlas), height, offsetX);
        },
        0);
}

void RongHePanel::showHelpWindow()
{
    common::VQPopUpManager::addPopUp(runtime::make<pop::RongHeHelpWindow>(true, 1), true);
}

}
