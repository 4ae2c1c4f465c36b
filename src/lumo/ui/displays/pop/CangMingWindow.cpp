#include "lumo/ui/displays/pop/CangMingWindow.h"

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::pop {

namespace {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::to;

double cangMingButtonY(const Ctx& c)
{
    auto& w = c.owner<CangMingWindow>();
    return w.contentY() + w.contentHeight() - c.it().height() - 35 * c.u;
}

}

const components::layout::Row<CangMingWindow> CangMingWindow::kLayout[] = {
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = [](const Ctx& c) { return c.owner<CangMingWindow>().frameWidth() * 0.5 + 40 * c.u; }, .y = cangMingButtonY,
        .tap = &CangMingWindow::onOk, .bind = to<&CangMingWindow::_btnOk> },
    { .name = "cancel", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_cancel", .downIcon = "text_cancel_down",
        .x = [](const Ctx& c) { return c.owner<CangMingWindow>().frameWidth() * 0.5 - c["ok"].width() - 40 * c.u; },
        .y = [](const Ctx& c) { return c["ok"].y(); }, .below = "ok", .tap = &CangMingWindow::closeWindow,
        .bind = to<&CangMingWindow::_btnCancel> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return c.owner<CangMingWindow>().contentWidth() - 80 * c.u; },
        .height = [](const Ctx& c) { return c["ok"].y() - c.owner<CangMingWindow>().contentY() - 40 * c.u; },
        .x = 40, .y = [](const Ctx& c) { return c.owner<CangMingWindow>().contentY() + 30 * c.u; },
        .bind = to<&CangMingWindow::_desc> },
};

CangMingWindow::CangMingWindow(bool flag, int32_t type, std::function<void()> onOk)
    : SmallPopupWindow(flag)
    , _type(type)
    , _onOk(std::move(onOk))
{
}

std::string CangMingWindow::description(int32_t cost)
{
    return "托管后，世界BOSS开战时船队自动出战，不必守在战场。\r普通托管免费，阵亡后等待复活；元宝托管每次复活花费" + std::to_string(cost)
        + "元宝，立即再战。\r托管可随时取消。";
}

void CangMingWindow::configUI()
{
    setTitle(TITLE);
    components::layout::build(*this, kLayout);
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("WorldBoss", runtime::Value("tuoguan"));
    if (_desc)
        _desc->setText(description(static_cast<int32_t>(data::support::tableNumber(record, "cost"))));
    common::Loading::hideLoading();
}

void CangMingWindow::onOk()
{
    // The request may open or close windows: the callback and this window outlive it.
    auto self = selfRef();
    auto ok = _onOk;
    if (ok)
        ok();
    closeWindow();
}

}
