/*
 * Draws a damage ranking as stacked lines and flattens the result. The constructor filters the
 * records and calls drawUI, which walks them and builds the kLine table once per record. The
 * table's callbacks receive the panel but no record, so _line and _lineHeight carry the current
 * position to them and must be set before each build. The pieces gather in _disArr, which
 * removeDisplay empties before a redraw and on disposal.
 */
#include "lumo/ui/displays/qiyu/luoxu/DamageRankPanel.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu::luoxu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {


constexpr uint32_t PANEL_TEXT = 0xFFFF66;

DamageRankPanel& rankPanelOf(const Ctx& c) { return c.owner<DamageRankPanel>(); }

// A field as wide as its text measures, one line high.
DisplayRef rankPanelField(const std::string& content, double height, const char* hAlign)
{
    // Measured with the same font size the field is given, so the width fits the content and the
    // next piece in the line can be placed from this one's edge.
    auto field = components::layout::text(VQUtil::getTextWidth(content, fonts::FontSize::NORMAL()), height, content,
        fonts::FontSize::NORMAL(), PANEL_TEXT);
    field->setHAlign(hAlign);
    field->setVAlign("center");
    return field;
}

}

// One line; the owner knows which record and how high a line is.
const components::layout::Row<DamageRankPanel> DamageRankPanel::kLine[] = {
    { .name = "name", .kind = Kind::Custom, .x = 0, .y = [](const Ctx& c) { return double(rankPanelOf(c)._line) * rankPanelOf(c)._lineHeight; },
        .make = [](DamageRankPanel& p, const Ctx&) -> DisplayRef {
            // _line is the record drawUI is on at the time of the build, so this callback makes
            // sense only from within that loop.
            const auto& row = p._dgData[p._line];
            // Same wording as the string drawUI measures for the line height; change both
            // together. An index of 3 and the name "A" give "3.A".
            const std::string t = std::to_string(int64_t(data::support::tableNumber(row, "index"))) + "."
                + data::support::textOf(row["playerName"]);
            return rankPanelField(t, p._lineHeight, "center");
        } },
    { .name = "icon", .shared = &GameUI::atlas_icon, .region = "icon_level", .x = rightOf("name", 50),
        .y = [](const Ctx& c) { return double(rankPanelOf(c)._line) * rankPanelOf(c)._lineHeight + 5 * c.u; } },
    { .name = "level", .kind = Kind::Custom, .x = rightOf("icon", 5),
        .y = alignTop("name"),
        .make = [](DamageRankPanel& p, const Ctx&) -> DisplayRef {
            return rankPanelField(std::to_string(int64_t(data::support::tableNumber(p._dgData[p._line], "level"))), p._lineHeight, "left");
        } },
    { .name = "damage", .kind = Kind::Custom, .x = rightOf("level", 50),
        .y = alignTop("name"),
        .make = [](DamageRankPanel& p, const Ctx&) -> DisplayRef {
            return rankPanelField(std::to_string(int64_t(data::support::tableNumber(p._dgData[p._line], "hurt"))), p._lineHeight, "left");
        } },
};

// Rows that are no objects are dropped here, so later code can read fields by key, and _line
// counts the kept rows, not the given ones.
DamageRankPanel::DamageRankPanel(const runtime::ValueArray& rows)
{
    for (const auto& row : rows) {
        if (row.isObject())
            _dgData.push_back(row);
    }
    drawUI();
}

// With no records nothing is built or flattened.
void DamageRankPanel::drawUI()
{
    if (_dgData.empty())
        return;
    removeDisplay();
    for (_line = 0; _line < _dgData.size(); ++_line) {
        const auto& row = _dgData[_line];
        const std::string t = std::to_string(int64_t(data::support::tableNumber(row, "index"))) + "." + data::support::textOf(row["playerName"]);
        // Taken before the build, because the rows read it for their y and for the height of their
        // fields.
        _lineHeight = VQUtil::getTextHeight(Constants::StageWidth(), t, fonts::FontSize::NORMAL());
        auto built = components::layout::build(*this, kLine);
        // This order, four entries to a line, is what drawn() promises and what lineCount() relies
        // on when it divides by 4.
        for (const auto* name : { "name", "icon", "level", "damage" })
            _disArr.push_back(built[name]);
    }
    flatten();
}

void DamageRankPanel::removeDisplay()
{
    // Empty entries are skipped. Each reference is dropped as soon as its piece has left the
    // panel, and the list is then cleared so that a second call finds nothing to do.
    for (auto& piece : _disArr) {
        if (piece)
            piece->removeFromParent(true);
        piece = nullptr;
    }
    _disArr.clear();
}

void DamageRankPanel::dispose()
{
    // The pieces leave while the sprite is still intact; the base class is disposed last.
    removeDisplay();
    Sprite::dispose();
}

}
