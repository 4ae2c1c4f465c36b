/*
 * Lays out one skill's icon, name, grade badge, level and attribute from a loosely typed value.
 * The constructor stores the target, pool id, atlas and style and builds the rows at once, with
 * the row makers reading those members back through the block. Afterwards only the level and
 * attribute labels are changed, through showLevel and showAttr, and the stored target stays as it
 * was given.
 */
#include "lumo/ui/displays/skill/SkillTargetBlock.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "engine/display/Image.h"

namespace lumo::ui::displays::skill {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

// Gives the row callbacks, which receive only the layout context, a way to the block's private
// members.
struct TargetParts {
    static SkillTargetBlock& block(const Ctx& c) { return c.owner<SkillTargetBlock>(); }
    static bool graded(const Ctx& c)
    {
        // Grades 1 to 4 have a badge. With 0 or 5 the "apt" row is left out, and the level label
        // has to find its place without it.
        int32_t apt = block(c)._target["apt"].toInt32();
        return apt >= 1 && apt <= 4;
    }
};

// "cell" and "name" come first because the others take their top from the one and their left edge
// from the other. "level" also looks for "apt", which may not have been made, so it must stay
// after that row.
const SkillTargetBlock::Row SkillTargetBlock::kLayout[] = {
    { .name = "cell", .kind = Kind::Custom, .x = share(1, 2, -130), .y = 255,
        .bind = to<&SkillTargetBlock::_cell>,
        .make = [](SkillTargetBlock& b, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::SkillIcon>(b._target["skill_id"].toInt32(), b._poolid, 1.0);
        } },
    { .name = "name", .kind = Kind::Custom, .x = share(1, 2), .y = alignTop("cell"),
        .bind = to<&SkillTargetBlock::_nameTxt>,
        .make = [](SkillTargetBlock& b, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // A target without a name gets an empty field, not the text of a null value; the field
            // must exist because other rows align to it.
            const Value& name = b._target["name"];
            auto field = components::layout::text(250 * c.u, 40 * c.u, name.isNullish() ? std::string() : name.toString(),
                FontSize::NORMAL(), b._style.nameColour);
            field->setHAlign("left");
            field->setTouchable(false);
            return field;
        } },
    { .name = "apt", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("cell", 40), .when = TargetParts::graded,
        .make = [](SkillTargetBlock& b, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The grade is part of the region's name: apt 2 picks "icon_apt_2". The graded
            // condition keeps other numbers from asking for a region here.
            return components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(b._target["apt"].toInt32()));
        } },
    { .name = "level", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // Without a badge the level stands 40 units right of the name's left edge. With one,
            // at a unit of 1, a badge at x 320 that is 36 wide and a gap of 30 put it at 320 + 36
            // + 30 = 386.
            if (!c.has("apt"))
                return c["name"].x() + 40 * c.u;
            return c["apt"].x() + c["apt"].width() + TargetParts::block(c)._style.levelGap * c.u;
        },
        .y = alignTop("cell", 40), .bind = to<&SkillTargetBlock::_levelLabel>,
        .make = [](SkillTargetBlock& b, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<components::VQIconLabel>(150, FontSize::LITTLE_SMALL(), 0x442E13);
            label->setIcon("lv", Value(std::static_pointer_cast<runtime::Object>(b._atlas)));
            label->setCount(b._target["level"].toInt32());
            return label;
        } },
    { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("cell", 80), .bind = to<&SkillTargetBlock::_attrLabel>,
        .make = [](SkillTargetBlock& b, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<components::VQIconLabel>(150, FontSize::LITTLE_SMALL(), b._style.attrColour);
            // The attribute's icon is named by the skill type. If that is not a string, the label
            // shows its text alone.
            const Value& type = b._target["skillType"];
            if (type.isString())
                label->setIcon(type.asString(), Value("ICON"));
            label->setText(attrText(b._target, b._target["attr"]));
            return label;
        } },
};

// A target that is not an object is replaced by an empty one, so the row makers can look up keys
// without checking first.
SkillTargetBlock::SkillTargetBlock(const Value& target, int32_t poolid, runtime::Ref<engine::textures::TextureAtlas> atlas, Style style)
    : _target(target.isObject() ? target : Value::newObject()), _poolid(poolid), _atlas(std::move(atlas)), _style(style)
{
    components::layout::Options options;
    // Taken from the member, since the parameter has already been moved from.
    options.atlas = _atlas;
    components::layout::build(*this, kLayout, options);
}

std::string SkillTargetBlock::attrText(const Value& target, const Value& attr)
{
    // A missing attribute reads as "0". For a buff skill the percent sign follows in either case:
    // 12 becomes "12%", and a missing value "0%".
    std::string text = attr.isNullish() ? std::string("0") : attr.toString();
    if (data::SkillDataManager::isBuffSkill(target["skill_id"].toInt32()))
        text += "%";
    return text;
}

void SkillTargetBlock::showLevel(int32_t level)
{
    if (_levelLabel)
        _levelLabel->setCount(level);
}

void SkillTargetBlock::showAttr(const std::string& text)
{
    // The text goes in as it stands; the percent suffix comes from attrText.
    if (_attrLabel)
        _attrLabel->setText(text);
}

}
