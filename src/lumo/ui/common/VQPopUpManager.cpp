/*
 * Puts dialogs on the toolkit's pop-up layer, first showing the loading indicator and then
 * centring the dialog, and keeps a waiting list that popDelay feeds through the same path one
 * dialog at a time. The overlay factory supplies the dimmed backdrop.
 */
#include "lumo/ui/common/VQPopUpManager.h"

#include "engine/core/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::common {

void VQPopUpManager::addPopUp(const runtime::Ref<engine::display::DisplayObject>& popUp, bool isModal)
{
    Loading::showLoading(10, "");
    PopUpManager::addPopUp(popUp, isModal, true, &VQPopUpManager::qeOverlayFactory);
    // Skipped when the pop-up is null or is not on the layer after the add.
    if (popUp && isPopUp(popUp.get()))
        centerPopUp(*popUp);
}

void VQPopUpManager::addDelayPop(const runtime::Ref<toolkit::core::ToolkitControl>& popUp, bool toHead)
{
    if (!popUp)
        return;
    // popDelay takes from the end, so an entry put at the head is shown after those already
    // waiting.
    if (toHead)
        delayPopWindow.insert(delayPopWindow.begin(), popUp);
    else
        delayPopWindow.push_back(popUp);
}

void VQPopUpManager::popDelay()
{
    if (delayPopWindow.empty())
        return;
    Loading::showLoading(10, "");
    auto next = delayPopWindow.back();
    // Removed before it is shown, so a nested popDelay would take the next one.
    delayPopWindow.pop_back();
    addPopUp(next, true);
}

runtime::Ref<engine::display::DisplayObject> VQPopUpManager::qeOverlayFactory()
{
    // Used when there is no engine or stage to measure.
    double width = 640;
    double height = 960;
    if (auto* engine = engine::core::Engine::current(); engine && engine->stage()) {
        width = engine->stage()->stageWidth();
        height = engine->stage()->stageHeight();
    }
    auto dim = runtime::make<engine::display::Quad>(width, height, 0x000000);
    dim->setAlpha(0.5);
    auto sprite = runtime::make<engine::display::Sprite>();
    sprite->addChild(dim);
    sprite->flatten();
    return sprite;
}

}
