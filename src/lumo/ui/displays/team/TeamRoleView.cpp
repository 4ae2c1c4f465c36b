/*
 * Fills a crew member's picture cell from a table of layout rows. initUI lets the base cell build
 * first, then builds the rows, which create the bar, gear, texts and optional attribute labels and
 * bind them to the view's handles. It then writes the two texts, places the inherited marks
 * against the bar and flattens the result. The gear, texts and marks take their positions from the
 * bar, so the bar has to exist first. The role and atlas are shared references held until dispose.
 */
#include "lumo/ui/displays/team/TeamRoleView.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::team {

using components::VQIconLabel;
using components::VQProgressBar;
using lumo::common::Constants;
using lumo::common::VQUtil;
using namespace components::layout;
using fonts::FontSize;

namespace {

// Levels below 1 count as 1, so a record with level 0 shows "1" and uses the experience row of
// level 1. The level text and the bar both go through here, which keeps them in agreement.
int32_t shownLevel(const net::data::player::RoleData& role) { return role.level < 1 ? 1 : role.level; }

}

// Nested in the view so that the rows and makers can reach its private handles and fields.
struct TeamRoleView::Layout {
    static const TeamRoleView& view(const Ctx& c) { return c.owner<TeamRoleView>(); }
    static int32_t levelFont() { return VQUtil::getFontDPI(7); }

    static runtime::Ref<engine::display::DisplayObject> makeBar(TeamRoleView& v, const Ctx& c)
    {
        auto bar = runtime::make<VQProgressBar>();
        bar->setBgSkin(image(v._atlas, "qe_ui_team_blackline1"));
        auto fill = image(v._atlas, "qe_ui_team_blackline");
        // Only a picture that was found can be narrowed, hence the test.
        if (fill)
            fill->setWidth(2);
        bar->setFillSkin(fill);
        bar->setPaddingTop(7 * c.u);
        bar->setPaddingLeft(10 * c.u);
        bar->setFontColor(0xFF0000);
        bar->setTextY(4 * c.u);
        // With 50 experience and 200 needed the text reads "50/200" and the value is 0.25. Nothing
        // is clamped here: 300 of 200 passes 1.5 to the bar.
        const int32_t need = expNeeded(v._role->role_id, shownLevel(*v._role));
        bar->setText(std::to_string(v._role->exp) + "/" + std::to_string(need));
        // A missing row or coefficient needs nothing: the bar reads full for any experience.
        bar->setValue(need > 0 ? double(v._role->exp) / need : (v._role->exp > 0 ? 1.0 : 0.0));
        bar->setTextSize(FontSize::LITTLE_SMALL());
        bar->setTxtValign("top");
        bar->validateBar();
        return bar;
    }

    template <int I>
    static runtime::Ref<engine::display::DisplayObject> makeAttr(TeamRoleView& v, const Ctx& c)
    {
        auto font = fonts::FontManager::labelFont();
        auto label = runtime::make<VQIconLabel>(100 * c.u, FontSize::getFontSizeFromPC(4), 0, font ? font->name() : std::string());
        static constexpr const char* icons[] = { "hp", "attack", "define", "mp" };
        const auto& a = *v._role->total_attr;
        const int32_t values[] = { a.hp, a.atk, a.def, a.mp };
        // The preview shows the three fighting attributes as they will be after the step.
        const int32_t extra = v._showAttrPriview && I < 3 ? 1000 : 0;
        label->setIcon(icons[I]);
        label->setText(std::to_string(values[I] + extra));
        // Stored by hand because a row's bind takes a pointer to a member, and C++ has none for a
        // single array element.
        v._attrs[I] = label;
        return label;
    }
    static bool withAttr(const Ctx& c) { return view(c)._showAttr; }
    // Columns are 71 units apart: 62.5, 133.5, 204.5 and 275.5 before scaling.
    template <int I>
    static double attrX(const Ctx& c) { return (62.5 + 71 * I) * c.u; }

    // Rows refer to earlier ones by name: gear to bar, level to gear, cengci to gear and level.
    // Keep that order when adding or moving a row.
    static constexpr Row<TeamRoleView> kRows[] = {
        { .name = "bar", .kind = Kind::Custom, .x = rw(60.5), .y = [](const Ctx& c) { return view(c).barY(); },
            .bind = to<&TeamRoleView::_bar>, .make = makeBar },
        { .name = "gear", .shared = &GameUI::atlas_icon, .region = "cilun", .x = rw(58.5),
            .y = alignTop("bar", -34), .bind = to<&TeamRoleView::_gear> },
        { .name = "level", .kind = Kind::Text, .size = +levelFont, .color = 0xFFFAC8, .bold = true, .hAlign = "center",
            .vAlign = "top", .width = 100, .height = 40, .x = centreX("gear"),
            .y = aboveGapFirst("gear", -70), .bind = to<&TeamRoleView::_levelTxt> },
        // The break count stands on the level, its line ending where the level's begins.
        { .name = "cengci", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFFFAC8, .bold = true,
            .hAlign = "center", .vAlign = "bottom", .width = 100, .height = 40, .x = centreX("gear"),
            .y = above("level"), .bind = to<&TeamRoleView::_cengciTxt> },
        { .name = "hp", .kind = Kind::Custom, .x = attrX<0>, .y = 502, .when = withAttr, .make = makeAttr<0> },
        { .name = "atk", .kind = Kind::Custom, .x = attrX<1>, .y = 502, .when = withAttr, .make = makeAttr<1> },
        { .name = "def", .kind = Kind::Custom, .x = attrX<2>, .y = 502, .when = withAttr, .make = makeAttr<2> },
        { .name = "mp", .kind = Kind::Custom, .x = attrX<3>, .y = 502, .when = withAttr, .make = makeAttr<3> },
    };
};

// Base classes are initialised before members, so role->role_id is read before role is moved into
// _role. A null role gives id 0, and initUI then stops after the base part.
TeamRoleView::TeamRoleView(runtime::Ref<net::data::player::RoleData> role,
    runtime::Ref<engine::textures::TextureAtlas> atlas, bool showAttr, bool isSoul, bool isShowAttrPriview)
    : RoleBodyCell(role ? role->role_id : 0, isSoul), _role(std::move(role)), _atlas(std::move(atlas)),
      _showAttr(showAttr), _showAttrPriview(isShowAttrPriview)
{
}

int32_t TeamRoleView::expNeeded(int32_t roleId, int32_t level)
{
    // The path joins level and field, such as "12.exp" for level 12.
    auto row = VQUtil::getFromObject(::lumo::common::dat::DatTool::getDatObj("Exp", runtime::Value("Exp")),
        runtime::Value(std::to_string(level) + ".exp"));
    auto rec = ::lumo::common::dat::DatTool::getRoleObj(roleId);
    double factor = rec.isNullish() ? 0 : rec["exp"].toNumber();
    // The fraction is dropped, not rounded: a row of 101 with a coefficient of 1.5 gives 151. A
    // product that is not a number becomes 0.
    return runtime::ecma::toInt32(row.toNumber() * factor);
}

// Raising or lowering this moves the gear, both texts and the marks too, since they hang off the
// bar.
double TeamRoleView::barY() const { return (_showAttr ? 460 : 415) * Constants::uiScale(); }

// Null for an index outside 0 to 3, and also when the attribute row was not built.
VQIconLabel* TeamRoleView::attr(int32_t i) const { return i >= 0 && i < 4 ? _attrs[i].get() : nullptr; }

void TeamRoleView::initUI()
{
    RoleBodyCell::initUI();
    // The makers dereference the role, so without one no row may be built.
    if (!_role)
        return;
    // The cell is opened before children are added and flattened again only after the texts and
    // marks are final.
    if (isFlattened())
        unflatten();
    build(*this, Layout::kRows);
    if (_levelTxt)
        _levelTxt->setText(std::to_string(shownLevel(*_role)));
    if (_cengciTxt)
        _cengciTxt->setText("+" + std::to_string(_role->cengci));
    placeMarks();
    flatten();
}

// Puts the first mark 290 units right of the bar's left edge with attributes shown, 265 without,
// and 36 above its top. Without that mark or the bar, the soul mark is not moved either.
void TeamRoleView::placeMarks()
{
    const double u = Constants::uiScale();
    auto apt = aptIcon();
    if (!apt || !_bar)
        return;
    apt->setX(_bar->x() + (_showAttr ? 290 : 265) * u);
    apt->setY(_bar->y() - 36 * u);
    // Stacked under the first mark with a gap of 10 units: at scale 1, a mark at y 100 and 40 high
    // puts this one at 150.
    if (auto soul = soulIcon()) {
        soul->setX(apt->x());
        soul->setY(apt->y() + apt->height() + 10 * u);
    }
}

// The atlas was handed in by the creator, so only the reference is dropped here; the atlas itself
// is not disposed.
void TeamRoleView::dispose()
{
    _role = nullptr;
    _atlas = nullptr;
    RoleBodyCell::dispose();
}

}
