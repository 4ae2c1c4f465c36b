#pragma once

#include "engine/display/DisplayObject.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"

// Where the pop-up dialogs and the crew's cultivation pages put their button pairs and message,
// said once: each names the width its places are taken from (its frame, a window's width) and
// the rule does the arithmetic in the order the copies did, so the pixels stay the same.
namespace lumo::ui::displays::pop::places {

using components::layout::Compute;
using components::layout::Ctx;

// A dialog's width read from its frame, for the small dialogs of one fixed frame.
template <class Owner>
double frameWidth(const Ctx& c)
{
    return c.owner<Owner>().frameWidth();
}

// Its own width, for the dialogs that size themselves.
template <class Owner>
double ownWidth(const Ctx& c)
{
    return c.owner<Owner>().width();
}

// Two buttons stand 40 units either side of the middle of the width.
template <Compute Width>
double leftOfMiddle(const Ctx& c)
{
    return Width(c) * 0.5 - c.it().width() - 40 * c.u;
}
template <Compute Width>
double rightOfMiddle(const Ctx& c)
{
    return Width(c) * 0.5 + 40 * c.u;
}

// Centred in the width.
template <Compute Width>
double centredIn(const Ctx& c)
{
    return (Width(c) - c.it().width()) * 0.5;
}

// Centred on whole pixels in the width, as the script's integer halving did.
template <Compute Width>
double wholeCentredIn(const Ctx& c)
{
    return double(runtime::ecma::toInt32(Width(c) - c.it().width()) >> 1);
}

// A small dialog's message stands 40 units inside its content skin's sides and top.
template <class Owner>
double messageWidth(const Ctx& c)
{
    return c.owner<Owner>().contentWidth() - 80 * c.u;
}
template <class Owner>
double messageTop(const Ctx& c)
{
    return c.owner<Owner>().contentY() + 40 * c.u;
}

// A small dialog's buttons stand 35 units above its content skin's foot.
template <class Owner>
double buttonsTop(const Ctx& c)
{
    auto& w = c.owner<Owner>();
    return w.contentY() + w.contentHeight() - c.it().height() - 35 * c.u;
}

// A page's two buttons stand either side of the stage's middle, 40 screen-scaled units from it.
inline double leftOfStageMiddle(const Ctx& c)
{
    return c.W / 2 - c.it().width() - lumo::common::VQUtil::numberDPITrans(40);
}
inline double rightOfStageMiddle(const Ctx& c)
{
    return c.W / 2 + lumo::common::VQUtil::numberDPITrans(40);
}

}
