#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::family {

FamilyCaiQuanZhanJiPopWindow::FamilyCaiQuanZhanJiPopWindow(runtime::Ref<net::data::banghui::BangEvents> events)
    : VQPopupWindow(true), _evtInfos(events ? std::move(events) : runtime::make<net::data::banghui::BangEvents>())
{
}

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

double recordListTop(const Ctx& c) { return 100 * c.u + c["header"].height(); }

}

const components::layout::Row<FamilyCaiQuanZhanJiPopWindow> FamilyCaiQuanZhanJiPopWindow::kLayout[] = {
    { .name = "header", .kind = Kind::Text, .text = "联盟成员战绩列表", .font = "verdana", .size = FontSize::H1, .color = 0xFFFFFE,
        .hAlign = "center", .vAlign = "center", .width = fillWidth(60), .height = 50, .x = wholeCentred,
        .y = 100 },
    { .name = "list", .kind = Kind::List, .width = fillWidth(60),
        .height = [](const Ctx& c) { return (c.owner<FamilyCaiQuanZhanJiPopWindow>()._height - 190 * c.u) - recordListTop(c); },
        .x = wholeCentred, .y = recordListTop, .bind = to<&FamilyCaiQuanZhanJiPopWindow::_list> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .x = wholeCentred, .y = [](const Ctx& c) { return c.owner<FamilyCaiQuanZhanJiPopWindow>()._height - 190 * c.u; },
        .tap = &FamilyCaiQuanZhanJiPopWindow::onClick, .bind = to<&FamilyCaiQuanZhanJiPopWindow::_btnOk> },
};

void FamilyCaiQuanZhanJiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("战绩信息");
    setTitleColor(0xFFFFFE);
    components::layout::build(*this, kLayout);
    if (_list)
        FamilyEventsInfoRender::showRecords(*_list, _evtInfos->events);
}

void FamilyCaiQuanZhanJiPopWindow::onClick() { closeWindow(); }

}
