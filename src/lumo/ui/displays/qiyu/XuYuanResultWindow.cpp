/*
 * Shows what one prayer gave, in a popup. The constructor casts the raw value to its record and
 * opens an image pool. configUI then looks the role up in the Role table, builds the rows and
 * fills in the texts that depend on the record. The pool has to exist before the build, because
 * the head cell takes its id. When the value is of another class _data is null, and the code falls
 * back to role 0 and a count of 0.
 */
#include "lumo/ui/displays/qiyu/XuYuanResultWindow.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiyu/GlyphLines.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace xuyuan_result_units {

// The row takes the function itself, so the size need not be worked out while the static table is
// being set up.
int32_t lineSize() { return fonts::FontSize::getFontSizeFromPC(7); }

}

using namespace xuyuan_result_units;

// Each row that refers to another by name stands after it: badgeText takes its width and place
// from badge, desc hangs from name. The text rows hold no text here; configUI fills them once the
// role is known.
const components::layout::Row<XuYuanResultWindow> XuYuanResultWindow::kLayout[] = {
    { .name = "head", .kind = Kind::Custom, .x = components::layout::rw(45),
        .y = centredAs(210, owner),
        .make = [](XuYuanResultWindow& w, const Ctx&) -> DisplayRef {
            // The member keeps the cell past the build, since imageLoafComplete flattens it and
            // closeWindow removes it.
            w._targetHeader = runtime::make<components::RoleHeadCell>(w._data ? w._data->souleGet : 0, w._poolid, false);
            return w._targetHeader;
        } },
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul", .x = components::layout::rw(5), .y = components::layout::r(40),
        .parent = "head" },
    { .name = "badge", .shared = &GameUI::atlas_icon, .region = "bg_point", .x = components::layout::rw(85), .y = 0, .parent = "head" },
    { .name = "badgeText", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFF, .hAlign = "center", .vAlign = "top",
        .width = widthOf("badge"), .height = 20, .x = alignLeft("badge"),
        .y = alignTop("badge", 3), .parent = "head" },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = widthOf(owner, -150), .height = 40,
        .x = alignLeft("head", 120), .y = alignTop("head") },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = widthOf(owner, -220), .height = 140, .x = alignLeft("name"),
        .y = alignTop("name", components::layout::r(30)) },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = centredIn(owner),
        .y = fromBottom(80, owner), .tap = &XuYuanResultWindow::touchOkBtnHandler },
    // Above everything else.
    { .name = "line", .kind = Kind::Text, .size = lineSize, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = widthOf(owner), .height = 40, .x = 0, .y = components::layout::r(120) },
};

XuYuanResultWindow::XuYuanResultWindow(runtime::Value res) : VQPopupWindow(true), _res(std::move(res))
{
    // Read from _res, not from the parameter, which has already been moved from.
    _data = _res.as<net::data::huodong::XuyuanRes>();
    // The callback can do nothing useful until configUI has made the head cell, so
    // imageLoafComplete checks for it.
    _poolid = bag().pool(runtime::listener(this, &XuYuanResultWindow::imageLoafComplete));
}

std::string XuYuanResultWindow::congratulation(int32_t count, const std::string& name)
{
    return "恭喜船长，您获得" + std::to_string(count) + "个”" + name + "“灵魂";
}

// The table is keyed by the id as text, so a souleGet of 12 reads roles["12"]. A missing table, a
// missing result or an entry that is no object gives an empty value, so callers need only test
// isObject.
runtime::Value XuYuanResultWindow::roleRecord() const
{
    runtime::Value roles = lumo::common::dat::DatTool::getDatObj("Role", runtime::Value("Role"));
    runtime::Value record = roles.isObject() && _data ? roles[std::to_string(_data->souleGet)] : runtime::Value();
    return record.isObject() ? record : runtime::Value();
}

void XuYuanResultWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("祈祷应验");
    runtime::Value record = roleRecord();
    // A role the table lacks has no name to show rather than "undefined".
    std::string name = record.isObject() && !record["name"].isNullish() ? record["name"].toString() : "";
    std::string desc = record.isObject() && !record["desc"].isNullish() ? record["desc"].toString() : "";
    int32_t count = _data ? _data->count : 0;
    // The rows are not bound to members; the built set is how the texts below reach them by name.
    auto built = components::layout::build(*this, kLayout);
    // Kept so that lineText returns the same string the field was given.
    _lineText = congratulation(count, name);
    setPieceText(built["line"], _lineText);
    if (auto badge = std::dynamic_pointer_cast<engine::text::TextField>(built["badgeText"])) {
        // Without a label font the badge keeps the font its row gave it.
        if (auto font = fonts::FontManager::labelFont())
            badge->setFontName(font->name());
        badge->setText(std::to_string(count));
    }
    auto nameField = std::dynamic_pointer_cast<engine::text::TextField>(built["name"]);
    auto descField = std::dynamic_pointer_cast<engine::text::TextField>(built["desc"]);
    // Has to be set before the description is placed, because that step depends on the height of
    // this text. A role without a name leaves just the suffix.
    if (nameField)
        nameField->setText(name + "灵魂");
    if (descField)
        descField->setText(desc);
    // The table's 30 units hold until the name's glyphs reach lower; they are known only now.
    if (nameField && descField)
        descField->setY(glyph_lines::under(*nameField, glyph_lines::inset(*descField), descField->y()));
}

void XuYuanResultWindow::touchOkBtnHandler() { closeWindow(); }

// The head cell is null before the layout is built and again after closeWindow, so a call at
// either time does nothing.
void XuYuanResultWindow::imageLoafComplete()
{
    if (_targetHeader)
        _targetHeader->flatten();
}

// Gives back the pool and the head cell before the base class closes the window.
void XuYuanResultWindow::closeWindow()
{
    bag().release();
    _poolid = -1;
    if (_targetHeader) {
        _targetHeader->removeFromParent(true);
        // Cleared so that a second close skips the removal and a late image callback finds no cell
        // to flatten.
        _targetHeader = nullptr;
    }
    VQPopupWindow::closeWindow();
}

}
