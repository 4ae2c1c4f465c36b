/*
 * Shows a fixed help text on a skin centred under the window's decoration. configUI builds the two
 * layout rows, then fills the text field they bind with the rules joined by helpText.
 */
#include "lumo/ui/displays/pop/RongHeHelpWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;

// The numbers are part of the strings, so moving or adding a rule means renumbering them and
// adjusting the array size in the header.
const std::array<const char*, 5> RongHeHelpWindow::RULES {
    "1、进修时，如果有多个船员，只能选择一名船员作为继承者。新船员将继承该船员的全部经验，培养属性和进阶次数。",
    "2、系统将会默认选择当前背包里面最低级别的装备、技能作为进修材料。",
    "3、进修在材料齐全的情况下按钮会高亮显示，消耗掉集齐的材料后将会获得全新的船员。",
    "4、进修后的新船员不会完全继承未进修前的属性，若出现进修前训练的属性小于或等于0，进修完以后这部分属性将返回到潜力点内。",
    "5、进修操作流程：选择需要进修的船员→选择传承者→点击进修→确认进修。",
};

// A friend of the window, which lets the free layout functions reach its _huaWen.
struct RongHeHelpParts {
    static engine::display::Image* huaWen(const Ctx& c) { return c.owner<RongHeHelpWindow>()._huaWen.get(); }
};

namespace {

double huaWenX(const Ctx& c)
{
    auto* decoration = RongHeHelpParts::huaWen(c);
    // A decoration at 50, 600 wide, puts a skin of 500 at 100; without a decoration it goes to 0.
    return decoration ? decoration->x() + (decoration->width() - c.it().width()) / 2 : 0;
}

}

const components::layout::Row<RongHeHelpWindow> RongHeHelpWindow::kLayout[] = {
    { .name = "contentSkin", .atlas = "ui_popupwindow2", .region = "contentSkin", .x = huaWenX,
        .y = [](const Ctx& c) { return (RongHeHelpParts::huaWen(c) ? RongHeHelpParts::huaWen(c)->y() : 0) + 30 * c.u; } },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("contentSkin", -40)),
        .height = [](const Ctx& c) {
            auto* decoration = RongHeHelpParts::huaWen(c);
            // Cut to a whole number: 700.6 high with a unit of 1 gives 660.
            return double(runtime::ecma::toInt32((decoration ? decoration->height() : c["contentSkin"].height()) - 40 * c.u));
        },
        .x = alignLeft("contentSkin", 20),
        .y = alignTop("contentSkin", 10), .bind = to<&RongHeHelpWindow::_desc> },
};

std::string RongHeHelpWindow::helpText()
{
    std::string text;
    for (const char* rule : RULES)
        text += std::string("\n\n") + rule;
    return text;
}

void RongHeHelpWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void RongHeHelpWindow::configUI()
{
    VQPopupWindow::configUI();
    // A second build keeps one text.
    if (auto old = _desc.ref())
        old->removeFromParent(true);
    // Cleared so that a build that binds no field leaves null here, not the removed text.
    _desc = nullptr;
    components::layout::build(*this, kLayout);
    if (_desc)
        _desc->setText(helpText());
    setTitle(TITLE);
}

}
