#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "runtime/Object.h"
#include "engine/Forward.h"

// The words a table file writes its rows in, brought in with one
// `using namespace components::layout::vocabulary;` where its block of declarations stood.
// A name the file declares itself hides the one from here, so a file may keep its own.
namespace lumo::ui::components::layout::vocabulary {

using layout::Ctx;
using layout::Kind;
using layout::r;
using layout::rw;
using layout::to;
using layout::above;
using layout::aboveGapFirst;
using layout::alignBottom;
using layout::alignBottomGapFirst;
using layout::alignLeft;
using layout::alignRight;
using layout::alignRightGapFirst;
using layout::alignTop;
using layout::below;
using layout::centred;
using layout::centredIn;
using layout::centredAs;
using layout::centredBy;
using layout::centreX;
using layout::centreY;
using layout::centredOnPage;
using layout::column;
using layout::endAt;
using layout::fill;
using layout::fillHeight;
using layout::fillPage;
using layout::fillWidth;
using layout::fromBottom;
using layout::fromBottomGapFirst;
using layout::fromRight;
using layout::fromRightGapFirst;
using layout::fromStageBottom;
using layout::heightOf;
using layout::int32;
using layout::owner;
using layout::leftOf;
using layout::leftOfGapFirst;
using layout::leftOfMiddle;
using layout::leftOfShare;
using layout::middleOf;
using layout::rest;
using layout::restAcross;
using layout::restAfter;
using layout::restFromTop;
using layout::rightOf;
using layout::share;
using layout::wholePx;
using layout::wholeHalf;
using layout::wholeCentred;
using layout::wholeCentredBy;
using layout::wholeCentredIn;
using layout::wholeCentreX;
using layout::wholeCentreY;
using layout::wholeCentredOnPage;
using layout::widthOf;
using layout::leftFromRight;
using layout::px;
using layout::dp;
using layout::pt;
using layout::towardZero;
using layout::topFromBottom;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

}
