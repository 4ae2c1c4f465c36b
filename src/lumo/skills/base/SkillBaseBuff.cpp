/*
 * Plays one clip over the caster's cell, with the placeholders its row names showing the caster's
 * face. resNeedVec asks for the files under the same names that createMC later uses to import the
 * clip.
 */
#include "lumo/skills/base/SkillBaseBuff.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/base/SkillClip.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

using battle::BattleResNeed;
using common::Constants;

std::string SkillBaseBuff::PNGResUrl() const { return "resources/skills/buffskills/" + buffResKey() + "." + Constants::imageExtension(); }
std::string SkillBaseBuff::XMLResUrl() const { return "resources/skills/buffskills/" + buffResKey() + "-clipData.xml"; }

battle::ResNeedList SkillBaseBuff::resNeedVec()
{
    battle::ResNeedList list { { BattleResNeed::TYPE_BITMAP, PNGResUrl() }, { BattleResNeed::TYPE_XML, XMLResUrl() } };
    // Only the first face slot is tested, so a row with one face must put it there, or the icon
    // atlas is not requested.
    if (showsFace())
        list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(_faceRole) });
    return list;
}

vexil::ReplaceMap SkillBaseBuff::replaceObj()
{
    vexil::ReplaceMap map;
    // "rw001" shows nothing unless the row puts the face there.
    map["rw001"] = runtime::make<engine::display::Sprite>();
    for (const char* slot : _row.faceSlots)
        if (slot)
            map[slot] = getFaceIconReplaceObj(_faceRole, true, true);
    return map;
}

void SkillBaseBuff::createMC()
{
    if (!_battleRes)
        return;
    mc = importClip(_battleRes.get(), XMLResUrl(), PNGResUrl(), replaceObj(), {}, 1, {}, 2);
    if (!mc)
        return;
    const double s = Constants::uiScale();
    const auto p = cellPoint(_targetRole.get());
    // The cell's point is on the stage, so the container's offset is taken off: cell 300,
    // container 100 and scale 2 give 300 - 100 + 100 = 300.
    mc->setX(p.x - (_container ? _container->x() : 0) + 50 * s);
    mc->setY(p.y - (_container ? _container->y() : 0) + 50 * s);
    mc->setScaleX(s);
    mc->setScaleY(s);
}

void SkillBaseBuff::start()
{
    SkillBase::start();
    if (_row.hidesCell)
        showCell(_targetRole, false);
}

void SkillBaseBuff::stop()
{
    // Done before the base stop, whose end report may release the last reference to this buff.
    if (_row.hidesCell)
        showCell(_targetRole, true);
    SkillBase::stop();
}

}
