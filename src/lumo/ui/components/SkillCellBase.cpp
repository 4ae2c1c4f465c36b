/*
 * Shows a skill's small icon on a grade background with optional marks on top. build() turns the
 * skill record into a data object and hands it to setData, which makes the pictures first and then
 * the grade frame and fruit mark placed against them. The training mark is independent of that
 * data and comes and goes through setXiuLian. The marks' rows read their values back from the
 * cell, so these are stored before each layout.
 */
#include "lumo/ui/components/SkillCellBase.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components {

using engine::display::DisplayObject;
using lumo::common::Constants;
using runtime::Value;

// _skillId must be set before the call, as the record and the picture are both found by it. An id
// without a record returns false and leaves the cell as it was.
bool SkillCellBase::build(int32_t poolId, int32_t grade)
{
    Value record = lumo::common::dat::DatTool::getDatObj("Skill", Value(_skillId));
    if (record.isNullish())
        return false;
    Value data = Value::newObject();
    // Grade 0 (a letter outside A to D) names no background.
    if (auto bg = grade > 0 ? layout::image(GameUI::atlas_icon, "head_" + std::to_string(grade), true) : nullptr)
        data.set("bg", Value(bg));
    auto picture = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RISkillSmallIcon>(_skillId, poolId);
    picture->setTouchable(true);
    data.set("icon", Value(picture));
    // The caller's grade, not the record's aptitude, is what the kMarks rows test and print;
    // skillAptitude() reads the record.
    data.set("aptitude", Value(grade));
    data.set("fruitType", record["fruitType"]);
    setData(data);
    _skillName = IconKinds::field(record, "name");
    return true;
}

double SkillCellBase::gradeFrameOffsetY() const { return Constants::icon_skill_offsetY * Constants::uiScale(); }

using namespace layout::vocabulary;

namespace {

// The background of this data, or the one an earlier data left.
DisplayObject* bgOf(const Ctx& c) { return c.has("bg") ? &c["bg"] : c.owner<SkillCellBase>().bgLayer().get(); }

}

// On the cell's pictures, a fruit skill of grade 1 to 3 carries its grade frame on the
// background's right edge and its fruit mark centred in the frame's upper part.
const layout::Row<SkillCellBase> SkillCellBase::kMarks[] = {
    { .name = "grade", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "icon_skill_apt_" + c.owner<SkillCellBase>().data()["aptitude"].toString(); },
        .scale = markScale<SkillCellBase>,
        .x = [](const Ctx& c) { return (bgOf(c)->x() + bgOf(c)->width() - c.it().width()) * c.owner<SkillCellBase>()._scaleValue; },
        .y = [](const Ctx& c) { return bgOf(c)->y() - c.owner<SkillCellBase>().gradeFrameOffsetY(); },
        .when = [](const Ctx& c) {
            // The position functions use bgOf(c) without a check, so its test here must stay. With
            // fruitType 2, grade 3 gives the regions "icon_skill_apt_3" and "icon_fruitType_2";
            // grade 0 or 4, or no fruit type, gives neither mark.
            const Value& data = c.owner<SkillCellBase>().data();
            return data["fruitType"].toBoolean() && data["aptitude"].toBoolean() && data["aptitude"].toInt32() < 4 && bgOf(c);
        } },
    { .name = "fruit", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "icon_fruitType_" + c.owner<SkillCellBase>().data()["fruitType"].toString(); },
        .scale = markScale<SkillCellBase>,
        .x = centreX("grade"),
        .y = [](const Ctx& c) { return c["grade"].y() + (c["grade"].height() * 0.8 - c.it().height()) * 0.5; },
        .when = [](const Ctx& c) { return c.has("grade"); } },
};

void SkillCellBase::setData(const Value& value)
{
    // Two objects are loosely equal only if they are the same object, so one changed in place and
    // passed again is ignored. build() makes a new object each time and always gets through.
    if (value.looseEquals(_data))
        return;
    // Stored before the layout, because the rows read it through data().
    _data = value;
    const auto pictures = buildPictures();
    // Passing the pictures as `earlier` lets the marks find this data's "bg"; otherwise bgOf falls
    // back to the layer the cell already has.
    const auto built = layout::build(*this, kMarks, { .earlier = &pictures });
    if (auto grade = std::dynamic_pointer_cast<engine::display::Image>(built["grade"])) {
        _gradeFrame = grade;
        _fruitMark = std::dynamic_pointer_cast<engine::display::Image>(built["fruit"]);
    }
    addPieces();
    flattenCell();
}

// Capped at level 9 and grade 3, in the lower right corner.
const layout::Row<SkillCellBase> SkillCellBase::kTraining[] = {
    { .name = "training", .shared = &GameUI::atlas_equip_jinglian,
        .regionOf = [](const Ctx& c) {
            const auto& cell = c.owner<SkillCellBase>();
            // Level 12 with grade 2 gives "icon_right_down_9_2"; level 4 with grade 5 gives
            // "icon_right_down_4_3".
            return "icon_right_down_" + std::to_string(std::min(cell._trainingLevel, 9)) + "_" + std::to_string(std::min(cell._trainingGrade, 3));
        },
        .x = endAt(115), .y = endAt(110) },
};

void SkillCellBase::setXiuLian(int32_t level, int32_t grade)
{
    // The old mark is dropped before the checks, so level 0 serves to remove it and a second call
    // does not leave two.
    layout::drop(_xiulianImg);
    if (level == 0 || !GameUI::atlas_equip_jinglian)
        return;
    // Both values must be in place before the build, since the region name is made from them.
    _trainingLevel = level;
    _trainingGrade = grade;
    _xiulianImg = std::dynamic_pointer_cast<engine::display::Image>(layout::build(*this, kTraining)["training"]);
    if (_xiulianImg)
        flattenCell();
}

int32_t SkillCellBase::skillAptitude() const
{
    // Looked up in the skill table on each call, so it works before build() and ignores the grade
    // given there.
    return lumo::common::dat::DatTool::getDatObj("Skill", Value(_skillId))["aptitude"].toInt32();
}

void SkillCellBase::setScale(double value)
{
    // Scales the background, front and icon layers that exist; the grade frame, fruit mark and
    // training mark are not touched.
    for (auto* layer : { &_bg, &_front, &_icon }) {
        if (*layer)
            (*layer)->setScale(value);
    }
    flattenCell();
}

// A fixed 105 units times the cell's own scale, so the marks and the picture's size do not affect
// it.
double SkillCellBase::width() { return 105 * scaleX(); }

double SkillCellBase::height() { return 105 * scaleX(); }

void SkillCellBase::dispose()
{
    VQCell::dispose();
    _xiulianImg = nullptr;
    _gradeFrame = nullptr;
    _fruitMark = nullptr;
}

}
