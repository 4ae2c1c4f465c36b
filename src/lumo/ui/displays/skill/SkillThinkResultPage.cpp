/*
 * Shows the outcome of a level-up and carries the new level and attribute back to the skill being
 * trained. initUI builds the fixed layout from the manager's selectThinkSkill, then feeds the
 * stored server reply to onLevelUp, which also receives later replies through the forwarded data
 * type. onLevelUp decides success, updates the right-hand labels and the skill block, writes the
 * new values to selectThinkSkill and adds the matching result picture. Disposing the page hands
 * the manager the result it was holding.
 */
#include "lumo/ui/displays/skill/SkillThinkResultPage.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/skill/SkillTargetBlock.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

namespace {

// Borrowed pointer, null while there is no data center or it has no skill data. Each caller tests
// it, so the page can still be built and disposed without a manager.
data::SkillDataManager* resultManager()
{
    auto& center = components::VQToolkitControl::center();
    return center && center->skillData ? center->skillData.get() : nullptr;
}

}

// A friend of the page, so that the layout tables can use shared helpers that read its private _t
// and _succeeded.
struct ResultParts {
    static SkillThinkResultPage& page(const Ctx& c) { return c.owner<SkillThinkResultPage>(); }
    // Makes both the left and the right level label, so the two start out equal. onLevelUp later
    // changes the right one and leaves the left as the "before" value: a skill at level 3 shows 3
    // and 3, then 3 and 4 after a reply with level 4.
    static runtime::Ref<engine::display::DisplayObject> levelLabel(SkillThinkResultPage& p, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(130 * c.u, 6, 0x000000);
        label->setIcon("lv", Value(std::static_pointer_cast<runtime::Object>(p.getAtlas("ui_skill_canwu"))));
        label->setCount(p._t["level"].toInt32());
        return label;
    }
    // Serves both attribute labels, like levelLabel; without a string skillType the label has its
    // text but no icon.
    static runtime::Ref<engine::display::DisplayObject> attrLabel(SkillThinkResultPage& p, const Ctx& c)
    {
        auto font = fonts::FontManager::labelFont();
        auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::NORMAL(), 0x442E13, font ? font->name() : std::string());
        const Value& type = p._t["skillType"];
        if (type.isString())
            label->setIcon(type.asString(), Value("ICON"));
        label->setText(SkillTargetBlock::attrText(p._t, p._t["attr"]));
        return label;
    }
};

// Order matters: a row may refer by name to one listed before it. The close button takes its place
// from goOn, ending 40 units left of the middle if both are equally wide: with W = 640, u = 1 and
// goOn 200 wide, x is 320 - 200 - 40 = 80, so it spans 80 to 280.
const SkillThinkResultPage::Row SkillThinkResultPage::kLayout[] = {
    { .name = "titlePanel", .kind = Kind::Custom, .y = r(130),
        .make = [](SkillThinkResultPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto panel = runtime::make<components::VQTitlePanel>("txt_think");
            panel->setTouchable(false);
            return panel;
        } },
    { .name = "goOn", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .disabled = "btn_disabled", .x = share(1, 2, 40),
        .y = fromBottom(65), .tap = &SkillThinkResultPage::onGoOn,
        .bind = to<&SkillThinkResultPage::_thinkBtn> },
    { .name = "close", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .x = [](const Ctx& c) { return c.W / 2 - c["goOn"].width() - 40 * c.u; },
        .y = alignTop("goOn"), .tap = &SkillThinkResultPage::onClose,
        .bind = to<&SkillThinkResultPage::_closeBtn> },
    { .name = "target", .kind = Kind::Custom, .bind = to<&SkillThinkResultPage::_target>,
        .make = [](SkillThinkResultPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Reads _t and _poolid while the layout is being built, so both must be set before
            // build runs.
            return runtime::make<SkillTargetBlock>(p._t, p._poolid, p.getAtlas("ui_skill_canwu"), SkillTargetBlock::RESULT);
        } },
    { .name = "arrow", .region = "img_point", .x = centred,
        .y = share(1, 2, 130) },
    { .name = "levelLeft", .kind = Kind::Custom, .x = share(1, 2, -130), .y = alignTop("arrow", -7), .make = ResultParts::levelLabel },
    { .name = "levelRight", .kind = Kind::Custom, .x = share(1, 2, 70), .y = alignTop("arrow", -7),
        .bind = to<&SkillThinkResultPage::_levelRight>, .make = ResultParts::levelLabel },
    { .name = "lineLeft", .region = "line", .x = leftOfGapFirst("arrow", 20), .y = alignTop("levelLeft", 40) },
    { .name = "lineRight", .region = "line", .x = rightOf("arrow", 20), .y = alignTop("levelRight", 40) },
    { .name = "attrLeft", .kind = Kind::Custom, .x = share(1, 2, -130), .y = alignTop("levelLeft", 50),
        .bind = to<&SkillThinkResultPage::_attrLeft>, .make = ResultParts::attrLabel },
    { .name = "attrRight", .kind = Kind::Custom, .x = share(1, 2, 70), .y = alignTop("levelRight", 50),
        .bind = to<&SkillThinkResultPage::_attrRight>, .make = ResultParts::attrLabel },
};

// The two conditions are opposites, so one picture applies per outcome. Both rows bind to
// _imgResult, which lets onLevelUp remove the previous picture without knowing which one it was.
const SkillThinkResultPage::Row SkillThinkResultPage::kResult[] = {
    { .name = "success", .region = "result_success", .x = towardZero(wholeCentred),
        .y = share(1, 2, -100), .when = [](const Ctx& c) { return ResultParts::page(c)._succeeded; },
        .bind = to<&SkillThinkResultPage::_imgResult> },
    { .name = "fail", .region = "result_fail", .x = towardZero(wholeCentred),
        .y = share(1, 2, -100), .when = [](const Ctx& c) { return !ResultParts::page(c)._succeeded; },
        .bind = to<&SkillThinkResultPage::_imgResult> },
};

SkillThinkResultPage::SkillThinkResultPage() : UIWindow(1)
{
    // The pool id goes to the skill block, and the pool calls imgFlatten back.
    _poolid = bag().pool(runtime::listener(this, &SkillThinkResultPage::imgFlatten));
    // A reply can arrive before the atlas is loaded. onLevelUp ignores it then, and initUI picks
    // it up from the stored value.
    forward(ClientDataType::SKILL_LEVEL_UP_DATA, &SkillThinkResultPage::onLevelUp);
}

void SkillThinkResultPage::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_skill_canwu");
    loadAtlas();
}

void SkillThinkResultPage::initUI()
{
    UIWindow::initUI();
    auto* skills = resultManager();
    // Set before the build because the label factories index into it. Without a chosen skill an
    // empty object stands in, so those lookups still have an object to work on.
    _t = skills && skills->selectThinkSkill.isObject() ? skills->selectThinkSkill : Value::newObject();
    components::layout::Options options;
    options.atlas = getAtlas("ui_skill_canwu");
    components::layout::build(*this, kLayout, options);
    // The captions are laid over the buttons once the build has bound them. Each name needs two
    // regions in the atlas, for example txt_goon and txt_goon_down.
    for (auto [button, caption] : { std::pair { _thinkBtn.get(), "txt_goon" }, std::pair { _closeBtn.get(), "txt_close" } }) {
        if (!button)
            continue;
        button->setDefaultIcon(components::layout::image(options.atlas, caption));
        button->setDownIcon(components::layout::image(options.atlas, std::string(caption) + "_down"));
    }
    // Runs last, as it needs _target and the right-hand labels to exist.
    onLevelUp(storedValue(ClientDataType::SKILL_LEVEL_UP_DATA));
}

// Applies a reply to a built page and may run more than once. Data that does not convert to
// SkillData leaves reply null, and that is what counts as failure.
void SkillThinkResultPage::onLevelUp(const Value& data)
{
    auto* skills = resultManager();
    if (!atlasLoadComplete() || !_target || !skills || !skills->selectThinkSkill.isObject())
        return;
    Value& t = skills->selectThinkSkill;
    // The page is flattened at the end of each run, so it is opened up before its children change
    // and flattened again once the new picture is in place.
    unflatten();
    // Without this a second reply would put its picture on top of the first one.
    if (auto old = _imgResult.ref())
        old->removeFromParent(true);
    auto reply = data.as<net::data::player::SkillData>();
    _succeeded = reply != nullptr;
    if (reply) {
        Value record = data::support::skillRecord(reply->itemid);
        // Level 1 gives the base value and each further level adds one step: base 100, add 15 and
        // level 4 give 100 + 3 * 15 = 145.
        double v = data::support::tableNumber(record, "base") + (reply->level - 1) * data::support::tableNumber(record, "add");
        // A result that is NaN or infinite, which a missing or unusable table number could cause,
        // is shown and stored as 0.
        if (!std::isfinite(v))
            v = 0;
        Value attr(v);
        std::string text = SkillTargetBlock::attrText(t, attr);
        if (_levelRight)
            _levelRight->setCount(reply->level);
        if (_attrRight)
            _attrRight->setText(text);
        _target->showAttr(text);
        _target->showLevel(reply->level);
        // The comprehension page that continue opens shows the new values.
        t.set("level", reply->level);
        t.set("attr", attr);
    } else {
        // On failure the right side shows the values selectThinkSkill holds now, and nothing is
        // written to it.
        if (_levelRight)
            _levelRight->setCount(t["level"].toInt32());
        if (_attrRight)
            _attrRight->setText(SkillTargetBlock::attrText(t, t["attr"]));
    }
    // Built after _succeeded is set, because the conditions in kResult read it.
    components::layout::Options options;
    options.atlas = getAtlas("ui_skill_canwu");
    components::layout::build(*this, kResult, options);
    flatten();
}

// Opens the page id that the picker also uses to reach SkillThinkPage. That page finds the new
// level and attribute in selectThinkSkill.
void SkillThinkResultPage::onGoOn()
{
    hub()->ui()->swapPage("02010301");
}

// Returns to the page the manager recorded in thinkFromPage; with no manager the button does
// nothing.
void SkillThinkResultPage::onClose()
{
    if (auto* skills = resultManager())
        hub()->ui()->swapPage(skills->thinkFromPage);
}

// The pool may call before the atlas is loaded, when there is no finished layout to flatten.
void SkillThinkResultPage::imgFlatten()
{
    if (atlasLoadComplete())
        flatten();
}

// The pending result is handed over here rather than in the button handlers, so it is applied
// whichever way the page is closed. Clearing the pointer afterwards keeps a second dispose from
// applying it again.
void SkillThinkResultPage::dispose()
{
    if (auto* skills = resultManager()) {
        if (skills->thinkResultSkill)
            skills->updateLevelUpSkill(Value(skills->thinkResultSkill));
        skills->thinkResultSkill = nullptr;
    }
    UIWindow::dispose();
}

}
