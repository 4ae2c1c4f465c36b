/*
 * Spends one unit of a material per tap and writes what is left into the row's count, which
 * masked() reads back on a redraw.
 */
#include "lumo/ui/components/listRender/XinFaHeadListRender.h"

#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/rows/CrewRow.h"

namespace lumo::ui::components::listRender {

namespace {

constexpr SoulHeadTile::Settings AURA_TILE { .width = 125, .nameY = 95, .badgeColor = 0xFFF000, .badgeBold = true,
    .badgeOnHead = false, .soulMark = true, .lockMasked = true };

}

XinFaHeadListRender::XinFaHeadListRender() : SoulHeadTile(AURA_TILE)
{
}

bool XinFaHeadListRender::masked() const
{
    // A missing or non-numeric count leaves the head usable.
    return _row && _row->count.isNumber() && _row->count.toNumber() == USED_UP;
}

bool XinFaHeadListRender::badged() const
{
    return _row && _row->isSoul;
}

void XinFaHeadListRender::onTouch(engine::events::TouchEvent& event)
{
    VQListRender::onTouch(event);
    if (!_row || masked())
        return;
    // A soul with 3 units goes to 2, then 1; the third tap takes the other branch and stores -1.
    if (_row->isSoul && _count > 1) {
        setBadgeCount(_count - 1);
        _row->count = double(_count);
    } else {
        showBadge(false);
        if (_btn) {
            _btn->setIsEnabled(false);
            _btn->setAlpha(1);
        }
        _row->count = double(USED_UP);
    }
    redraw();
    // Called last, once the count is already lowered.
    if (PageHooks::addAuraMaterial)
        PageHooks::addAuraMaterial(_data);
}

}
