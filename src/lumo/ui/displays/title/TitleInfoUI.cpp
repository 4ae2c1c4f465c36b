/*
 * Lays out the player block and four icon labels in two columns, each label with a stretched
 * backing, and rewrites their texts from each player record. The geometry functions work out the
 * backings from the same ratio units that place the labels, so the columns keep meeting at any
 * width. showPlayer keeps the newest record even when it cannot draw it yet.
 */
#include "lumo/ui/displays/title/TitleInfoUI.h"

#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/display/Scale3Image.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using net::data::player::PlayerData;

TitleInfoUI::TitleInfoUI() = default;

// Makes the bar touchable, which the touch listener added later in initUI depends on, before the
// base class requests the atlas.
void TitleInfoUI::initialize()
{
    setTouchable(true);
    TitleBar::initialize();
}

namespace {

using components::layout::Ctx;
using components::layout::Grid;
using components::layout::Kind;
using components::layout::r;
using components::layout::rw;
using components::layout::to;

// Shared by all four values, so they have the same width, font size and colour; the given text
// stands until the first record is shown.
runtime::Ref<engine::display::DisplayObject> titleLabel(const char* icon, const char* text)
{
    return titlebar::label(300 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE, icon, text);
}

// The backings: "propBg" cut at 5 and 80 (gold) or 5 and 10, a design unit below their label.
double wideBacking(const Ctx& c) { return 160 * c.rw - 39 * c.u; }
// Starts 39 units right of the label's own left edge at 350. wideBacking takes the same 39 off its
// width, so the backing ends at 350 + 160 = 510 ratio units, exactly where the right column's
// labels begin. Change one of the 39s and the other has to follow.
double leftColumn(const Ctx& c) { return 350 * c.rw + 39 * c.u; }
// Nothing is taken off here, so this backing ends at 600 ratio units plus the 39 units of its
// offset.
double narrowBacking(const Ctx& c) { return 90 * c.rw; }
double rightColumn(const Ctx& c) { return 510 * c.rw + 39 * c.u; }

}

// Each backing is listed before its label, so that in table order the text is added after it and
// lies on top. Gold and strength share the upper line, silver and breath the lower one, 35 units
// further down.
const components::layout::Row<TitleInfoUI> TitleInfoUI::kLayout[] = {
    { .name = "info", .kind = Kind::Custom, .bind = to<&TitleInfoUI::_infoView>,
        .make = [](TitleInfoUI& bar, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Made here rather than through infoRow, which would lift the block by 20 units.
            return runtime::make<BaseInfoView>(bar.getAtlas("ui_title"));
        } },
    { .name = "goldBg", .kind = Kind::Scale3, .atlas = "ui_title", .region = "propBg", .grid = Grid { 5, 80 }, .scaleY = 1,
        .width = wideBacking, .x = leftColumn, .y = r(91) },
    { .name = "gold", .kind = Kind::Custom, .x = rw(350), .y = r(90), .bind = to<&TitleInfoUI::_goldLabel>,
        .make = [](TitleInfoUI&, const Ctx&) { return titleLabel("gold", "0"); } },
    { .name = "silverBg", .kind = Kind::Scale3, .atlas = "ui_title", .region = "propBg", .grid = Grid { 5, 10 }, .scaleY = 1,
        .width = wideBacking, .x = leftColumn, .y = r(126) },
    { .name = "silver", .kind = Kind::Custom, .x = rw(350), .y = r(125), .bind = to<&TitleInfoUI::_silverLabel>,
        .make = [](TitleInfoUI&, const Ctx&) { return titleLabel("silver", "0"); } },
    { .name = "strengthBg", .kind = Kind::Scale3, .atlas = "ui_title", .region = "propBg", .grid = Grid { 5, 10 }, .scaleY = 1,
        .width = narrowBacking, .x = rightColumn, .y = r(91) },
    { .name = "strength", .kind = Kind::Custom, .x = rw(510), .y = r(90), .bind = to<&TitleInfoUI::_strengthLabel>,
        .make = [](TitleInfoUI&, const Ctx&) { return titleLabel("strength", "0/30"); } },
    { .name = "breathBg", .kind = Kind::Scale3, .atlas = "ui_title", .region = "propBg", .grid = Grid { 5, 10 }, .scaleY = 1,
        .width = narrowBacking, .x = rightColumn, .y = r(126) },
    { .name = "breath", .kind = Kind::Custom, .x = rw(510), .y = r(125), .bind = to<&TitleInfoUI::_breathLabel>,
        .make = [](TitleInfoUI&, const Ctx&) { return titleLabel("breath", "0/12"); } },
};

void TitleInfoUI::buildLayout() { components::layout::build(*this, kLayout); }

void TitleInfoUI::showPlayer(const runtime::Ref<PlayerData>& player)
{
    // Stored before the check, so _data holds the latest record even when nothing is drawn.
    _data = player;
    if (!inStage || !_infoView)
        return;
    runtime::Value levelRow = titlebar::levelRecord();
    titlebar::showInfo(*_infoView, *_data, levelRow);
    // A tili of 12 with a max_tili of 30 reads "12/30"; without a level row the second number is
    // 0. This label and the next are used unchecked because the table that made _infoView makes
    // them too, while showPurse tests its own two.
    _strengthLabel->setText(std::to_string(_data->tili) + "/" + std::to_string(titlebar::maxOf(levelRow, "max_tili")));
    _breathLabel->setText(std::to_string(_data->yuanqi) + "/" + std::to_string(titlebar::maxOf(levelRow, "max_yuanqi")));
    showPurse(*_data);
}

}
