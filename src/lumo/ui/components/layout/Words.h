#pragma once

#include "lumo/ui/components/layout/Row.h"

// The relations a row states where it stands and how large it is, in place of the arithmetic
// that computes them: `.x = rightOf("searchBg", 30)` reads "30 units right of the search
// field". Each is constant data the builder evaluates when it places the row, in the order
// the arithmetic it replaces ran, so the pixels are the same to the last bit. A gap is n·u
// unless given as r(n), rw(n) or px(n); it is added, or taken off where the word reads away
// from an edge (leftOf, above, fromRight, fromBottom, fill, rest). `it` is the element placed.
// A word naming an element not made, or one in a field of the other axis, is reported with
// the word and the element ("rightOf searchBg: no element searchBg").
namespace lumo::ui::components::layout {

// The owner itself as the element a word measures, for a row the owner holds: `centredIn(owner)`,
// `fromRight(10, owner)`, `widthOf(owner, -20)` read the owner's own width or height. Only the
// words that measure a parent's size take it; its place is in its own parent's space.
inline constexpr char owner[] = "the owner";

// A word's gap, or a length in screen ratios, pixels or points; a sum of two in different units
// (`r(245) + 45`) is taken term by term in the order written.
struct Gap {
    constexpr Gap(double n) : len(n) {}
    constexpr Gap(int n) : len(n) {}
    constexpr Gap(Len len) : len(len) {}
    Len len;
};

// Beside an earlier element: x = A.x + A.width + gap; x = A.x - it.width - gap;
// y = A.y + A.height + gap; y = A.y - it.height - gap.
constexpr Len rightOf(const char* of, Gap gap = 0) { return Len::relation(Word::RightOf, of, nullptr, gap.len); }
constexpr Len leftOf(const char* of, Gap gap = 0) { return Len::relation(Word::LeftOf, of, nullptr, gap.len); }
constexpr Len below(const char* of, Gap gap = 0) { return Len::relation(Word::Below, of, nullptr, gap.len); }
constexpr Len above(const char* of, Gap gap = 0) { return Len::relation(Word::Above, of, nullptr, gap.len); }

// An edge on the same edge of an earlier element: A.x + gap, A.y + gap,
// A.x + A.width - it.width + gap, A.y + A.height - it.height + gap.
constexpr Len alignLeft(const char* of, Gap gap = 0) { return Len::relation(Word::AlignLeft, of, nullptr, gap.len); }
constexpr Len alignTop(const char* of, Gap gap = 0) { return Len::relation(Word::AlignTop, of, nullptr, gap.len); }
constexpr Len alignRight(const char* of, Gap gap = 0) { return Len::relation(Word::AlignRight, of, nullptr, gap.len); }
constexpr Len alignBottom(const char* of, Gap gap = 0) { return Len::relation(Word::AlignBottom, of, nullptr, gap.len); }

// Centred on an earlier element: A.x + (A.width - it.width) / 2 + gap, and so for y.
constexpr Len centreX(const char* of, Gap gap = 0) { return Len::relation(Word::CentreX, of, nullptr, gap.len); }
constexpr Len centreY(const char* of, Gap gap = 0) { return Len::relation(Word::CentreY, of, nullptr, gap.len); }

// Centred in the stage, (W - it.width) / 2 or (H - it.height) / 2, or in the parent A,
// (A.width - it.width) / 2 or (A.height - it.height) / 2; either axis, plus the gap.
inline constexpr Len centred = Len::relation(Word::Centred, nullptr, nullptr, Len(0));
constexpr Len centredIn(const char* parent, Gap gap = 0) { return Len::relation(Word::CentredIn, parent, nullptr, gap.len); }

// Off the far edge: x = W - it.width - gap; y = B - it.height - gap, B the page's height
// above the bottom menu as the shell gives it; or against the parent A's width or height.
constexpr Len fromRight(Gap gap, const char* parent = nullptr) { return Len::relation(Word::FromRight, parent, nullptr, gap.len); }
constexpr Len fromBottom(Gap gap, const char* parent = nullptr) { return Len::relation(Word::FromBottom, parent, nullptr, gap.len); }
// Against a page height a hub keeps for its own pages (an activity strip's page below its
// tabs), in place of B: base() - it.height - gap.
constexpr Len fromBottom(Gap gap, double (*base)())
{
    Len len = Len::relation(Word::FromBottom, nullptr, nullptr, gap.len);
    len.base = base;
    return len;
}

// Sizes: the stage's width or height (`fill` either axis), less the gap; as wide or high as
// A plus the gap; the height from below A down to the top of B (or the page's bottom, B)
// less the gap.
inline constexpr Len fill = Len::relation(Word::Fill, nullptr, nullptr, Len(0));
constexpr Len fillWidth(Gap less = 0) { return Len::relation(Word::FillWidth, nullptr, nullptr, less.len); }
constexpr Len fillHeight(Gap less = 0) { return Len::relation(Word::FillHeight, nullptr, nullptr, less.len); }
constexpr Len widthOf(const char* of, Gap gap = 0) { return Len::relation(Word::WidthOf, of, nullptr, gap.len); }
constexpr Len heightOf(const char* of, Gap gap = 0) { return Len::relation(Word::HeightOf, of, nullptr, gap.len); }
constexpr Len rest(const char* from, const char* to = nullptr, Gap gap = 0) { return Len::relation(Word::Rest, from, to, gap.len); }

// The page's height down to the bottom menu, B (or base()), less the gap: a page's full
// height, or a place that far above the bottom.
constexpr Len fillPage(Gap less = 0, double (*base)() = nullptr)
{
    Len len = Len::relation(Word::FillPage, nullptr, nullptr, less.len);
    len.base = base;
    return len;
}

// A share of the stage, W * part / of (H on the vertical axis) plus the gap: `share(1, 3)`
// is a third across, `share(0.25)` a quarter.
constexpr Len share(double part, double of = 1, Gap gap = 0)
{
    Len len = Len::stepped(Word::Share, nullptr, gap.len, part);
    len.den = of;
    return len;
}

// Ending at a share of the stage, less the gap: W * part / of - it.width - gap (H and
// it.height down): `leftOfShare(1, 3, 10)` ends 10 units short of a third across.
constexpr Len leftOfShare(double part, double of = 1, Gap gap = 0)
{
    Len len = Len::stepped(Word::LeftOfShare, nullptr, gap.len, part);
    len.den = of;
    return len;
}

// Centred on the page's height above the bottom menu, (B - it.height) / 2 plus the gap, or on
// a hub's page height base().
constexpr Len centredOnPage(Gap gap = 0, double (*base)() = nullptr)
{
    Len len = Len::relation(Word::CentredOnPage, nullptr, nullptr, gap.len);
    len.base = base;
    return len;
}

// Ending at n units from the owner's left or top edge: n - it.width (or it.height).
constexpr Len endAt(Gap at) { return Len::relation(Word::EndAt, nullptr, nullptr, at.len); }

// Centred on whole pixels as the script's integer halving did, `toInt32(space) >> 1`: in the
// stage, in a parent, or on an earlier element; a negative odd space rounds down.
constexpr Len wholeHalves(Len len)
{
    len.round = Round::Halves;
    return len;
}
inline constexpr Len wholeCentred = wholeHalves(centred);
constexpr Len wholeCentredIn(const char* parent, Gap gap = 0) { return wholeHalves(centredIn(parent, gap)); }
constexpr Len wholeCentreX(const char* of, Gap gap = 0) { return wholeHalves(centreX(of, gap)); }
constexpr Len wholeCentreY(const char* of, Gap gap = 0) { return wholeHalves(centreY(of, gap)); }
constexpr Len wholeCentredOnPage(Gap gap = 0, double (*base)() = nullptr) { return wholeHalves(centredOnPage(gap, base)); }

// Whole pixels of any length or word: `wholePx` cuts toward zero as std::trunc does (NaN stays
// NaN); `int32` is the script's `| 0` (NaN 0, wrapping past 2^31).
constexpr Len wholePx(Len len)
{
    len.round = Round::Trunc;
    return len;
}
constexpr Len int32(Len len)
{
    len.round = Round::Int32;
    return len;
}
// The rounding a whole-pixel length applies once computed; Halves the halving of a centring.
double roundLength(Round round, double value);
double halfOf(Round round, double space);

// The index-th column of a table built once per item: A.x + first + index * step, in units.
constexpr Len column(const char* of, Gap first, double step) { return Len::stepped(Word::Column, of, first.len, step); }

// Its left or top edge n units in from the far edge of the stage, or of the parent A (the owner
// included), its own size not counted: W - gap or H - gap; A.width - gap or A.height - gap. A
// fault is reported under the word it rests on (fillWidth, fillHeight, widthOf, heightOf).
// The stage and the parent are two overloads, not a test of the name against null: with the
// null-pointer sanitizer the compiler no longer takes a named array's address for non-null,
// and such a test in a constant table does not compile.
constexpr Len awayFromEnd(Word parent, Gap gap, const char* of)
{
    Len back = gap.len;
    back.n = -back.n;
    back.n2 = -back.n2;
    return Len::relation(parent, of, nullptr, back);
}
constexpr Len leftFromRight(Gap gap) { return Len::relation(Word::FillWidth, nullptr, nullptr, gap.len); }
constexpr Len leftFromRight(Gap gap, const char* parent) { return awayFromEnd(Word::WidthOf, gap, parent); }
constexpr Len topFromBottom(Gap gap) { return Len::relation(Word::FillHeight, nullptr, nullptr, gap.len); }
constexpr Len topFromBottom(Gap gap, const char* parent) { return awayFromEnd(Word::HeightOf, gap, parent); }
// Off the stage's bottom edge, not the page's (B ends at the bottom menu): a form or a full-screen
// page standing on the screen's foot, H - it.height - gap. A vertical place.
constexpr Len fromStageBottom(Gap gap) { return leftOfShare(1, 1, gap); }
// Centred in the stage and moved by the gap: (W - it.width) / 2 + gap, or (H - it.height) / 2 + gap.
constexpr Len centredBy(Gap gap) { return Len::relation(Word::Centred, nullptr, nullptr, gap.len); }
// The same on whole pixels: (toInt32(W - it.width) >> 1) + gap.
constexpr Len wholeCentredBy(Gap gap) { return wholeHalves(centredBy(gap)); }

// Beside, aligned with or off the far edge as above, the gap taken off the edge before the
// element's own size, as arithmetic written `A.x - n·u - it.width` does (the other order may
// differ in the last bit): A.x - gap - it.width; A.y - gap - it.height;
// A.x + A.width + gap - it.width; A.y + A.height + gap - it.height; W (or A.width) - gap -
// it.width; B (or A.height, or base()) - gap - it.height.
constexpr Len gapFirst(Len len)
{
    len.gapFirst = true;
    return len;
}
constexpr Len leftOfGapFirst(const char* of, Gap gap = 0) { return gapFirst(leftOf(of, gap)); }
constexpr Len aboveGapFirst(const char* of, Gap gap = 0) { return gapFirst(above(of, gap)); }
constexpr Len alignRightGapFirst(const char* of, Gap gap = 0) { return gapFirst(alignRight(of, gap)); }
constexpr Len alignBottomGapFirst(const char* of, Gap gap = 0) { return gapFirst(alignBottom(of, gap)); }
constexpr Len fromRightGapFirst(Gap gap, const char* parent = nullptr) { return gapFirst(fromRight(gap, parent)); }
constexpr Len fromBottomGapFirst(Gap gap, const char* parent = nullptr) { return gapFirst(fromBottom(gap, parent)); }
constexpr Len fromBottomGapFirst(Gap gap, double (*base)()) { return gapFirst(fromBottom(gap, base)); }

// The middle of an earlier element, its own size not counted: A.x + A.width / 2 + gap, or
// A.y + A.height / 2 + gap.
constexpr Len middleOf(const char* of, Gap gap = 0) { return Len::relation(Word::Middle, of, nullptr, gap.len); }

// A width from the right edge of `from` to the right edge of `to`, less the gap:
// to.x + to.width - from.x - from.width - gap.
constexpr Len restAcross(const char* from, const char* to, Gap gap = 0) { return Len::relation(Word::RestAcross, from, to, gap.len); }

// Half a length on whole pixels, as the script's `toInt32(v) >> 1` (a negative odd one rounds
// down): `wholeHalf(fillWidth(60))` is half the stage less 60 units, `wholeHalf(widthOf(owner))`.
constexpr Len wholeHalf(Len len)
{
    len.round = Round::Half;
    return len;
}

// The middle of the owner ± n, for a row it holds: `middleOf(owner, 40)` is owner.width / 2 +
// 40 units. Ending n units short of a middle, the element's own size counted: A.x + A.width / 2 -
// it.width - gap, or owner.width / 2 - it.width - gap.
constexpr Len leftOfMiddle(const char* of, Gap gap = 0) { return Len::relation(Word::LeftOfMiddle, of, nullptr, gap.len); }

// A set size centred in the stage or a parent (the owner included), whatever the element's own
// size: (W - size) / 2, (H - size) / 2, (A.width - size) / 2. For a list or scroll strip whose
// made width is not the width it was given.
constexpr Len centredAs(Gap size, const char* parent = nullptr) { return Len::relation(Word::CentredAs, parent, nullptr, size.len); }

// Whole-pixel halving by integer division, `toInt32(v) / 2`, in place of `>> 1`: the two differ
// for a negative odd length only, which this cuts toward zero. `towardZero(wholeHalf(fillWidth(120)))`,
// `towardZero(wholeCentredIn("border"))`; any other length is reported.
constexpr Len towardZero(Len len)
{
    len.round = len.round == Round::Half ? Round::HalfToZero : len.round == Round::Halves ? Round::HalvesToZero : Round::NotHalved;
    return len;
}

// The height from `inside` past the foot of `from` down to the top of `to` (or the page's
// bottom, B), less the gap: (to.y or B) - (from.y + from.height + inside) - gap.
constexpr Len restAfter(const char* from, Gap inside, const char* to = nullptr, Gap gap = 0)
{
    Len len = Len::relation(Word::RestAfter, from, to, gap.len);
    len.inside = inside.len.n;
    // One term only: a sum inside is reported as a gap that is not a length.
    len.insideBy = inside.len.by2 == Len::Unit::None ? inside.len.unit : Len::Unit::None;
    return len;
}
// The height from the top of `from` down to the top of `to` (or B), less the gap:
// (to.y or B) - from.y - gap.
constexpr Len restFromTop(const char* from, const char* to = nullptr, Gap gap = 0) { return Len::relation(Word::RestFromTop, from, to, gap.len); }

}
