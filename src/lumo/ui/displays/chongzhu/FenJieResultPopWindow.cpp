/*
 * Shows the outcome of a smelt in a popup: how many pieces were broken down, what items were
 * gained and the yinbi amount. The constructor takes the result, configUI builds the layout and
 * writes the text that resultText composes, and the button closes the window. The result is held
 * for the window's lifetime and is only read here.
 */
#include "lumo/ui/displays/chongzhu/FenJieResultPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chongzhu {

using namespace components::layout::vocabulary;

namespace {

constexpr const char* POP_ATLAS = "ui_popupwindow2";
constexpr int ENTRIES_PER_LINE = 3;


}

// A null result is replaced by a default one, so configUI can dereference _res without a check.
FenJieResultPopWindow::FenJieResultPopWindow(runtime::Ref<net::data::player::EquipSmeltRes> res)
    : MessageWindow(true), _res(res ? std::move(res) : runtime::make<net::data::player::EquipSmeltRes>())
{
}

std::string FenJieResultPopWindow::resultText(const net::data::player::EquipSmeltRes& res)
{
    std::string text = "分解装备" + std::to_string(res.equips->size()) + "件\n\n获得：";
    int count = 0;
    for (const auto& item : res.items) {
        if (!item)
            continue;
        runtime::Value record = lumo::common::dat::DatTool::getItemObj(item->itemid);
        runtime::Value info = data::support::fieldOf(record, "info");
        // A gained item without a record shows its id.
        std::string name = data::support::textOf(data::support::fieldOf(info, "name"));
        text += (name.empty() ? std::to_string(item->itemid) : name) + ":" + std::to_string(item->quantity) + " ";
        // Only entries that are present advance the count, so null ones leave no gap in a line.
        // Five entries with one null give four names, with the break after the third.
        if (++count % ENTRIES_PER_LINE == 0)
            text += "\n";
    }
    return text + "\n苏兰：" + std::to_string(res.yinbi);
}

void FenJieResultPopWindow::initialize()
{
    addAtlas(POP_ATLAS);
    VQPopupWindow::initialize();
}

// The text and the button are placed from the panel, so its row comes first. Insetting the text by
// 30 and taking 60 off its width leaves equal margins on both sides.
const components::layout::Row<FenJieResultPopWindow> FenJieResultPopWindow::kLayout[] = {
    { .name = "panel", .atlas = POP_ATLAS, .region = "contentSkin",
        .scale = pop::places::skinScale<FenJieResultPopWindow>, .x = wholeCentredIn(owner),
        .y = pop::places::skinTop<FenJieResultPopWindow> },
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("panel", -60)),
        .height = int32(300),
        .x = alignLeft("panel", 30), .y = alignTop("panel", 40),
        .bind = to<&FenJieResultPopWindow::_desc> },
    { .name = "ok", .kind = Kind::Button, .atlas = POP_ATLAS, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_ok",
        .x = wholeCentredIn(owner),
        .y = below("panel", 20), .tap = &FenJieResultPopWindow::onTrigger,
        .bind = to<&FenJieResultPopWindow::_btnOk> },
};

void FenJieResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("分解结果");
    components::layout::build(*this, kLayout);
    // The label exists only once build has bound it, so the text is set afterwards.
    if (_desc)
        _desc->setText(resultText(*_res));
}

void FenJieResultPopWindow::onTrigger()
{
    // Holds a reference to the window until this method returns, since closing may release the
    // last other one.
    auto self = selfRef();
    closeWindow();
}

}
