/*
 * Opens and closes pop-ups over the current stage, using a list of open pop-ups and a map from
 * pop-up to overlay. addPopUp puts the overlay on the stage first, then the pop-up, and listens
 * for the pop-up leaving the stage. That event, or removePopUp itself, leads to cleanUp, which
 * unlists the pop-up and queues its overlay for removal. The queue is emptied at the next
 * enter-frame. Nothing opens while there is no current stage.
 */
#include "toolkit/core/PopUpManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"

namespace toolkit::core {

using engine::display::DisplayObject;
using engine::events::Event;
using runtime::Listener;
using runtime::Ref;

namespace {

// Keyed by the pop-up's lifetime token, never its address: a pop-up made where a closed one
// lay is another key. Weak, so a pop-up referenced nowhere else does not stay alive here.
using PopUpKey = std::weak_ptr<const void>;

PopUpKey keyOf(const DisplayObject* popUp) { return popUp->lifetimeToken(); }

struct OverlayEntry {
    std::weak_ptr<DisplayObject> popUp;
    // Strong, so the overlay can still be resized or removed through this entry until the entry is
    // erased.
    Ref<DisplayObject> overlay;
};

std::map<PopUpKey, OverlayEntry, std::owner_less<PopUpKey>>& overlays()
{
    static std::map<PopUpKey, OverlayEntry, std::owner_less<PopUpKey>> map;
    return map;
}

OverlayEntry* findOverlay(const DisplayObject* popUp)
{
    auto& map = overlays();
    auto it = map.find(keyOf(popUp));
    if (it == map.end())
        return nullptr;
    // An entry whose pop-up has expired is erased on lookup, so callers get either null or an
    // entry for a live pop-up.
    if (it->second.popUp.expired()) {
        map.erase(it);
        return nullptr;
    }
    return &it->second;
}

engine::display::Stage* currentStage()
{
    auto* engine = engine::core::Engine::current();
    return engine ? engine->stage().get() : nullptr;
}

void stage_resizeHandler()
{
    auto* stage = currentStage();
    if (!stage)
        return;
    auto& open = PopUpManager::popUps();
    const size_t count = open.size();
    // Resizing may run code that opens or closes pop-ups, so the index is checked against both the
    // starting count and the current size. Only overlays follow the stage; the pop-ups are not
    // centred again.
    for (size_t i = 0; i < count && i < open.size(); ++i) {
        if (auto* entry = findOverlay(open[i].get())) {
            entry->overlay->setWidth(stage->stageWidth());
            entry->overlay->setHeight(stage->stageHeight());
        }
    }
}

// Declared early because the removal handler below calls cleanUp, and the enter-frame handler has
// to unregister the listener that wraps it.
void cleanUp(DisplayObject& popUp);
const Listener& enterFrameListener();

void popUp_removedFromStageHandler(Event& event)
{
    // currentTarget is the object the listener was added to, which is the pop-up itself.
    if (auto* popUp = dynamic_cast<DisplayObject*>(event.currentTarget()))
        cleanUp(*popUp);
}

// One shared instance per handler, so that removeEventListener is given the same listener that
// addEventListener received.
const Listener& resizeListener()
{
    static const Listener l = Listener::fn([] { stage_resizeHandler(); });
    return l;
}

const Listener& removedListener()
{
    static const Listener l = Listener::fn([](Event& e) { popUp_removedFromStageHandler(e); });
    return l;
}

// Holds its own reference to the overlay, so the overlay can still be taken down after its map
// entry has been replaced by a newer one.
struct PendingRemoval {
    PopUpKey popUp;
    Ref<DisplayObject> overlay;
};

std::vector<PendingRemoval>& pendingRemovals()
{
    static std::vector<PendingRemoval> list;
    return list;
}

// Removes the overlays of closed pop-ups; a map entry goes only while it still names the
// removed overlay (the pop-up may have been opened again with a new one meanwhile).
void stage_enterFrameHandler()
{
    // Unregistered before the overlays are removed: if a removal closes another pop-up, the
    // listener added for it stays and runs on a later frame.
    if (auto* stage = currentStage())
        stage->removeEventListener(Event::ENTER_FRAME, enterFrameListener());
    // The queue is moved out first, so removals scheduled during the loop go into the emptied
    // queue instead of changing the vector being walked.
    auto pending = std::move(pendingRemovals());
    pendingRemovals().clear();
    for (auto& removal : pending) {
        removal.overlay->removeFromParent(true);
        auto& map = overlays();
        auto it = map.find(removal.popUp);
        if (it != map.end() && it->second.overlay == removal.overlay)
            map.erase(it);
    }
}

const Listener& enterFrameListener()
{
    static const Listener l = Listener::fn([] { stage_enterFrameHandler(); });
    return l;
}

// The overlay keeps blocking touches until the next enter-frame.
void scheduleOverlayRemoval(engine::display::Stage& stage, const DisplayObject* popUp, const Ref<DisplayObject>& overlay)
{
    pendingRemovals().push_back({ keyOf(popUp), overlay });
    stage.addEventListener(Event::ENTER_FRAME, enterFrameListener());
}

// Reached from the removed-from-stage event and from removePopUp. A pop-up that is no longer
// listed returns early, so a second call does nothing more.
void cleanUp(DisplayObject& popUp)
{
    popUp.removeEventListener(Event::REMOVED_FROM_STAGE, removedListener());
    auto& open = PopUpManager::popUps();
    auto it = std::find_if(open.begin(), open.end(), [&](const Ref<DisplayObject>& p) { return p.get() == &popUp; });
    if (it == open.end())
        return;
    // Kept alive through the clean-up: the list may hold its last reference.
    Ref<DisplayObject> keep = *it;
    open.erase(it);
    auto* stage = currentStage();
    if (auto* entry = findOverlay(&popUp)) {
        if (stage) {
            scheduleOverlayRemoval(*stage, &popUp, entry->overlay);
        } else {
            // Without a stage there is no enter-frame to wait for, so the overlay goes at once.
            entry->overlay->removeFromParent(true);
            overlays().erase(keyOf(&popUp));
        }
    }
    if (open.empty() && stage)
        stage->removeEventListener(Event::RESIZE, resizeListener());
}

}

std::vector<Ref<DisplayObject>>& PopUpManager::popUps()
{
    static std::vector<Ref<DisplayObject>> list;
    return list;
}

Ref<DisplayObject> PopUpManager::defaultOverlayFactory()
{
    // The size is only a starting value; addPopUp stretches the overlay to the stage.
    auto quad = runtime::make<engine::display::Quad>(100, 100, 0x000000, true);
    quad->setAlpha(0);
    return quad;
}

void PopUpManager::addPopUp(const Ref<DisplayObject>& popUp, bool isModal, bool isCentered, const OverlayFactory& customOverlayFactory)
{
    auto* stage = currentStage();
    if (!stage || !popUp)
        return;
    if (isPopUp(popUp.get())) {
        // Opened again: the old overlay goes at once, the pop-up moves to the top.
        popUp->removeEventListener(Event::REMOVED_FROM_STAGE, removedListener());
        auto& open = popUps();
        open.erase(std::find(open.begin(), open.end(), popUp));
        if (auto* entry = findOverlay(popUp.get())) {
            entry->overlay->removeFromParent(true);
            overlays().erase(keyOf(popUp.get()));
        }
    }
    if (isModal) {
        const OverlayFactory& factory = customOverlayFactory ? customOverlayFactory : overlayFactory;
        // The factory passed by the caller wins over the shared overlayFactory, which wins over
        // the default quad. A factory must return an object, since the result is used unchecked.
        Ref<DisplayObject> overlay = factory ? factory() : defaultOverlayFactory();
        overlay->setWidth(stage->stageWidth());
        overlay->setHeight(stage->stageHeight());
        stage->addChild(overlay);
        // A pop-up freed without closing leaves its overlay; it goes here.
        std::erase_if(overlays(), [](const auto& entry) {
            if (!entry.second.popUp.expired())
                return false;
            entry.second.overlay->removeFromParent(true);
            return true;
        });
        // If the pop-up was closed earlier in this frame, this replaces the entry of its old
        // overlay. The queued removal still takes the old overlay down and leaves this new entry
        // alone.
        overlays()[keyOf(popUp.get())] = OverlayEntry { popUp, overlay };
    }
    popUps().push_back(popUp);
    stage->addChild(popUp);
    // Added after addChild, so a removal event raised while the pop-up moves from an earlier
    // parent does not close it.
    popUp->addEventListener(Event::REMOVED_FROM_STAGE, removedListener());
    if (popUps().size() == 1)
        stage->addEventListener(Event::RESIZE, resizeListener());
    if (isCentered)
        centerPopUp(*popUp);
}

void PopUpManager::removeAllPopup()
{
    // Reads the last entry afresh each time, so a pop-up opened while another one closes is closed
    // too.
    while (!popUps().empty())
        removePopUp(popUps().back().get(), true);
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose)
{
    if (!isPopUp(popUp))
        return;
    // Holds the pop-up through the call, because removing it can drop the last other reference and
    // it is still used afterwards.
    Ref<DisplayObject> keep = popUp->selfRef() ? std::static_pointer_cast<DisplayObject>(popUp->selfRef()) : nullptr;
    popUp->removeFromParent(dispose);
    // A pop-up that lost its listener (disposed while open) or its parent still closes.
    if (isPopUp(popUp))
        cleanUp(*popUp);
}

bool PopUpManager::isPopUp(const DisplayObject* popUp)
{
    auto& open = popUps();
    return popUp && std::any_of(open.begin(), open.end(), [&](const Ref<DisplayObject>& p) { return p.get() == popUp; });
}

void PopUpManager::centerPopUp(DisplayObject& popUp)
{
    auto* stage = currentStage();
    if (!stage)
        return;
    // Half of the free space on each side: a stage 801 wide and a pop-up 300 wide give x = 250.5,
    // which is not rounded. A pop-up larger than the stage gets a negative position.
    popUp.setX((stage->stageWidth() - popUp.width()) * 0.5);
    popUp.setY((stage->stageHeight() - popUp.height()) * 0.5);
}

DisplayObject* PopUpManager::overlayOf(const DisplayObject* popUp)
{
    auto* entry = findOverlay(popUp);
    return entry ? entry->overlay.get() : nullptr;
}

namespace {

// Each test case starts with no pop-up open and the default overlay.
[[maybe_unused]] const bool resetRegistered = (runtime::registerSingletonReset([] {
    // Only the references are dropped; no display object is taken off a stage here.
    PopUpManager::popUps().clear();
    overlays().clear();
    pendingRemovals().clear();
    PopUpManager::overlayFactory = nullptr;
}),
    true);

}

}
