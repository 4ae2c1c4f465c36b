/*
 * Frames the announcement list in a popup and ties it to the return queue. configUI() fetches the
 * atlas and builds the one-row layout, whose list takes that atlas; dispose() undoes this in
 * reverse and then leaves the queue.
 */
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/notice/GongGaoList.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;

GongGaoPopWindow::GongGaoPopWindow(std::string title) : VQPopupWindow(true), _title(std::move(title))
{
    // Set in the constructor, ahead of any layout. A stage 960 high at scale 1 gives 925.
    _height = Constants::StageHeight - 35 * Constants::uiScale();
    _poolid = bag().pool(runtime::listener(this, &GongGaoPopWindow::faceLoadComplete));
}

void GongGaoPopWindow::initialize()
{
    addAtlas("ui_bag");
    VQPopupWindow::initialize();
}

namespace {

using namespace components::layout::vocabulary;

}

// The list 30 units in and 100 down, to 40 ratio units over the main board's bottom.
const components::layout::Row<GongGaoPopWindow> GongGaoPopWindow::kLayout[] = {
    { .name = "list", .kind = Kind::Custom, .width = widthOf(owner, -70),
        .height = fillPage(100 + r(40)), .x = 30, .y = 100, .bind = to<&GongGaoPopWindow::_content>,
        .make = [](GongGaoPopWindow& window, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<GongGaoList>(window._thisAtlas);
        } },
};

void GongGaoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_title);
    // Has to come before the build, because the "list" row's make step passes _thisAtlas to the
    // new list.
    _thisAtlas = getAtlas("ui_bag");
    components::layout::build(*this, kLayout);
}

void GongGaoPopWindow::closeWindow() { VQPopupWindow::closeWindow(); }

void GongGaoPopWindow::faceLoadComplete() {}

// Going back from this window simply closes it.
void GongGaoPopWindow::returnToLastPnl() { closeWindow(); }

void GongGaoPopWindow::dispose()
{
    // The list goes first, so that a build still under way stops before the frame goes.
    components::layout::drop(_content);
    _thisAtlas = nullptr;
    VQPopupWindow::dispose();
    // Takes the window out of the return queue, so that a later step back does not reach a
    // disposed window.
    common::ReturnPanelHandler::inst().removeFromQueue(this);
}

}
