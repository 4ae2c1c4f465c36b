/*
 * Shows the fragment won in a robbery, with the skill it belongs to and how many pieces make it
 * whole. The constructor splits the fragment id into a piece number and a skill id; configUI uses
 * the skill id to fetch the table record, and the layout passes both numbers to the book cell. The
 * texts are filled in after the build, through the bound handles. Showing the window clears the
 * stored result, and closing it clears the remembered robbery target.
 */
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/CanJuanBookCell.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;
using qiyu::CanJuanBookCell;
using runtime::Value;

namespace {


constexpr uint32_t SUCCESS_BROWN = 0x442E13;

// Handed to the row as a function, so the size is worked out when the layout is built and not when
// the static table is set up.
int32_t successDescSize() { return lumo::common::VQUtil::getFontDPI(7); }

}

// The picture and button rows name no atlas of their own and rely on the one configUI passes to
// the build. The lower rows hang on cell, name and count, so moving the cell moves them all. The
// cell starts 150 below the top of desc, which is 120 high, leaving a gap of 30.
const CanJuanSuccessPopWindow::Row CanJuanSuccessPopWindow::kLayout[] = {
    { .name = "panel", .region = "contentSkin",
        // Tall enough for the description, the cell and the fragment's two lines above the button.
        .width = places::skinWidth<CanJuanSuccessPopWindow>, .height = 540,
        .x = wholePx(centredIn(owner)),
        .y = places::skinTop<CanJuanSuccessPopWindow> },
    { .name = "exit", .kind = Kind::Button, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_close",
        .x = wholePx(centredIn(owner)),
        .y = alignBottom("panel", -10),
        .tap = &CanJuanSuccessPopWindow::touchEventHandle, .bind = to<&CanJuanSuccessPopWindow::_btnExit> },
    { .name = "desc", .kind = Kind::Text, .size = successDescSize, .color = SUCCESS_BROWN, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = widthOf("panel", -60), .height = 120,
        .x = alignLeft("panel", 40), .y = alignTop("panel", 50),
        .bind = to<&CanJuanSuccessPopWindow::_desc> },
    { .name = "cell", .kind = Kind::Custom, .x = alignLeft("desc"),
        .y = alignTop("desc", 150), .bind = to<&CanJuanSuccessPopWindow::_canzhangCell>,
        .make = [](CanJuanSuccessPopWindow& w, const Ctx&) -> DisplayRef {
            // The cell expects a data row, so one is made up here with a count of 1. `_fragment`
            // and `_skillId` must be set by then, which the constructor sees to.
            return runtime::make<CanJuanBookCell>(data::support::makeRow({ { "count", 1 }, { "id", w._fragment }, { "skillId", w._skillId } }),
                w.getAtlas(CanJuanBookCell::ATLAS));
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = SUCCESS_BROWN, .bold = true, .hAlign = "left",
        .width = 300, .height = 50, .x = alignLeft("cell", 120),
        .y = alignTop("cell"), .bind = to<&CanJuanSuccessPopWindow::_canjuanName> },
    { .name = "skillDesc", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x5C3822, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = widthOf("panel", -160), .height = 200,
        .x = alignLeft("name"), .y = alignTop("cell", 45),
        .bind = to<&CanJuanSuccessPopWindow::_skillDesc> },
    { .name = "count", .kind = Kind::Text, .text = "获得数量:1", .size = fonts::FontSize::LITTLE_SMALL, .color = SUCCESS_BROWN, .bold = true,
        .hAlign = "left", .width = 400, .height = 40, .x = alignLeft("name"),
        .y = alignTop("name", 80), .bind = to<&CanJuanSuccessPopWindow::_canjuanCount> },
    { .name = "fragmentDesc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = SUCCESS_BROWN, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = widthOf("desc", -40), .height = 100,
        .x = alignLeft("desc", 20), .y = alignTop("count", 60),
        .bind = to<&CanJuanSuccessPopWindow::_canjuanDesc> },
};

CanJuanSuccessPopWindow::CanJuanSuccessPopWindow(Value res) : DecoratedPopupWindow(true), _res(std::move(res))
{
    // Reads `_res`, because the parameter has already been moved from.
    auto record = _res.as<net::data::canjuan::CanjuanRobRes>();
    // A value that is no robbery result counts as fragment id 0, and both numbers below are
    // derived from that.
    const int64_t fragmentId = record ? record->canjuan_id : 0;
    _fragment = CanJuanBookCell::fragmentNumber(fragmentId);
    _skillId = CanJuanBookCell::skillOfFragment(fragmentId);
}


void CanJuanSuccessPopWindow::initialize()
{
    // Loaded for the book cell, which gets it through getAtlas when the layout is built.
    addAtlas(CanJuanBookCell::ATLAS);
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void CanJuanSuccessPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(TITLE);
    // Fetched before the texts, which all take the skill's name or description from it.
    _skill = data::support::skillRecord(_skillId);
    // A skill the table lacks keeps the texts empty around its numbers.
    const std::string name = data::support::textOf(_skill["name"]);
    const std::string piece = std::to_string(_fragment);
    // Sets the default atlas for the rows. The handles tested below are filled by this call.
    components::layout::build(*this, kLayout, { .atlas = getAtlas("ui_popupwindow2") });
    if (_desc)
        _desc->setText("恭喜船长，居然在对手身上搜出了一份" + name + "碎片，距离获得" + name + "又近了一步");
    if (_canjuanName)
        _canjuanName->setText(name + "碎片之" + piece);
    if (_skillDesc)
        _skillDesc->setText(data::support::textOf(_skill["desc"]));
    if (_canjuanDesc) {
        // Cast to a whole number so that std::to_string prints 6 and not 6.000000. For piece 3 of
        // a skill merged from 6, the sentence names piece 3 and asks for 6 pieces.
        const auto merge = static_cast<int64_t>(data::support::tableNumber(_skill, "merge"));
        _canjuanDesc->setText(name + "碎片之" + piece + "是" + name + "的一部分碎片，收集齐" + std::to_string(merge) + "份碎片后，通过拼合即可得到");
    }
    // The result counts as shown from here on; `_res` keeps it for this window.
    if (const auto& center = data::support::center(); center && center->canjuanData)
        center->canjuanData->canjuanResult = Value();
    // Comes after all texts are set.
    flatten();
}

void CanJuanSuccessPopWindow::touchEventHandle() { closeWindow(); }

void CanJuanSuccessPopWindow::closeWindow()
{
    // Cleared before the base class closes, so the dialog shown next does not find the old target.
    if (const auto& center = data::support::center(); center && center->canjuanData)
        center->canjuanData->canjuanRobberyTempObject = Value::null();
    // The frame's close also shows the next parked dialog.
    VQPopupWindow::closeWindow();
}

}
