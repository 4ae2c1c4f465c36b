/*
 * Builds one guild row from a layout table and opens or closes a panel of buttons under it. `init`
 * stores the atlas and the guild, then builds the row and fills its five columns. `showbtn` places
 * the panel against the row elements kept in `_rowParts`, so `init` has to run before it.
 * `hidebtn` takes the panel down and clears its handles, which is also what makes the row count as
 * closed.
 */
#include "lumo/ui/displays/family/FamilyGuildRow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

const FamilyGuildRow::Style& rowStyle(const Ctx& c) { return c.owner<FamilyGuildRow>().style(); }
// The style picks which ratio scales both the row's and the panel's background, so the two stay
// equally wide in proportion.
double rowScale(const Ctx& c) { return rowStyle(c).screenWide ? c.rw : c.u; }
bool rowJoins(const Ctx& c) { return rowStyle(c).joins; }
// Reads the background's measured box, so "bg" must be placed before any text that uses this. The
// sum is cut to a whole number and then halved by the shift: with y 0, height 100, a rise of 45
// and u = 1, 55 becomes 27.
double guildTextY(const Ctx& c)
{
    return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - rowStyle(c).textRise * c.u) >> 1);
}

}

// "bg" comes first because the texts and the status line are positioned from it. The five column
// texts have no `bind`; `initViewUI` finds them by the names c0 to c4, so a rename here must be
// made there too. The status text exists only where the style joins, so its handle stays unset on
// other rows.
const components::layout::Row<FamilyGuildRow> FamilyGuildRow::kRow[] = {
    { .name = "bg", .region = "info_bg", .scale = rowScale, .x = wholeCentred, .y = 0, .touchable = true,
        .bind = to<&FamilyGuildRow::_cellbg> },
    { .name = "c0", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45,
        .x = guildColumn<0>, .y = guildTextY },
    { .name = "c1", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .width = joinWide, .height = 45,
        .x = guildColumn<1>, .y = guildTextY },
    { .name = "c2", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "left",
        .width = leaderColumn, .height = 45,
        .x = guildColumn<2>, .y = guildTextY },
    { .name = "c3", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45,
        .x = guildColumn<3>, .y = guildTextY },
    { .name = "c4", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45,
        .x = guildColumn<4>, .y = guildTextY },
    { .name = "status", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFF0000, .width = joinWide, .height = 45,
        .x = joinNarrow, .y = below("bg", -57), .when = rowJoins,
        .bind = to<&FamilyGuildRow::_shenQingStatsTf> },
};

// "bg1" hangs from "bg", which is not in this table but in `kRow`; it resolves through the earlier
// parts that `showbtn` passes in. "detail" must stay ahead of its two neighbours, as they are
// placed to its left and right.
const components::layout::Row<FamilyGuildRow> FamilyGuildRow::kPanel[] = {
    { .name = "bg1", .region = "info_bg2", .scale = rowScale, .height = [](const Ctx& c) { return c.it().height() - 45 * c.u; },
        .x = wholeCentred,
        .y = below("bg", -10),
        .bind = to<&FamilyGuildRow::_cellbg1> },
    { .name = "detail", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_xiangqing_up",
        .downIcon = "btn_icon_xiangqing_down", .x = wholeCentred, .y = alignTop("bg1", 15), .tap = &FamilyGuildRow::onDetail,
        .bind = to<&FamilyGuildRow::_detailBtn> },
    { .name = "duixing", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_duixing_up",
        .downIcon = "btn_icon_duixing_down", .x = leftOf("detail", 15),
        .y = alignTop("bg1", 15), .tap = &FamilyGuildRow::onDuixing, .bind = to<&FamilyGuildRow::_duixingBtn> },
    { .name = "join", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_jiaru_up",
        .downIcon = "btn_icon_jiaru_down", .x = rightOf("detail", 15),
        .y = alignTop("bg1", 15), .when = rowJoins, .tap = &FamilyGuildRow::onJoin, .bind = to<&FamilyGuildRow::_joinBtn> },
};

// A null guild is replaced by a blank record, so the later methods can read `_data` without
// checking it.
void FamilyGuildRow::init(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::Banghui>& data)
{
    _atlas = atlas;
    _data = data ? data : runtime::make<net::data::banghui::Banghui>();
    initViewUI();
}

void FamilyGuildRow::initViewUI()
{
    _rowParts = components::layout::build(*this, kRow, { .atlas = _atlas });
    // Emptied first so that a second call does not append five more fields behind the old ones.
    _infoArr.clear();
    // This order is the column order and must match `texts` below, entry for entry. An element
    // that is not a text field gives a null slot, which keeps the columns after it in their
    // places.
    for (const char* name : { "c0", "c1", "c2", "c3", "c4" })
        _infoArr.push_back(std::dynamic_pointer_cast<engine::text::TextField>(_rowParts[name]));
    // Names are outside input: plain text, cut by whole characters.
    const std::string texts[] = {
        std::to_string(_data->rank),
        _data->name.value_or(""),
        cutName(_data->leader_name.value_or(""), 3),
        std::to_string(_data->level),
        std::to_string(_data->memberCount),
    };
    // The bound is the number of fields, not of texts, so a sixth name above would need a sixth
    // text as well.
    for (size_t i = 0; i < _infoArr.size(); ++i)
        if (_infoArr[i])
            _infoArr[i]->setText(texts[i]);
}

void FamilyGuildRow::showbtn()
{
    // Any open panel goes first, so calling this twice replaces the panel and does not stack a
    // second one.
    hidebtn();
    // The panel is positioned from the row's background; without it nothing is built and
    // `panelShown` is not called.
    if (!_cellbg)
        return;
    components::layout::build(*this, kPanel, { .atlas = _atlas, .earlier = &_rowParts });
    panelShown();
}

void FamilyGuildRow::hidebtn()
{
    // The casts give the image and the buttons one common pointer type, which the braced list
    // needs. Null entries are skipped, so this can be called when no panel is open, as `showbtn`
    // does.
    for (auto* part : { static_cast<engine::display::DisplayObject*>(_cellbg1.get()),
             static_cast<engine::display::DisplayObject*>(_duixingBtn.get()),
             static_cast<engine::display::DisplayObject*>(_detailBtn.get()),
             static_cast<engine::display::DisplayObject*>(_joinBtn.get()) })
        if (part)
            part->removeFromParent(true);
    // `expanded()` tests this handle alone, so clearing it is what marks the row as closed.
    _cellbg1 = nullptr;
    _duixingBtn = _detailBtn = _joinBtn = nullptr;
}

void FamilyGuildRow::onDetail()
{
    if (auto* guild = banghui())
        guild->requestBanghuiDetail(_data->banghui_id);
}

void FamilyGuildRow::onDuixing() { showLineUp(_data->leader_server_id, _data->leader_player_id); }

// Returns the text on display, not the stored data, so the leader's name comes back as `cutName`
// left it. A null field yields an empty string, keeping each later column at its index; before
// `init` the result is empty.
std::vector<std::string> FamilyGuildRow::columns() const
{
    std::vector<std::string> texts;
    for (const auto& field : _infoArr)
        texts.push_back(field ? field->text() : std::string());
    return texts;
}

}
