/*
 * Lays out a result window from the result value in _res and the matching member of the stored
 * crew bag. configUI() has to find _member before it builds the table, because the member's body
 * and the four attribute labels are made only when it is set, whereas experience and level come
 * straight from _res. ATTR_ROWS, the values in ExpResultParts::attr() and both slot arrays share
 * one order, hp, attack, define, mp, and must change together.
 */
#include "lumo/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// The four attributes: icon, the record's value and the offset from the first.
struct AttrRow {
    const char* icon;
    // Added to a margin of 20 from the card's left edge, so the last label stands 278 units in.
    int32_t offset;
};
constexpr AttrRow ATTR_ROWS[] = { { "hp", 0 }, { "attack", 86 }, { "define", 172 }, { "mp", 258 } };

}

// Makers and binders for the layout rows, a friend of the window because they read _member and
// fill the private label handles.
struct ExpResultParts {
    static TeamRoleAddExpResultPopWindow& win(const Ctx& c) { return c.owner<TeamRoleAddExpResultPopWindow>(); }
    static bool hasMember(const Ctx& c) { return win(c)._member != nullptr; }
    // The index is a template parameter because a row's make entry receives just the window and
    // the context; each instance is a separate function with its index built in.
    template <size_t I>
    static DisplayRef attr(TeamRoleAddExpResultPopWindow& w, const Ctx&)
    {
        auto font = fonts::FontManager::labelFont();
        auto label = runtime::make<components::VQIconLabel>(100 * Constants::uiScale(), FontSize::getFontSizeFromPC(4), 0x000000,
            font ? font->name() : std::string());
        label->setIcon(ATTR_ROWS[I].icon, Value("ICON"));
        // The member is used without a test because the attribute rows carry the hasMember
        // condition. Its totals may still be absent, and then the label shows 0.
        const auto& total = w._member->total_attr;
        int32_t values[] = { total ? total->hp : 0, total ? total->atk : 0, total ? total->def : 0, total ? total->mp : 0 };
        label->setText(std::to_string(values[I]));
        label->setTouchable(false);
        return label;
    }
    // Stores the label in the handle with the same index. An element of another type leaves that
    // handle null and makes the binding report false.
    template <size_t I>
    static bool bindAttr(TeamRoleAddExpResultPopWindow& w, const DisplayRef& e)
    {
        auto label = std::dynamic_pointer_cast<components::VQIconLabel>(e);
        components::layout::Handle<components::VQIconLabel>* slots[] = { &w.hp, &w.attack, &w.define, &w.mp };
        *slots[I] = label;
        return label != nullptr;
    }
    // Shared by the experience and level rows, so both get the same width, font size and colour.
    static DisplayRef gain(const char* icon, const std::string& text)
    {
        auto label = runtime::make<components::VQIconLabel>(
            200 * Constants::uiScale(), FontSize::getFontSizeFromPC(5), components::kOnDarkGround, "Verdana");
        label->setIcon(icon, Value("ICON"));
        label->setText(text);
        label->setTouchable(false);
        return label;
    }
};

// Produces one attribute row, named by its index. EXP_ATTR(1) becomes "attr1", placed 20 + 86 =
// 106 units from the card's left edge and 100 above its lower edge.
#define EXP_ATTR(I) \
    { .name = "attr" #I, .kind = Kind::Custom, .x = alignLeft("card", 20 + ATTR_ROWS[I].offset), \
        .y = below("card", -100), .when = ExpResultParts::hasMember, \
        .bind = &ExpResultParts::bindAttr<I>, .make = &ExpResultParts::attr<I> }

// The card comes first because the body, the attributes and the experience label are placed
// against it. Its y is half of what the window's height leaves beyond 600, cut to a whole number:
// at a scale of 1, a height of 960 gives 180.
const TeamRoleAddExpResultPopWindow::Row TeamRoleAddExpResultPopWindow::kLayout[] = {
    { .name = "card", .region = "qe_ui_team_bg", .height = 600, .x = 50,
        .y = towardZero(wholeHalf(heightOf(owner, -600))) },
    { .name = "body", .kind = Kind::Custom, .x = centreX("card"),
        .y = alignTop("card"), .when = ExpResultParts::hasMember,
        .bind = to<&TeamRoleAddExpResultPopWindow::_body>, .make = [](TeamRoleAddExpResultPopWindow& w, const Ctx&) -> DisplayRef {
            return runtime::make<team::TeamRoleView>(w._member, w.getAtlas("ui_team"), false, false, false);
        } },
    EXP_ATTR(0),
    EXP_ATTR(1),
    EXP_ATTR(2),
    EXP_ATTR(3),
    { .name = "exp", .kind = Kind::Custom, .x = rightOf("card", 10),
        .y = [](const Ctx& c) { return ExpResultParts::win(c).height() * 0.5 - c.it().height(); },
        .bind = to<&TeamRoleAddExpResultPopWindow::_expLabel>, .make = [](TeamRoleAddExpResultPopWindow& w, const Ctx&) {
            // The plus sign marks this as a gain: an expAdd of 500 reads "+500", while the level
            // below is shown as a bare number.
            return ExpResultParts::gain("exp", "+" + std::to_string(data::support::fieldOf(w._res, "expAdd").toInt32()));
        } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("exp"),
        .y = below("exp", 20), .bind = to<&TeamRoleAddExpResultPopWindow::_levelLabel>,
        .make = [](TeamRoleAddExpResultPopWindow& w, const Ctx&) {
            return ExpResultParts::gain("level", std::to_string(data::support::fieldOf(w._res, "curLevel").toInt32()));
        } },
    { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_close", .scale = components::layout::px(1),
        .x = centredIn(owner),
        .y = topFromBottom(140, owner), .tap = &TeamRoleAddExpResultPopWindow::onQuit,
        .bind = to<&TeamRoleAddExpResultPopWindow::_quitBtn> },
};

#undef EXP_ATTR

// Gives null for an index above 3, and also for a label that was not built because the bag lacks
// the member.
components::VQIconLabel* TeamRoleAddExpResultPopWindow::attr(size_t i) const
{
    const components::layout::Handle<components::VQIconLabel>* slots[] = { &hp, &attack, &define, &mp };
    return i < 4 ? slots[i]->get() : nullptr;
}

void TeamRoleAddExpResultPopWindow::initialize()
{
    // Named before the base initialisation; both the card background and the member view take
    // their pictures from it.
    addAtlas("ui_team");
    VQPopupWindow::initialize();
}

void TeamRoleAddExpResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("使用结果");
    int32_t roleId = data::support::fieldOf(_res, "roleId").toInt32();
    // Without a stored bag the search is skipped and _member stays null, the same result as a
    // member that is not found. Empty entries are passed over and the first matching id wins.
    if (auto bag = stored(ClientDataType::ROLE_BAG_DATA)) {
        for (const auto& role : bag->roles) {
            if (role && role->role_id == roleId) {
                _member = role;
                break;
            }
        }
    }
    if (!_member)
        lumo::common::Debug::qeTrace("experience card result: member " + std::to_string(roleId) + " is not in the crew bag");
    components::layout::Options options;
    // The card row names no atlas of its own and relies on this one; the close button brings its
    // own through its shared entry.
    options.atlas = getAtlas("ui_team");
    components::layout::build(*this, kLayout, options);
}

void TeamRoleAddExpResultPopWindow::closeWindow()
{
    // Releases the record first, so a closed window no longer keeps it alive.
    _member = nullptr;
    VQPopupWindow::closeWindow();
}

}
