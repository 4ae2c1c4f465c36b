#include "lumo/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
namespace layout = components::layout;

FamilyCaiQuanZhanJiPopWindow::FamilyCaiQuanZhanJiPopWindow(runtime::Ref<net::data::banghui::BangEvents> events)
    : VQPopupWindow(true), _evtInfos(events ? std::move(events) : runtime::make<net::data::banghui::BangEvents>())
{
}

void FamilyCaiQuanZhanJiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("战绩信息");
    setTitleColor(0xFFFFFE);
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    auto header = layout::text(W - 60 * u, 50 * u, "联盟成员战绩列表", fonts::FontSize::H1(), 0xFFFFFE, false, "verdana");
    header->setHAlign("center");
    header->setVAlign("center");
    header->setX(double(runtime::ecma::toInt32(W - header->width()) >> 1));
    header->setY(100 * u);
    addChild(header);
    auto list = runtime::make<components::VQList>();
    list->setWidth(W - 60 * u);
    list->setHeight((_height - 190 * u) - (header->y() + header->height()));
    list->setY(100 * u + header->height());
    list->setX(double(runtime::ecma::toInt32(W - list->width()) >> 1));
    addChild(list);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<FamilyEventsInfoRender>());
    if (auto* manager = familyData())
        list->setDataProvider(manager->getEventsInfoList(nullptr, _evtInfos->events, 1));
    _list = list;
    auto ok = layout::button(GameUI::atlas_popupwindow, "btn_upSkin2", "btn_upSkin2_down", "text_ok");
    ok->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FamilyCaiQuanZhanJiPopWindow::onClick));
    ok->setX(double(runtime::ecma::toInt32(W - ok->width()) >> 1));
    ok->setY(_height - 190 * u);
    addChild(ok);
    _btnOk = ok;
}

void FamilyCaiQuanZhanJiPopWindow::onClick() { closeWindow(); }

}
