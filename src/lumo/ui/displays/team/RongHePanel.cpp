/*
 * Fills a tab with one page per fusion target and decides which targets appear. initUI lays out
 * the tab's own rows and then calls initData, in that order because the pages need the area the
 * layout makes. headListData gathers target ids from the game configuration and the server's
 * setting and keeps the recipes whose target is among them. initData hands that collection on,
 * together with a renderer type for the heads and a factory that makes a RongHeCellRender for each
 * page.
 */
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


// The base supplies flowY, stripEnd and afterText, with which the table places its texts along the
// bottom strip.
struct RongHePanelParts : components::FusionStripParts {
    static runtime::Ref<engine::text::TextField> text(double width, double height, const char* content, int32_t pcSize, uint32_t colour)
    {
        // Width and height lose their fractions, so 70.9 becomes 70. The size goes through
        // getFontSizeFromPC, so callers pass its small input numbers and not a finished font size.
        auto field = components::layout::text(double(int32_t(width)), double(int32_t(height)), content,
            FontSize::getFontSizeFromPC(pcSize), colour);
        field->setTouchable(false);
        return field;
    }
};

// Below the rows the fusion tabs share (FusionPagesPanel::buildTab).
const RongHePanel::Row RongHePanel::kLayout[] = {
    { .name = "label", .kind = Kind::Custom, .x = alignLeft("bottomSkin", 22),
        .y = [](const Ctx& c) { return RongHePanelParts::flowY<RongHePanel>(c) + 10 * c.r; }, .make = [](RongHePanel&, const Ctx& c) -> DisplayRef {
            return RongHePanelParts::text(100 * c.u, 0.7 * c["bottomSkin"].height(), "进修操作:", 5, 0xFFFF66);
        } },
    { .name = "flow", .kind = Kind::Custom, .x = [](const Ctx& c) { return RongHePanelParts::afterText(c, "label", 10); },
        .y = RongHePanelParts::flowY<RongHePanel>, .make = [](RongHePanel&, const Ctx& c) -> DisplayRef {
            // The text takes what is left of the strip: its width is the strip's end less its own
            // start. The start is the same afterText call as in x above, so the gap of 10 has to
            // be changed in both places or the field no longer ends where the strip does.
            auto field = RongHePanelParts::text(RongHePanelParts::stripEnd(c, 100) - RongHePanelParts::afterText(c, "label", 10),
                c["bottomSkin"].height(), FLOW, 4, 0xFFFFFF);
            field->setHAlign("left");
            return field;
        } },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin", .scale = components::layout::px(1),
        .x = alignRight("bg", -5),
        .y = alignBottom("bg", -20),
        .tap = &RongHePanel::showHelpWindow, .bind = to<&RongHePanel::_helpBtn> },
    { .name = "pages", .kind = Kind::Custom, .x = [](const Ctx& c) { return (c.W - c.owner<RongHePanel>().borderWidth()) / 2; },
        .y = 160, .bind = to<&RongHePanel::_rongHeListLayer>, .make = [](RongHePanel& p, const Ctx& c) {
            // The height left for the pages is the bottom edge less the strip, the panel's own y
            // and 150 units: 1000 - 60 - 100 - 150 = 690 at u = 1. It is stored before pageArea is
            // called, and pagesHeight returns it later.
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
    buildTab(*this, kLayout);
    initData();
}

// Static, so the list can be had without a panel. When neither source gives an id, no record
// matches and the result is empty rather than the full set of recipes.
runtime::Ref<toolkit::data::ListCollection> RongHePanel::headListData(int32_t poolId)
{
    runtime::ValueArray targets;
    const auto& center = VQToolkitControl::center();
    // A configuration list that is no list counts as none.
    if (center && center->gameConfig.isObject() && center->gameConfig["fuseMembers"].isArray()) {
        for (const auto& id : center->gameConfig["fuseMembers"].asArray())
            targets.push_back(id);
    }
    // The server's ids are added to the configured ones and do not replace them. An id found in
    // both does not double its recipe, because each record is tested once against the joined list.
    if (const auto* setting = game::GlobalVars::setting.get()) {
        for (const auto& id : *setting->fuseMemebers)
            targets.push_back(id);
    }
    // Loose equality: a target given as digits matches the number.
    return recipes(poolId, [&targets](const Value& record) {
        return std::any_of(targets.begin(), targets.end(), [&record](const Value& id) { return id.looseEquals(record["targetId"]); });
    });
}

void RongHePanel::initData()
{
    auto& center = this->center();
    // Without a data center null is passed for the crew data, while the recipes are handed over
    // all the same.
    showPages(headListData(_poolId), toolkit::controls::ItemRendererType::of<components::listRender::RongHeHeadListRender>(),
        center ? center->roleData.get() : nullptr,
        [](runtime::Ref<engine::textures::TextureAtlas> atlas, double height, double offsetX) -> runtime::Ref<components::VQLayerPageListRender> {
            // Height and offset go to the cell unchanged; it needs both to centre its ring on the
            // stage's middle.
            return runtime::make<RongHeCellRender>(std::move(atlas), height, offsetX);
        },
        0);
}

void RongHePanel::showHelpWindow()
{
    common::VQPopUpManager::addPopUp(runtime::make<pop::RongHeHelpWindow>(true, 1), true);
}

}
