/*
 * Ties a default item renderer to its list: a change of owner moves the scroll listener from the
 * old list to the new, and scrolling is passed to the base class.
 */
#include "toolkit/controls/renderers/DefaultListItemRenderer.h"

#include "engine/events/Event.h"
#include "toolkit/controls/List.h"

namespace toolkit::controls::renderers {

DefaultListItemRenderer::~DefaultListItemRenderer() = default;

List* DefaultListItemRenderer::owner() const
{
    return static_cast<List*>(_owner);
}

void DefaultListItemRenderer::setOwner(List* value)
{
    if (_owner == value)
        return;
    // Made once, ahead of both branches, so that removal and adding name the same handler on the
    // same renderer.
    const runtime::Listener listener = runtime::listener(this, &DefaultListItemRenderer::owner_scrollHandler);
    if (_owner)
        _owner->removeEventListener(engine::events::Event::SCROLL, listener);
    _owner = value;
    if (value) {
        setIsToggle(value->isSelectable());
        value->addEventListener(engine::events::Event::SCROLL, listener);
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::owner_scrollHandler()
{
    handleOwnerScroll();
}

}
