/*
 * Builds a popup that reports what the crew gained from a master's guidance. The constructor takes
 * the gain result out of res; configUI then lays out the header with the master's head and
 * farewell, and adds one entry per gain beneath it, two to a row. Row callbacks get no entry
 * argument, so getMemberItem passes the current one through _entry and _entryIndex, and _entry is
 * set only during that build. Heads from both tables gather in _cells, so that imgLoadComplete can
 * flatten them and closeWindow can let them go.
 */
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/RoleExp.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/qiyu/GlyphLines.h"
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using lumo::common::VQUtil;
using net::data::huodong::RoleExp;

namespace zhidian_result_units {

constexpr const char* FAREWELL = "无需客气，你的船员们大有长进，还要再接再厉。就此别过 ，以后有缘再见";

double pixelsOf(double designLength) { return double(runtime::ecma::toInt32(VQUtil::numberDPITransPC(designLength))); }

// The master's role id from the guidance table; 0 when the table lacks the master.
int32_t masterRole(int32_t masterId)
{
    runtime::Value table = lumo::common::dat::DatTool::getDatObj("Huodong", runtime::Value("zhidian"));
    runtime::Value entry = table.isObject() ? table[std::to_string(masterId)] : runtime::Value();
    // NAN covers a missing entry as well as a face that is no number, so one isfinite test handles
    // both.
    double face = entry.isObject() ? entry["face"].toNumber() : NAN;
    // A face of 30000456 keeps its last six digits, 456, and becomes role 10000456.
    return std::isfinite(face) ? runtime::ecma::toInt32(std::fmod(face, 1000000) + 10000000) : 0;
}

std::string crewName(int32_t roleId)
{
    auto& hub = game::handlers::GameHandle::getInstance();
    auto center = hub ? hub->data() : nullptr;
    runtime::Value role = center && center->roleData ? center->roleData->roleRecord(roleId) : runtime::Value();
    return role.isObject() && !role["name"].isNullish() ? role["name"].toString() : "";
}

runtime::Ref<components::VQIconLabel> iconLabel(const char* icon, uint32_t colour, const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(VQUtil::numberDPITransPC(100), fonts::FontSize::NORMAL(), colour, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setText(text);
    return label;
}

}

using namespace zhidian_result_units;

// Head, gap and plate are centred as one block. With u = 1, a width of 640, a head of 105 and a
// plate of 395, the head starts at (640 - 105 - 395 - 20) / 2 = 60 and the plate at 185, leaving
// 60 on the right too.
double ZhiDianResultWindow::headX(const Ctx& c, double plateWidth)
{
    return (c.W - c.owner<ZhiDianResultWindow>().HEADER_WIDTH - plateWidth - 20 * c.u) * 0.5;
}

const components::layout::Row<ZhiDianResultWindow> ZhiDianResultWindow::kHeader[] = {
    // A master the table lacks shows no head.
    // Head and plate centred together, the head measured by the plate made after it.
    { .name = "head", .kind = Kind::Custom, .x = [](const Ctx& c) { return headX(c, c["textSkin"].width()); }, .y = components::layout::r(78),
        .when = [](const Ctx& c) {
            // _data is null when res held no gain result; testing it here also covers the make
            // callback, which reads it unchecked.
            auto& w = c.owner<ZhiDianResultWindow>();
            return w._data && masterRole(w._data->npc) != 0;
        },
        .late = true,
        .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
            int32_t role = masterRole(w._data->npc);
            auto head = runtime::make<components::RoleHeadCell>(role, w.poolid(), false);
            w._cells.push_back(head);
            return head;
        } },
    { .name = "textSkin", .region = "textSkin", .x = [](const Ctx& c) { return headX(c, c.it().width()) + c.owner<ZhiDianResultWindow>().HEADER_WIDTH + 20 * c.u; },
        .y = components::layout::r(78) },
    { .name = "words", .kind = Kind::Text, .text = FAREWELL, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left",
        .vAlign = "center", .width = wholePx(widthOf("textSkin", -22)),
        .height = wholePx(heightOf("textSkin")),
        .x = alignLeft("textSkin", 24), .y = alignTop("textSkin") },
};

// One member's entry, in its own sprite: two to a row under the master's words.
const components::layout::Row<ZhiDianResultWindow> ZhiDianResultWindow::kMember[] = {
    { .name = "entry", .kind = Kind::Sprite, .x = [](const Ctx& c) { return entryMx(c.owner<ZhiDianResultWindow>()._entryIndex) * c.rw; },
        .y = [](const Ctx& c) {
            // HEADER_WIDTH serves as the row's height as well, with a gap of 20 units: at u = 1
            // entry 3 stands in the second row, 125 below _entriesTop.
            auto& w = c.owner<ZhiDianResultWindow>();
            return w._entriesTop + entryRow(w._entryIndex) * (w.HEADER_WIDTH + 20 * c.u);
        } },
    { .name = "head", .kind = Kind::Custom, .parent = "entry", .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
         auto head = runtime::make<components::RoleHeadCell>(w._entry->role, w.poolid(), false);
         w._cells.push_back(head);
         return head;
     } },
    { .name = "name", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.owner<ZhiDianResultWindow>().HEADER_WIDTH + 5 * c.u; },
        .parent = "entry", .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
            auto name = components::layout::text(pixelsOf(140), pixelsOf(20), crewName(w._entry->role), fonts::FontSize::NORMAL(),
                0xFFFFFE, true);
            name->setHAlign("left");
            name->setVAlign("top");
            return name;
        } },
    // At 32 units, or lower where the name's glyphs reach past its short field into this line.
    { .name = "exp", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = [](const Ctx& c) {
            auto& label = static_cast<components::VQIconLabel&>(c.it());
            const double inset = label.txt() ? glyph_lines::inset(*label.txt(), label.txt()->y()) : 0;
            return glyph_lines::under(static_cast<engine::text::TextField&>(c["name"]), inset, 32 * c.r);
        },
        .parent = "entry", .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
            return iconLabel("exp", 0xFFFFFF, "+" + std::to_string(w._entry->exp));
        } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = alignTop("exp", r(32)),
        .parent = "entry", .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
            return iconLabel("level", 0xFFFFFE, std::to_string(w._entry->level_before));
        } },
    { .name = "point", .region = "point", .scale = 0.5, .x = components::layout::rw(200),
        .y = alignTop("level", 10),
        .parent = "entry", .when = [](const Ctx& c) {
            // The mark appears only on a rise: 12 to 13 shows the old level, the mark and the new
            // level, while 12 to 12 shows the old level alone.
            auto* e = c.owner<ZhiDianResultWindow>()._entry;
            return e->level_before < e->level_after;
        } },
    { .name = "after", .kind = Kind::Custom, .x = rightOf("point"),
        .y = alignTop("level", 5),
        .parent = "entry", .when = [](const Ctx& c) {
            // Must stay the same test as for "point", because this row takes its x from that one.
            auto* e = c.owner<ZhiDianResultWindow>()._entry;
            return e->level_before < e->level_after;
        },
        .make = [](ZhiDianResultWindow& w, const Ctx&) -> DisplayRef {
            auto after = components::layout::text(pixelsOf(50), pixelsOf(20), std::to_string(w._entry->level_after),
                fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, true);
            after->setHAlign("left");
            after->setVAlign("top");
            return after;
        } },
};

ZhiDianResultWindow::ZhiDianResultWindow(runtime::Value res)
    : ActivityPopup(ATLAS, BackKey::Ignored), HEADER_WIDTH(105 * Constants::uiScale()), _res(std::move(res))
{
    // Caps the window at 800 units on a taller stage; on a shorter one _height stays as it was.
    if (Constants::StageHeight > 800 * Constants::uiScale())
        _height = 800 * Constants::uiScale();
    _data = _res.as<net::data::huodong::ZhidianGainResult>();
}

// Even indexes go to the left column and odd ones to the right: 0, 1, 2 give 40, 310, 40, while
// entryRow gives 0, 0, 1.
double ZhiDianResultWindow::entryMx(int32_t index) { return index % 2 == 0 ? 40 : 310; }

int32_t ZhiDianResultWindow::entryRow(int32_t index) { return index / 2; }

void ZhiDianResultWindow::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    // The pool comes before the tables are built, as each head takes poolid().
    makePool(bag(), runtime::listener(this, &ZhiDianResultWindow::imgLoadComplete));
    setTitle("高人指点结果");
    auto atlas = getAtlas(ATLAS);
    auto header = components::layout::build(*this, kHeader, { .atlas = atlas });
    auto box = header["textSkin"];
    // Without the plate there is nothing to hang the entries under, and without a result there are
    // none to add; the title and header stay as built.
    if (!box || !_data)
        return;
    _entriesTop = box->y() + box->height() + 25 * u;
    for (const auto& entry : _data->expGains) {
        // A null gain is skipped and takes no place in the grid, as the index counts built
        // entries.
        if (entry)
            getMemberItem(*entry);
    }
}

runtime::Ref<engine::display::Sprite> ZhiDianResultWindow::getMemberItem(const RoleExp& entry)
{
    _entry = &entry;
    // The count of finished entries is the next free place; an entry whose sprite is not built
    // isn't pushed, so the next one takes its place.
    _entryIndex = static_cast<int32_t>(_entries.size());
    auto item = std::dynamic_pointer_cast<engine::display::Sprite>(components::layout::build(*this, kMember, { .atlas = getAtlas(ATLAS) })["entry"]);
    // The pointer refers to the caller's entry, so it is cleared once the build has run the
    // callbacks.
    _entry = nullptr;
    if (item)
        _entries.push_back(item);
    return item;
}

void ZhiDianResultWindow::imgLoadComplete()
{
    // Waits for the load, since flattening bakes what a head holds at that moment; the master's
    // head is in the list along with the members'.
    for (auto& cell : _cells)
        cell->flatten();
}

void ZhiDianResultWindow::closeWindow()
{
    // Emptied before the base closes, so a load that completes later finds no heads to flatten.
    _cells.clear();
    _entries.clear();
    VQPopupWindow::closeWindow();
}

}
