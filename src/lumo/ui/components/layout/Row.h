#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::components::layout {

class Ctx;
template <class T>
class Handle;

// What a table row makes.
enum class Kind : uint8_t {
    Image,       // an untouchable picture of `region`
    Scale9,      // a nine-slice picture of `region`, cut by `grid`
    Scale3,      // a three-slice picture of `region`, cut by `grid` (first, second, 0, 0)
    Button,      // a VQButton: skins `region` / `down` / `disabled`, icons `icon` / `downIcon`
    Text,        // a text field of `width` x `height` holding `text`
    BitmapText,  // as Text, in the bitmap font `font`
    Sprite,      // an empty container
    Control,     // an empty toolkit control (a clipping strip, a group)
    List,        // a VQList of `width` x `height`
    ProgressBar, // a VQProgressBar: background `region`, fill `down`
    Custom,      // whatever `make` returns
};

using Compute = double (*)(const Ctx&);
using Condition = bool (*)(const Ctx&);
using FontSizeOf = int32_t (*)();
using Named = std::string (*)(const Ctx&);

// A relation a row states instead of its arithmetic (see Words.h): which one.
enum class Word : uint8_t {
    None,
    RightOf, LeftOf, Below, Above,                  // beside an earlier element
    AlignLeft, AlignTop, AlignRight, AlignBottom,   // an edge on its edge
    CentreX, CentreY,                               // centred on an earlier element
    Centred, CentredIn,                             // centred in the stage or a parent
    FromRight, FromBottom,                          // off the far edge of the stage or a parent
    Fill, FillWidth, FillHeight,                    // the stage's size
    WidthOf, HeightOf, Rest, Column,                // sizes and columns
    Share, EndAt, FillPage,                         // a share of the stage, an end, the page
    LeftOfShare, CentredOnPage,                     // ending at a share, centred on the page
    Middle, RestAcross,                             // an element's middle, the width up to one
    LeftOfMiddle, CentredAs,                        // ending short of a middle, a set size centred
    RestAfter, RestFromTop,                         // a rest from past an element, or from its top
};

// How a length is made whole once computed: not at all, cut toward zero (NaN stays NaN), or
// as a 32-bit integer as the script's `| 0` made it (NaN and infinities 0, wrapping past
// 2^31). `Halves` makes a centring word halve as `toInt32(v) >> 1` does: the floor of half
// the whole length, so a negative odd one rounds down.
// `Half` halves the finished length the same way, `toInt32(v) >> 1`. The `ToZero` forms halve
// by integer division, `toInt32(v) / 2`, which cuts a negative odd one toward zero instead;
// `NotHalved` marks a towardZero of a length that halves nothing (reported).
enum class Round : uint8_t { None, Trunc, Int32, Halves, Half, HalvesToZero, HalfToZero, NotHalved };

// A length or coordinate as the layout gives it: n design units, turned into pixels once by
// the builder. A bare number is n·u (the UI scale); r(n) and rw(n) use the screen height and
// width ratios; px(n) is already pixels; a captureless function computes the pixels; a font
// size function (FontSize::H2) gives its size; a word (Words.h) states a relation, its gap n
// in the unit `by`. dp(n) is n device-independent points as the screen's density gives them,
// pt(n) n typographic points at the device's DPI. Two lengths in different units add:
// `r(245) + 45` is 245 ratio heights and then 45 units, summed in that order.
struct Len {
    enum class Unit : uint8_t { None, U, R, RW, Px, Fn, Font, Word, Dp, Pt };
    static constexpr bool aLength(Unit unit)
    {
        return unit == Unit::U || unit == Unit::R || unit == Unit::RW || unit == Unit::Px || unit == Unit::Dp || unit == Unit::Pt;
    }

    constexpr Len() = default;
    constexpr Len(double n) : n(n), unit(Unit::U) {}
    constexpr Len(int n) : n(n), unit(Unit::U) {}
    constexpr Len(double n, Unit unit) : n(n), unit(unit) {}
    constexpr Len(FontSizeOf size) : font(size), unit(Unit::Font) {}
    template <class F>
        requires(std::is_convertible_v<F, Compute> && !std::is_arithmetic_v<F>)
    constexpr Len(F f) : fn(f), unit(Unit::Fn)
    {
    }
    static constexpr Len relation(Word word, const char* of, const char* to, Len gap)
    {
        Len len(gap.n, Unit::Word);
        len.word = word;
        len.by = gap.unit;
        len.n2 = gap.n2;
        len.by2 = gap.by2;
        len.of = of;
        len.to = to;
        return len;
    }
    static constexpr Len stepped(Word word, const char* of, Len gap, double step)
    {
        Len len = relation(word, of, nullptr, gap);
        len.step = step;
        return len;
    }

    constexpr bool given() const { return unit != Unit::None; }

    // A sum of two lengths of the plain units, the first added first; a gap of a word may be one.
    // Constant data only, so a third term or a computed one fails to compile.
    friend consteval Len operator+(Len a, Len b)
    {
        if (!aLength(a.unit) || !aLength(b.unit) || a.by2 != Unit::None || b.by2 != Unit::None)
            throw "only two lengths of plain units add";
        a.n2 = b.n;
        a.by2 = b.unit;
        return a;
    }
    friend consteval Len operator-(Len a)
    {
        if (!aLength(a.unit))
            throw "only a plain length negates";
        a.n = -a.n;
        a.n2 = -a.n2;
        return a;
    }
    friend consteval Len operator-(Len a, Len b) { return a + -b; }

    double n = 0;
    double n2 = 0;                  // a sum's second term, in `by2`
    Compute fn = nullptr;
    FontSizeOf font = nullptr;
    Unit unit = Unit::None;
    Word word = Word::None;
    Unit by = Unit::U;
    Unit by2 = Unit::None;
    const char* of = nullptr;
    const char* to = nullptr;
    double step = 0;
    double den = 1;                 // Share: the stage's length times `step` over `den`
    double (*base)() = nullptr;     // FromBottom, FillPage: this page height in place of B
    Round round = Round::None;
    bool gapFirst = false;          // the gap taken before the element's own size
    double inside = 0;              // RestAfter: the offset past the element, in `insideBy`
    Unit insideBy = Unit::U;
};

constexpr Len r(double n) { return { n, Len::Unit::R }; }
constexpr Len rw(double n) { return { n, Len::Unit::RW }; }
constexpr Len px(double n) { return { n, Len::Unit::Px }; }
constexpr Len dp(double n) { return { n, Len::Unit::Dp }; }
constexpr Len pt(double n) { return { n, Len::Unit::Pt }; }

// A nine-slice grid or three-slice cut, in texture pixels.
struct Grid {
    double x = 0, y = 0, width = 0, height = 0;
};

// The class that declares a handle member and the element type it holds.
template <class>
struct HandleMember;
template <class O, class T>
struct HandleMember<Handle<T> O::*> {
    using Owner = O;
    using Type = T;
};

// `.bind = to<&Page::_field>`: which handle the row's element goes into.
template <auto Member>
struct HandleOf {};

template <auto Member, class Owner>
bool bindHandle(Owner& owner, const runtime::Ref<engine::display::DisplayObject>& element);

// What a row binds its element with: a handle of the owner's class or of a base it derives
// from (the choice rows' handles live in their shared base), or a function of the owner.
template <class Owner>
struct Binding {
    using Fn = bool (*)(Owner&, const runtime::Ref<engine::display::DisplayObject>&);

    constexpr Binding() = default;
    constexpr Binding(std::nullptr_t) {}
    template <class F>
        requires std::is_convertible_v<F, Fn>
    constexpr Binding(F f) : fn(f)
    {
    }
    template <auto Member>
        requires std::is_base_of_v<typename HandleMember<decltype(Member)>::Owner, Owner>
    constexpr Binding(HandleOf<Member>) : fn(&bindHandle<Member, Owner>)
    {
    }

    constexpr explicit operator bool() const { return fn != nullptr; }
    bool operator()(Owner& owner, const runtime::Ref<engine::display::DisplayObject>& element) const
    {
        return fn(owner, element);
    }

    Fn fn = nullptr;
};

// One element of a page, window, dialog or cell: plain constant data beside the class.
// Fields are in the order a row is usually written; leave out what the element does not use.
template <class Owner>
struct Row {
    using Make = runtime::Ref<engine::display::DisplayObject> (*)(Owner&, const Ctx&);
    using Bind = Binding<Owner>;

    const char* name = nullptr;           // for `parent`, `below`, Ctx look-ups and reports
    Kind kind = Kind::Image;
    const char* atlas = nullptr;          // a declared atlas of the owner; else the table's
    const runtime::Ref<engine::textures::TextureAtlas>* shared = nullptr; // one of the shell's
    const char* region = nullptr;
    Named regionOf = nullptr;             // a region the owner's data names, in place of `region`
    const char* down = nullptr;
    const char* disabled = nullptr;       // a button's disabled skin
    const char* icon = nullptr;
    const char* downIcon = nullptr;
    const char* text = nullptr;
    const char* font = nullptr;           // default "Verdana"
    Len size = {};                        // font size; default 12
    uint32_t color = 0;
    bool bold = false;
    const char* hAlign = nullptr;
    const char* vAlign = nullptr;
    Grid grid = {};
    Len scale = {};                       // pictures default to scale u
    Len scaleX = {};
    Len scaleY = {};
    Len width = {};
    Len height = {};
    Len x = {};
    Len y = {};
    const char* parent = nullptr;         // default the owner
    const char* below = nullptr;          // added under this sibling instead of on top
    int at = -1;                          // added at this index of its parent (0: beneath all)
    const char* layer = nullptr;          // a layered row's piece: into the owner's layer
    Named layerOf = nullptr;              // a layer the owner's data names, in place of `layer`
    Condition when = nullptr;             // made only when this holds
    bool hidden = false;
    bool late = false;                    // sized and placed once every row is made
    bool detached = false;                // made, placed and bound but added to nothing: the
                                          // owner adds it when its state asks
    bool touchable = false;               // pictures and texts; controls keep their own
    void (Owner::*tap)() = nullptr;       // on "triggered"
    void (Owner::*touch)(engine::events::TouchEvent&) = nullptr;
    Bind bind = nullptr;
    Make make = nullptr;                  // Kind::Custom
    bool noTap = false;                   // a button whose taps its owner takes elsewhere
};

}
