/*
 * Wraps RecruitCardFace as a control of its own: it loads the atlas, builds the background in
 * initUI and draws the member from the value given at construction.
 */
#include "lumo/ui/displays/team/RoleCard.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

RoleCard::RoleCard(runtime::Value res)
    : uiScale(::lumo::common::Constants::uiScale()), _res(std::move(res)),
      _poolid(bag().pool(runtime::listener(this, &RoleCard::imageLoaded)))
{
}

void RoleCard::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_team");
    loadAtlas();
}

void RoleCard::initUI()
{
    VQToolkitControl::initUI();
    _face.build(*this, getAtlas("ui_team"), [](const components::layout::Ctx&) { return 1.0; },
        [](const components::layout::Ctx&) { return 3.0; });
    drawUI();
}

void RoleCard::drawUI()
{
    // A value that is not a RecruitRes leaves the card with its background alone.
    if (auto res = _res.as<net::data::cashshop::RecruitRes>())
        _face.draw(*this, *res, _poolid);
}

// Reported by the pool made in the constructor.
void RoleCard::imageLoaded() { _face.nameLoaded(); }

}
