/*
 * Shows the daily gifts in a popup and keeps its list in step with the shared login data. The
 * constructor takes a pool id whose completion calls faceLoadComplete, initialize requests the
 * atlas, and configUI lays out the window, publishes the list's width and x for the rows, and
 * fills the list. updateListData refills it later. closeWindow and dispose both end the window's
 * ties to the shared data object and the return queue through forget, which therefore has to bear
 * being called twice.
 */
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/displays/qiandao/QianDaoListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::qiandao {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace {

constexpr const char* ATLAS = "ui_qiandao";

}

// The four huaWen helpers give the layout the rectangle of _huaWen or, when there is none, the
// whole window: 0, 0, _width and _height.
double QianDaoPopWindow::huaWenX(const Ctx& c)
{
    auto& w = c.owner<QianDaoPopWindow>();
    return w._huaWen ? w._huaWen->x() : 0;
}

double QianDaoPopWindow::huaWenY(const Ctx& c)
{
    auto& w = c.owner<QianDaoPopWindow>();
    return w._huaWen ? w._huaWen->y() : 0;
}

double QianDaoPopWindow::huaWenWidth(const Ctx& c)
{
    auto& w = c.owner<QianDaoPopWindow>();
    return w._huaWen ? w._huaWen->width() : w._width;
}

double QianDaoPopWindow::huaWenHeight(const Ctx& c)
{
    auto& w = c.owner<QianDaoPopWindow>();
    return w._huaWen ? w._huaWen->height() : w._height;
}

const components::layout::Row<QianDaoPopWindow> QianDaoPopWindow::kLayout[] = {
    { .name = "band", .atlas = ATLAS, .region = "title_bg",
        .x = centred, .y = 90, .bind = to<&QianDaoPopWindow::_imgTxt> },
    { .name = "subtitle", .kind = Kind::Text, .text = "连续登陆领大奖，不要中断哦！", .size = fonts::FontSize::NORMAL,
        .color = 0x000000, .hAlign = "center", .vAlign = "center",
        .width = int32(widthOf("band")),
        .height = int32(heightOf("band")),
        .x = centreX("band"),
        .y = centreY("band") },
    { .name = "list", .kind = Kind::List,
        .width = [](const Ctx& c) { return huaWenWidth(c) - 20 * c.u; },
        .height = [](const Ctx& c) {
            // What remains between the band and the lower edge of _huaWen. With _huaWen at 60 and
            // 600 high, the band at 90 and 40 high, and unit 1: 660 - 132 - 24 = 504. The 2 is the
            // same gap as in the list's y and must change with it.
            return huaWenY(c) + huaWenHeight(c) - (c["band"].y() + c["band"].height() + 2 * c.u) - 24 * c.u;
        },
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(huaWenX(c) + huaWenWidth(c) - c.it().width()) >> 1); },
        .y = below("band", 2),
        .bind = to<&QianDaoPopWindow::_list> },
};

QianDaoPopWindow::QianDaoPopWindow() : VQPopupWindow(true, 0)
{
    _poolid = bag().pool(runtime::listener(this, &QianDaoPopWindow::faceLoadComplete));
    common::ReturnPanelHandler::inst().addToQueue(this, lifetimeToken());
}

void QianDaoPopWindow::initialize()
{
    // configUI fetches this atlas by the same name and hands it on to the rows' data.
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

void QianDaoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("每日签到");
    setTitleColor(0x000000);
    _thisAtlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout);
    if (!_list)
        return;
    // Written before the list gets its data, because each row's background takes its width and x
    // from these when it is built. They are static, so the window laid out last sets them.
    INNER_WIDTH = _list->width();
    INNER_X = _list->x();
    components::choice::verticalColumn(*_list, lumo::common::VQUtil::numberDPITransPC(10));
    if (auto data = center(); data && data->qiandaoPopData)
        _list->setDataProvider(data->qiandaoPopData->getQianDaoData(_thisAtlas, _poolid));
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<QianDaoListRender>());
}

void QianDaoPopWindow::faceLoadComplete()
{
    if (_list)
        _list->childrenFlatten();
}

void QianDaoPopWindow::updateListData()
{
    if (!_list)
        return;
    auto data = center();
    if (!data || !data->qiandaoPopData)
        return;
    // Read before the provider is replaced and put back after it, since the new data replaces the
    // rows it was measured on.
    double position = _list->verticalScrollPosition();
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<QianDaoListRender>());
    _list->setDataProvider(data->qiandaoPopData->getQianDaoData(_thisAtlas, _poolid));
    _list->setVerticalScrollPosition(position);
    _list->childrenFlatten();
}

void QianDaoPopWindow::forget()
{
    // The atlas is the shell's shared one: a later gift window draws from it, so it is only
    // let go here, never disposed.
    _thisAtlas = nullptr;
    // The test keeps a window that goes late from clearing the entry of a newer one.
    if (auto data = center(); data && data->qiandaoPopData && data->qiandaoPopData->pop.get() == this)
        data->qiandaoPopData->pop = nullptr;
    common::ReturnPanelHandler::inst().removeFromQueue(lifetimeToken());
}

void QianDaoPopWindow::closeWindow()
{
    if (_closed)
        return;
    // Set before any teardown, so a nested or repeated call returns at once.
    _closed = true;
    // Keeps the window alive to the end of this method: forget may clear the shared reference to
    // it in `pop`.
    auto self = selfRef();
    if (_list)
        _list->removeFromParent(true);
    VQPopupWindow::closeWindow();
    forget();
}

void QianDaoPopWindow::returnToLastPnl() { closeWindow(); }

void QianDaoPopWindow::dispose()
{
    // Covers a window disposed without being closed. After closeWindow it finds `pop` no longer
    // pointing here and leaves it alone.
    forget();
    VQPopupWindow::dispose();
}

}
