#include "lumo/ui/displays/family/FamilyCaiQuanResultPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
namespace layout = components::layout;

namespace {

bool blank(const std::optional<std::string>& s) { return !s || s->empty(); }

// A prize line until the bag's prize row joins the client: the item's name and its count.
std::string prizeText(const net::data::player::ItemData& item)
{
    std::string name = "苏兰";
    if (item.itemid != -2) {
        const runtime::Value record = ::lumo::common::dat::DatTool::getDatObj("FuZhu", runtime::Value(std::to_string(item.itemid)));
        name = record["name"].isString() ? record["name"].asString() : std::string();
    }
    return name + " x" + std::to_string(item.quantity);
}

}

FamilyCaiQuanResultPopWindow::FamilyCaiQuanResultPopWindow(int32_t type, Prizes data, std::optional<std::string> win,
    std::optional<std::string> lost, std::optional<std::string> winName)
    : VQPopupWindow(true)
    , _type(type)
    , _data(std::move(data))
    , _win(std::move(win))
    , _lost(std::move(lost))
    , _winName(std::move(winName))
{
    // Held from construction to closing; the bag gives it back once.
    _poolId = bag().pool();
}

std::string FamilyCaiQuanResultPopWindow::outcome(int32_t type, const std::optional<std::string>& win,
    const std::optional<std::string>& lost, const std::optional<std::string>& winName)
{
    if (type == WIN) {
        if (blank(winName) || blank(lost))
            return "你赢了无人对你进行挑战,获得以下物品";
        return "你赢了  " + *winName + "(" + win.value_or("") + ">" + *lost + "),获得以下物品";
    }
    if (type == LOST)
        return "你输给了  " + winName.value_or("") + "(" + lost.value_or("") + "<" + win.value_or("") + ")";
    return "";
}

void FamilyCaiQuanResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    auto label = layout::text(_width, 60 * u, "", fonts::FontSize::NORMAL(), 0xFFFFFF, true);
    label->setHAlign("center");
    label->setVAlign("top");
    label->setMy(98);
    addChild(label);
    _label = label;
    if (_type == WIN)
        setTitle("恭喜你");
    else if (_type == LOST)
        setTitle("很遗憾");
    label->setText(outcome(_type, _win, _lost, _winName));
    auto ok = makeButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    ok->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FamilyCaiQuanResultPopWindow::onTouchOkHandler));
    addChild(ok);
    _okBtn = ok;
    auto content = runtime::make<toolkit::controls::ScrollContainer>();
    auto list = std::make_shared<toolkit::layout::VerticalLayout>();
    list->setGap(15 * u);
    content->setLayout(list);
    content->setMx(50);
    content->setY(label->y() + 55 * u);
    content->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    addChild(content);
    _content = content;
    ok->setX((_width - ok->width()) * 0.5);
    ok->setY(_height - ok->height() - 100 * u);
    content->setWidth(_width - content->x() - 20 * u);
    content->setHeight(_height - content->y() - ok->height() - 40 * u);
    // The list reaches below the button's top: the button stays above it, or it takes no tap.
    addChild(ok);
    drawList();
}

void FamilyCaiQuanResultPopWindow::drawList()
{
    if (!_content)
        return;
    const double u = Constants::uiScale();
    for (const auto& item : _data) {
        if (!item)
            continue;
        auto row = layout::text(_content->width(), 40 * u, prizeText(*item), fonts::FontSize::NORMAL(), 0xFFFFFF);
        row->setHAlign("left");
        _content->addChild(row);
    }
}

size_t FamilyCaiQuanResultPopWindow::prizeRows() const { return _content ? size_t(_content->numChildren()) : 0; }

void FamilyCaiQuanResultPopWindow::onTouchOkHandler() { closeWindow(); }

void FamilyCaiQuanResultPopWindow::closeWindow() { VQPopupWindow::closeWindow(); }

}
