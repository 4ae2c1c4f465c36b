/*
 * Turns the rows of a layout table into display objects and places them from the screen measures
 * and from elements already made. For a row, make() creates the element, then place() checks its
 * parent and order, scales it, calls arrange() for size and position, adds it and records it under
 * its name. Lengths go through read(), which sends plain units to pixels() and words to relate();
 * both see the table through the shared Ctx, whose mIt is set only while an element is being
 * scaled or arranged. Since find() knows only recorded elements and those of an earlier table, row
 * order matters unless a row is late. Faults are reported, and the build goes on.
 */
#include "lumo/ui/components/layout/Builder.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Words.h"
#include "runtime/Ecma.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/display/Scale3Image.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components::layout {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using lumo::common::Constants;

DisplayObject& Ctx::it() const
{
    return mIt ? *mIt : mBuilder->standIn("(the element itself)");
}

double Ctx::unscaledWidth() const
{
    // A picture answers from its texture, whatever its present scale. Other elements divide the
    // scale out: a width of 150 at scale 1.5 gives 100. A scale of 0 gives 0 instead of a division
    // by zero.
    auto& element = it();
    if (auto* picture = dynamic_cast<engine::display::Image*>(&element))
        return picture->texture()->width();
    return element.scaleX() != 0 ? element.width() / element.scaleX() : 0;
}

// Returns a reference in every case, so a computed length needs no null check. Use has() first
// where an absent element is expected, because this reports it.
DisplayObject& Ctx::operator[](std::string_view name) const
{
    if (auto* found = mBuilder->find(name))
        return *found;
    return mBuilder->standIn(name);
}

bool Ctx::has(std::string_view name) const { return mBuilder->find(name) != nullptr; }

// A linear search in the order of making: with duplicate names the first element wins, and an
// unknown name gives null.
runtime::Ref<DisplayObject> Built::operator[](std::string_view name) const
{
    for (const auto& [key, element] : mElements) {
        if (key == name)
            return element;
    }
    return nullptr;
}

// Copies the screen measures once, so lengths built by one Builder agree with each other even if
// the constants change meanwhile. The root falls back to the owner only if the owner is a
// container; otherwise it stays null and place() refuses rows that name no parent and are neither
// layered nor detached.
Builder::Builder(runtime::Object& owner, void* typedOwner, const Options& options) : mOwner(owner), mOptions(options)
{
    mCtx.mBuilder = this;
    mCtx.mOwner = typedOwner;
    mCtx.u = Constants::uiScale();
    mCtx.r = Constants::RationScreenHeight;
    mCtx.rw = Constants::RationScreenWidth;
    mCtx.W = Constants::StageWidth();
    mCtx.H = Constants::StageHeight;
    mCtx.B = Constants::MainBoardHeight();
    mCtx.index = options.index;
    if (!mOptions.root)
        mOptions.root = dynamic_cast<DisplayObjectContainer*>(&owner);
}

Builder::~Builder() = default;

// Names the faulty row by its name, else by its region, else by "?", after the owner's class name.
void Builder::report(const Fields& fields, std::string_view fault)
{
    std::string what = mOwner.className() + " \"" + (fields.name ? fields.name : fields.region ? fields.region : "?") + "\": ";
    what += fault;
    engine::utils::StrictMode::reportMissing("layout element", what);
}

// This table's own elements come before the earlier table's, so a name used in both means the new
// one. The pointer is borrowed: the Built that holds the element keeps it alive.
DisplayObject* Builder::find(std::string_view name) const
{
    for (const auto& [key, element] : mBuilt.mElements) {
        if (key == name)
            return element.get();
    }
    if (mOptions.earlier)
        return (*mOptions.earlier)[name].get();
    return nullptr;
}

// One sprite is made at the first miss and shared by later misses of this Builder. Anything
// written to it would show up in those later reads.
DisplayObject& Builder::standIn(std::string_view name) const
{
    engine::utils::StrictMode::reportMissing("layout element", mOwner.className() + " reads \"" + std::string(name) + "\", not made");
    if (!mStandIn)
        mStandIn = runtime::make<engine::display::Sprite>();
    return *mStandIn;
}

namespace {

// Converts one term of a sum or a plain dp or pt length. Units that are not simple multiples, such
// as Fn, Font or Word, fall to the default and count as 0.
double termPixels(const Ctx& ctx, double n, Len::Unit unit)
{
    switch (unit) {
    case Len::Unit::U:
        return n * ctx.u;
    case Len::Unit::R:
        return n * ctx.r;
    case Len::Unit::RW:
        return n * ctx.rw;
    case Len::Unit::Px:
        return n;
    case Len::Unit::Dp:
        return lumo::common::VQUtil::numberDPITrans(n);
    case Len::Unit::Pt:
        return lumo::common::VQUtil::numberDPITransPC(n);
    default:
        return 0;
    }
}

}

double Builder::pixels(const Len& len) const
{
    // A sum adds its second term after the first, as `245 * r + 45 * u` does.
    if (len.by2 != Len::Unit::None && Len::aLength(len.unit))
        return termPixels(mCtx, len.n, len.unit) + termPixels(mCtx, len.n2, len.by2);
    // Reached by single-term lengths. With u at 1.5, a length of 20 U is 30 pixels, while 20 Px
    // stays 20.
    switch (len.unit) {
    case Len::Unit::None:
        return 0;
    case Len::Unit::U:
        return len.n * mCtx.u;
    case Len::Unit::R:
        return len.n * mCtx.r;
    case Len::Unit::RW:
        return len.n * mCtx.rw;
    case Len::Unit::Px:
        return len.n;
    // The function runs at the moment of measuring, so it sees the elements recorded so far and
    // the one being placed.
    case Len::Unit::Fn:
        return len.fn(mCtx);
    case Len::Unit::Font:
        return len.font();
    // A word needs an axis and a row to report against, which this method lacks. read() hands
    // words to relate() before coming here.
    case Len::Unit::Word:
        return 0;
    case Len::Unit::Dp:
    case Len::Unit::Pt:
        return termPixels(mCtx, len.n, len.unit);
    }
    return 0;
}

// Rounds the finished length. For -7.5, Trunc and Int32 give -7, Half gives -4 because the shift
// rounds down, and HalfToZero gives -3. Int32 also wraps values beyond 32 bits, which Trunc does
// not. The Halves kinds pass through unchanged, since halfOf() has already applied them inside the
// word.
double roundLength(Round round, double value)
{
    switch (round) {
    case Round::Trunc:
        return std::trunc(value);
    case Round::Int32:
        return double(runtime::ecma::toInt32(value));
    case Round::Half:
        return double(runtime::ecma::toInt32(value) >> 1);
    case Round::HalfToZero:
        return double(runtime::ecma::toInt32(value) / 2);
    case Round::None:
    case Round::Halves:
    case Round::HalvesToZero:
    case Round::NotHalved:
        break;
    }
    return value;
}

// Halves the free space of a centring word before any offset or gap is added. A space of -5 gives
// -3 with Halves, -2 with HalvesToZero and -2.5 otherwise; a space of 101.6 gives 50 with either
// whole form and 50.8 without.
double halfOf(Round round, double space)
{
    if (round == Round::Halves)
        return double(runtime::ecma::toInt32(space) >> 1);
    if (round == Round::HalvesToZero)
        return double(runtime::ecma::toInt32(space) / 2);
    return space / 2;
}

// On false the value is left untouched and the fault has been reported, so a caller can skip its
// setter and keep the element's present measure.
bool Builder::read(const Fields& fields, const Len& len, Axis axis, double& value)
{
    if (len.round == Round::NotHalved) {
        report(fields, "towardZero: not a whole halving");
        return false;
    }
    if (len.unit != Len::Unit::Word)
        value = pixels(len);
    else if (!relate(fields, len, axis, value))
        return false;
    // Rounding comes last, after the gaps are in: a width of 101 read with Half ends as 50.
    value = roundLength(len.round, value);
    return true;
}

double Builder::measure(const Fields& fields, const Len& len, Axis axis)
{
    double value = 0;
    return read(fields, len, axis, value) ? value : 0;
}

namespace {

struct WordSpec {
    const char* name;
    Builder::Axis axis; // None: either
};

// Pairs a word with its name in reports and the axis it may be used on. A new word needs an entry
// here as well as a case in relate(), or it is reported as "?" and passes for either axis.
WordSpec specOf(Word word)
{
    using A = Builder::Axis;
    switch (word) {
    case Word::None: return { "?", A::None };
    case Word::RightOf: return { "rightOf", A::X };
    case Word::LeftOf: return { "leftOf", A::X };
    case Word::Below: return { "below", A::Y };
    case Word::Above: return { "above", A::Y };
    case Word::AlignLeft: return { "alignLeft", A::X };
    case Word::AlignTop: return { "alignTop", A::Y };
    case Word::AlignRight: return { "alignRight", A::X };
    case Word::AlignBottom: return { "alignBottom", A::Y };
    case Word::CentreX: return { "centreX", A::X };
    case Word::CentreY: return { "centreY", A::Y };
    case Word::Centred: return { "centred", A::None };
    case Word::CentredIn: return { "centredIn", A::None };
    case Word::FromRight: return { "fromRight", A::X };
    case Word::FromBottom: return { "fromBottom", A::Y };
    case Word::Fill: return { "fill", A::None };
    case Word::FillWidth: return { "fillWidth", A::X };
    case Word::FillHeight: return { "fillHeight", A::Y };
    case Word::WidthOf: return { "widthOf", A::None };
    case Word::HeightOf: return { "heightOf", A::None };
    case Word::Rest: return { "rest", A::Y };
    case Word::Column: return { "column", A::X };
    case Word::Share: return { "share", A::None };
    case Word::EndAt: return { "endAt", A::None };
    case Word::FillPage: return { "fillPage", A::Y };
    case Word::LeftOfShare: return { "leftOfShare", A::None };
    case Word::CentredOnPage: return { "centredOnPage", A::Y };
    case Word::Middle: return { "middleOf", A::None };
    case Word::RestAcross: return { "restAcross", A::X };
    case Word::LeftOfMiddle: return { "leftOfMiddle", A::X };
    case Word::CentredAs: return { "centredAs", A::None };
    case Word::RestAfter: return { "restAfter", A::Y };
    case Word::RestFromTop: return { "restFromTop", A::Y };
    }
    return { "?", A::None };
}

}

// Each case keeps the operation order of the arithmetic it stands for, so a word and the
// expression it replaced give the same double.
bool Builder::relate(const Fields& fields, const Len& word, Axis axis, double& value)
{
    // The checks below run in a fixed order: axis, named elements, units of the gaps, elements the
    // word can't do without, gap order. The value is written only after they pass.
    const WordSpec spec = specOf(word.word);
    // Said as the row writes it: wholeCentredIn bg, wholePx(widthOf bg).
    std::string said = spec.name;
    if (word.gapFirst)
        said += "GapFirst";
    if (word.round == Round::Halves || word.round == Round::HalvesToZero) {
        // Raises the first letter so that the prefix reads as one word: centredIn becomes
        // wholeCentredIn.
        said[0] = char(said[0] - 'a' + 'A');
        said = "whole" + said;
    }
    if (word.of)
        said += std::string(" ") + word.of;
    if (word.to)
        said += std::string(" ") + word.to;
    if (word.round == Round::Trunc || word.round == Round::Int32 || word.round == Round::Half || word.round == Round::HalfToZero)
        said = (word.round == Round::Trunc ? "wholePx(" : word.round == Round::Int32 ? "int32(" : "wholeHalf(") + said + ")";
    if (word.round == Round::HalvesToZero || word.round == Round::HalfToZero)
        said = "towardZero(" + said + ")";
    // Scale fields are read with Axis::None, so a word given as a scale always stops here.
    if (axis == Axis::None || (spec.axis != Axis::None && spec.axis != axis)) {
        report(fields, said + ": not a " + (axis == Axis::X ? "horizontal" : axis == Axis::Y ? "vertical" : "place or size") + " field");
        return false;
    }
    DisplayObject* of = nullptr;
    DisplayObject* to = nullptr;
    // Compares pointers, so the owner marker itself is recognised, not its spelling.
    if (word.of == owner) {
        // Only words that use the width or height may name the owner. Its x and y are in its
        // parent's coordinates, which are not those its children are placed in.
        const bool sized = word.word == Word::CentredIn || word.word == Word::FromRight || word.word == Word::FromBottom
            || word.word == Word::WidthOf || word.word == Word::HeightOf || word.word == Word::Middle
            || word.word == Word::LeftOfMiddle || word.word == Word::CentredAs;
        of = dynamic_cast<DisplayObject*>(&mOwner);
        if (!sized || !of) {
            report(fields, said + (sized ? ": the owner is not drawn" : ": only the owner's size is read"));
            return false;
        }
    } else if (word.of && !(of = find(word.of))) {
        report(fields, said + ": no element " + word.of);
        return false;
    }
    if (word.to && !(to = find(word.to))) {
        report(fields, said + ": no element " + word.to);
        return false;
    }
    // Gaps must be plain lengths. A word as a gap would otherwise slip through pixels() as 0 and
    // misplace the element without a report.
    if (!Len::aLength(word.by) || (word.by2 != Len::Unit::None && !Len::aLength(word.by2)) || !Len::aLength(word.insideBy)) {
        report(fields, said + ": a gap that is not a length");
        return false;
    }
    const bool x = axis == Axis::X;
    const bool hasGapFirstForm = word.word == Word::LeftOf || word.word == Word::Above || word.word == Word::AlignRight
        || word.word == Word::AlignBottom || word.word == Word::FromRight || word.word == Word::FromBottom;
    // These words have no stage measure to replace a missing `of`, and RestAcross needs `to` as
    // well, so a missing name is reported before the pointers are read.
    const bool needsOne = word.word == Word::Middle || word.word == Word::LeftOfMiddle || word.word == Word::RestAfter
        || word.word == Word::RestFromTop || word.word == Word::Rest;
    if ((needsOne && !of) || (word.word == Word::RestAcross && (!of || !to))) {
        report(fields, said + ": no element named");
        return false;
    }
    // The gap order can change the last bits of a double, so it is a choice only for words that
    // have both forms below. Elsewhere it is refused, not ignored.
    if (word.gapFirst && !hasGapFirstForm) {
        report(fields, said + ": no form with the gap first");
        return false;
    }
    // The element itself is read only by the words that measure it.
    struct Itself {
        const Ctx& ctx;
        double width() const { return ctx.it().width(); }
        double height() const { return ctx.it().height(); }
    } it { mCtx };
    // The gap is in the word's own unit: 10 U at a UI scale of 1.5 is 15 pixels.
    const double gap = pixels(Len(word.n, word.by));
    // A gap that is a sum is taken term by term, as `v - 245 * r - 45 * u` is.
    const double gap2 = word.by2 != Len::Unit::None ? pixels(Len(word.n2, word.by2)) : 0;
    const bool hasGap2 = word.by2 != Len::Unit::None && word.n2 != 0;
    // A word without a gap adds none, as the expression without one did.
    const auto plus = [&](double v) {
        v = word.n != 0 ? v + gap : v;
        return hasGap2 ? v + gap2 : v;
    };
    const auto less = [&](double v) {
        v = word.n != 0 ? v - gap : v;
        return hasGap2 ? v - gap2 : v;
    };
    // The owner's own box for the words that read its size: its middle is half its width.
    const bool itsOwn = word.of == owner;
    switch (word.word) {
    case Word::None:
        return false;
    case Word::RightOf:
        // An element at x 40 and 100 wide, with a gap of 10, gives 150.
        value = plus(of->x() + of->width());
        break;
    case Word::LeftOf:
        value = word.gapFirst ? less(of->x()) - it.width() : less(of->x() - it.width());
        break;
    case Word::Below:
        value = plus(of->y() + of->height());
        break;
    case Word::Above:
        value = word.gapFirst ? less(of->y()) - it.height() : less(of->y() - it.height());
        break;
    case Word::AlignLeft:
        value = plus(of->x());
        break;
    case Word::AlignTop:
        value = plus(of->y());
        break;
    case Word::AlignRight:
        // The gap is added here, unlike in FromRight, so a negative one moves the element inwards.
        // With `of` at x 40 and 200 wide and an element 50 wide, no gap gives 190 and a gap of -10
        // gives 180.
        value = word.gapFirst ? plus(of->x() + of->width()) - it.width() : plus(of->x() + of->width() - it.width());
        break;
    case Word::AlignBottom:
        value = word.gapFirst ? plus(of->y() + of->height()) - it.height() : plus(of->y() + of->height() - it.height());
        break;
    case Word::CentreX:
        // Only the free space is halved and rounded; the sibling's x is added whole. With `of` at
        // x 41 and 200 wide and an element 75 wide, the space of 125 gives 103 with Halves and
        // 103.5 without.
        value = plus(of->x() + halfOf(word.round, of->width() - it.width()));
        break;
    case Word::CentreY:
        value = plus(of->y() + halfOf(word.round, of->height() - it.height()));
        break;
    case Word::Centred:
        value = plus(halfOf(word.round, x ? mCtx.W - it.width() : mCtx.H - it.height()));
        break;
    case Word::CentredIn:
        // Leaves out the x and y of `of`, so the result is a position inside that element. It
        // suits a row whose parent is that element or the owner; for a sibling, CentreX and
        // CentreY add the offset.
        value = plus(halfOf(word.round, x ? of->width() - it.width() : of->height() - it.height()));
        break;
    case Word::FromRight:
        value = word.gapFirst ? less(of ? of->width() : mCtx.W) - it.width() : less((of ? of->width() : mCtx.W) - it.width());
        break;
    case Word::FromBottom: {
        // The bottom edge is the named element's height, else the word's base function, else the
        // main board's height. The stage height H is not used, unlike in Fill and FillHeight.
        const double bottom = of ? of->height() : word.base ? word.base() : mCtx.B;
        value = word.gapFirst ? less(bottom) - it.height() : less(bottom - it.height());
        break;
    }
    case Word::Fill:
        value = less(x ? mCtx.W : mCtx.H);
        break;
    case Word::FillWidth:
        value = less(mCtx.W);
        break;
    case Word::FillHeight:
        value = less(mCtx.H);
        break;
    case Word::WidthOf:
        value = plus(of->width());
        break;
    case Word::HeightOf:
        value = plus(of->height());
        break;
    case Word::Rest:
        // The height left between the bottom of `of` and the top of `to`, or the main board's
        // height when no `to` is named.
        value = less((to ? to->y() : mCtx.B) - (of->y() + of->height()));
        break;
    case Word::Column:
        // The step is in UI units and counts from index 0. With `of` at x 20, index 2, a step of
        // 110 and u at 1.5, the result is 20 + 330 = 350.
        value = plus(of->x()) + double(mCtx.index) * word.step * mCtx.u;
        break;
    case Word::Share:
        // Multiplies before dividing: one third of a stage 960 wide is 960 * 1 / 3 = 320.
        value = plus((x ? mCtx.W : mCtx.H) * word.step / word.den);
        break;
    case Word::EndAt:
        // The gap serves as the position of the far edge: ending at 300 with a width of 80 starts
        // at 220.
        value = (hasGap2 ? gap + gap2 : gap) - (x ? it.width() : it.height());
        break;
    case Word::FillPage:
        value = less(word.base ? word.base() : mCtx.B);
        break;
    case Word::LeftOfShare:
        // Puts the far edge on the share line: two thirds of 960 is 640, so an element 100 wide
        // starts at 540, less the gap.
        value = less((x ? mCtx.W : mCtx.H) * word.step / word.den - (x ? it.width() : it.height()));
        break;
    case Word::CentredOnPage:
        value = plus(halfOf(word.round, (word.base ? word.base() : mCtx.B) - it.height()));
        break;
    case Word::Middle:
        // The owner's middle is measured from its own origin, a sibling's from the parent's, hence
        // the x or y added in the second case.
        if (itsOwn)
            value = plus(x ? of->width() / 2 : of->height() / 2);
        else
            value = plus(x ? of->x() + of->width() / 2 : of->y() + of->height() / 2);
        break;
    case Word::LeftOfMiddle:
        value = less((itsOwn ? of->width() / 2 : of->x() + of->width() / 2) - it.width());
        break;
    case Word::CentredAs: {
        // The size is the word's gap; its halving follows the word's rounding.
        const double size = hasGap2 ? gap + gap2 : gap;
        // Centres a stated size, not the element's measured one, so it does not depend on the
        // element's width or height. A size of 120 in a width of 300 gives 90.
        value = halfOf(word.round, (of ? (x ? of->width() : of->height()) : (x ? mCtx.W : mCtx.H)) - size);
        break;
    }
    case Word::RestAfter: {
        // The inside gap is added to the bottom edge before the subtraction and the ordinary gap
        // is taken off after it. With `to` at y 500, `of` at y 100 and 50 high, 10 inside and a
        // gap of 5, the result is 500 - 160 - 5 = 335.
        const double inside = pixels(Len(word.inside, word.insideBy));
        value = less((to ? to->y() : mCtx.B) - (of->y() + of->height() + inside));
        break;
    }
    case Word::RestFromTop:
        // Counts from the top of `of`, so its own height is part of the result, unlike in Rest.
        value = less((to ? to->y() : mCtx.B) - of->y());
        break;
    case Word::RestAcross:
        // Runs from the right edge of `of` to the right edge of `to`: 10 + 50 and 100 + 200 give
        // 240.
        value = less(to->x() + to->width() - of->x() - of->width());
        break;
    }
    return true;
}

// The row's shared atlas comes first, then the one it names, then the table's default. Null means
// none was found; make() turns that into the report.
runtime::Ref<engine::textures::TextureAtlas> Builder::atlasOf(const Fields& fields)
{
    if (fields.shared)
        return *fields.shared;
    if (!fields.atlas)
        return mOptions.atlas;
    // An atlas can be looked up by name only through an owner that is a VQToolkitControl.
    auto* control = dynamic_cast<VQToolkitControl*>(&mOwner);
    if (!control)
        return nullptr;
    try {
        return control->getAtlas(fields.atlas);
    } catch (const std::exception&) {
        return nullptr;
    }
}

runtime::Ref<DisplayObject> Builder::make(const Fields& fields)
{
    // Only these kinds take textures, so a missing atlas stops them alone; texts and plain
    // containers are made without one.
    const bool pictured = fields.kind == Kind::Image || fields.kind == Kind::Scale9 || fields.kind == Kind::Scale3
        || fields.kind == Kind::Button || fields.kind == Kind::ProgressBar;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    if (pictured) {
        atlas = atlasOf(fields);
        if (!atlas) {
            report(fields, std::string("no atlas ") + (fields.atlas ? fields.atlas : ""));
            return nullptr;
        }
    }
    const std::string region = fields.region ? fields.region : "";
    try {
        switch (fields.kind) {
        case Kind::Image:
            return image(atlas, region, fields.touchable);
        case Kind::Scale9:
            return scale9(atlas, region, { fields.grid.x, fields.grid.y, fields.grid.width, fields.grid.height });
        case Kind::Scale3:
            // Three-part pictures use only the x and y of the grid; its width and height are not
            // read.
            return scale3(atlas, region, fields.grid.x, fields.grid.y);
        case Kind::Button: {
            auto made = button(atlas, region, fields.down ? fields.down : "", fields.icon ? fields.icon : "",
                fields.downIcon ? fields.downIcon : "");
            if (fields.disabled)
                made->setDisabledSkin(image(atlas, fields.disabled));
            return made;
        }
        case Kind::BitmapText:
            // The fault is reported, yet the row is still made as a text with the fallback font.
            if (!fields.font)
                report(fields, "a bitmap text without a font");
            [[fallthrough]];
        case Kind::Text: {
            // The box is fixed here, which is why arrange() skips width and height for texts. A
            // row without a size gets 12, not multiplied by the UI scale.
            auto field = text(measure(fields, fields.width, Axis::X), measure(fields, fields.height, Axis::Y), fields.text ? fields.text : "",
                fields.size.given() ? pixels(fields.size) : 12, fields.color, fields.bold, fields.font ? fields.font : "Verdana");
            if (fields.hAlign)
                field->setHAlign(fields.hAlign);
            if (fields.vAlign)
                field->setVAlign(fields.vAlign);
            field->setTouchable(fields.touchable);
            return field;
        }
        case Kind::Sprite:
            return runtime::make<engine::display::Sprite>();
        case Kind::Control:
            return runtime::make<toolkit::core::ToolkitControl>();
        case Kind::List:
            return runtime::make<VQList>();
        case Kind::ProgressBar: {
            auto bar = runtime::make<VQProgressBar>();
            // A progress bar reads `region` as its background and `down` as its fill; either may
            // be absent.
            if (fields.region)
                bar->setBgSkin(image(atlas, region));
            if (fields.down)
                bar->setFillSkin(image(atlas, fields.down));
            return bar;
        }
        // Custom rows are made by their own function in build(), so this case only completes the
        // switch.
        case Kind::Custom:
            return nullptr;
        }
    } catch (const std::exception& error) {
        // A factory that throws costs only its own row: the message is reported and null makes
        // build() pass on to the next one.
        report(fields, error.what());
    }
    return nullptr;
}

// On false the element is not recorded, and build() then skips its listeners, its handle and its
// late arranging. A duplicate name alone is only reported: the element is still added, but lookups
// keep finding the first.
bool Builder::place(const Fields& fields, const runtime::Ref<DisplayObject>& element)
{
    if (fields.name && find(fields.name))
        report(fields, "a duplicate name");
    if (fields.detached && (fields.parent || fields.below || fields.at >= 0 || fields.layer)) {
        report(fields, "a detached piece with a parent, sibling, index or layer");
        return false;
    }
    DisplayObjectContainer* parent = fields.detached ? nullptr : mOptions.root;
    if (fields.layer) {
        if (fields.parent || fields.below || fields.at >= 0) {
            report(fields, "a layered piece with a parent, sibling or index");
            return false;
        }
    } else if (fields.parent) {
        // The parent must already be recorded, by an earlier row or the earlier table, and must be
        // a container.
        parent = dynamic_cast<DisplayObjectContainer*>(find(fields.parent));
        if (!parent) {
            report(fields, std::string("an unknown parent \"") + fields.parent + "\"");
            return false;
        }
    }
    if (!parent && !fields.layer && !fields.detached) {
        report(fields, "no parent");
        return false;
    }
    if (fields.below && fields.at >= 0) {
        report(fields, "both a sibling and an index");
        return false;
    }
    int32_t index = -1;
    if (fields.below) {
        auto* sibling = find(fields.below);
        // The sibling must sit in the same parent, or its index would mean nothing there. The
        // parent is not null here, since layered and detached rows with a sibling were refused
        // above.
        if (!sibling || sibling->parent() != parent) {
            report(fields, std::string("an unknown sibling \"") + fields.below + "\"");
            return false;
        }
        // Taking the sibling's present index inserts the element just before it, so it is drawn
        // beneath.
        index = parent->getChildIndex(sibling);
    } else if (fields.at >= 0) {
        // An index equal to the number of children is allowed and appends the element.
        if (fields.at > parent->numChildren()) {
            report(fields, "an index beyond the parent's " + std::to_string(parent->numChildren()) + " children");
            return false;
        }
        index = fields.at;
    }
    // Lets a computed scale read the element. Scaling comes before arranging because words read
    // the scaled size: a picture 100 wide at scale 1.5 counts as 150 and is centred on a stage of
    // 960 at 405.
    mCtx.mIt = element.get();
    // Pictures are drawn at the UI scale unless the row scales them itself.
    const bool picture = fields.kind == Kind::Image || fields.kind == Kind::Scale9 || fields.kind == Kind::Scale3;
    // A scale is never a word; one given as a word is reported and leaves the scale as made.
    double value = 0;
    if (fields.scale.given()) {
        if (read(fields, fields.scale, Axis::None, value))
            element->setScale(value);
    } else if (picture && !fields.scaleX.given() && !fields.scaleY.given())
        element->setScale(mCtx.u);
    // Runs after the common scale, so it can override one axis. A picture given only one of scaleX
    // and scaleY does not get the UI scale on the other.
    if (fields.scaleX.given() && read(fields, fields.scaleX, Axis::None, value))
        element->setScaleX(value);
    if (fields.scaleY.given() && read(fields, fields.scaleY, Axis::None, value))
        element->setScaleY(value);
    mCtx.mIt = nullptr;
    // A late row is added to its parent now, keeping its drawing order, but is sized and
    // positioned only after the last row.
    if (!fields.late)
        arrange(fields, *element);
    if (fields.hidden)
        element->setVisible(false);
    if (fields.layer) {
        // The callback is null when the owner's class has no layer methods, which is reported like
        // an unknown layer name.
        if (!mAddToLayer || !mAddToLayer(mCtx.mOwner, fields.layer, element)) {
            report(fields, std::string("an unknown layer \"") + fields.layer + "\"");
            return false;
        }
    } else if (index >= 0) {
        parent->addChildAt(element, index);
    } else if (parent) {
        parent->addChild(element);
    }
    // Recorded last, so later rows can't refer to an element that was refused. Unnamed elements
    // are kept under an empty name, and for a detached piece this reference stands in for a
    // parent's.
    mBuilt.mElements.emplace_back(fields.name ? fields.name : "", element);
    return true;
}

// Also called for late rows and for tables arranged again, so it must give the same result when
// repeated on an element already in place.
void Builder::arrange(const Fields& fields, DisplayObject& element)
{
    mCtx.mIt = &element;
    const bool boxed = fields.kind == Kind::Text || fields.kind == Kind::BitmapText;
    double value = 0;
    // A word that cannot be read leaves that measure as it was.
    if (fields.width.given() && !boxed && read(fields, fields.width, Axis::X, value))
        element.setWidth(value);
    if (fields.height.given() && !boxed && read(fields, fields.height, Axis::Y, value))
        element.setHeight(value);
    // Position follows size because words such as AlignRight subtract the element's width, which
    // must be the new one by now.
    if (fields.x.given() && read(fields, fields.x, Axis::X, value))
        element.setX(value);
    if (fields.y.given() && read(fields, fields.y, Axis::Y, value))
        element.setY(value);
    mCtx.mIt = nullptr;
}

namespace detail {

// build() calls this only after place() has succeeded. A late row has its listener before it is
// arranged.
void listenTap(DisplayObject& element, const runtime::Listener& listener)
{
    element.addEventListener(engine::events::Event::TRIGGERED, listener);
}

// Independent of the tap listener: a row with both members gets both.
void listenTouch(DisplayObject& element, const runtime::Listener& listener)
{
    element.addEventListener(engine::events::TouchEvent::TOUCH, listener);
}

}

}
