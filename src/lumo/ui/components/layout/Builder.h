#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/TouchEvent.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Listener.h"
#include "engine/Forward.h"

namespace lumo::ui::components::layout {

class Builder;
class Built;

// What a computed value or a condition reads: the screen measures and the elements made so
// far. u is the UI scale, r and rw the screen height and width ratios, W and H the stage
// size in pixels, B the main board's height; index which item of a list the table is built for.
class Ctx {
public:
    double u = 1, r = 1, rw = 1, W = 0, H = 0, B = 0;
    int index = 0;

    // The element being placed ("its width").
    engine::display::DisplayObject& it() const;
    // Its width before any scale ("its unscaled width"): a picture's texture width.
    double unscaledWidth() const;
    // An element made earlier in the table; an empty stand-in (and a report) for one that
    // was not made, so a computed position never reaches through nothing.
    engine::display::DisplayObject& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    // The owner, for a position that reads the owner's own measures.
    template <class O>
    O& owner() const
    {
        return *static_cast<O*>(mOwner);
    }

private:
    friend class Builder;
    Builder* mBuilder = nullptr;
    void* mOwner = nullptr;
    engine::display::DisplayObject* mIt = nullptr;
};

struct Options {
    // The atlas of rows that name none.
    runtime::Ref<engine::textures::TextureAtlas> atlas = nullptr;
    // Where rows without a parent go; default the owner.
    engine::display::DisplayObjectContainer* root = nullptr;
    // A table built before this one, whose elements this one's rows may read and name.
    const Built* earlier = nullptr;
    // For a table built once per item of a list: the item its rows read as `c.index`.
    int index = 0;
};

// The elements a table made, by row name (rows not made are absent).
class Built {
public:
    runtime::Ref<engine::display::DisplayObject> operator[](std::string_view name) const;
    const std::vector<std::pair<std::string, runtime::Ref<engine::display::DisplayObject>>>& elements() const
    {
        return mElements;
    }

private:
    friend class Builder;
    std::vector<std::pair<std::string, runtime::Ref<engine::display::DisplayObject>>> mElements;
};

// Builds a table for its owner. Every fault of a table (an unknown parent or sibling, a
// duplicate name, a button without a tap member, a handle of the wrong type, a missing atlas
// or region) leaves that element empty and is reported through the engine's strict mode, so
// tests fail on it and a running game carries on.
class Builder {
public:
    // The kind-independent part of a row.
    struct Fields {
        const char* name;
        Kind kind;
        const char* atlas;
        const runtime::Ref<engine::textures::TextureAtlas>* shared;
        const char* region;
        const char* down;
        const char* disabled;
        const char* icon;
        const char* downIcon;
        const char* text;
        const char* font;
        Len size;
        uint32_t color;
        bool bold;
        const char* hAlign;
        const char* vAlign;
        Grid grid;
        Len scale, scaleX, scaleY, width, height, x, y;
        const char* parent;
        const char* below;
        bool hidden;
        bool touchable;
        int at;
        const char* layer;
        bool late;
        bool detached;
    };
    // Puts a piece into the owner's layer of that name; false when the owner has none.
    using AddToLayer = bool (*)(void* owner, const char* layer, const runtime::Ref<engine::display::DisplayObject>&);

    Builder(runtime::Object& owner, void* typedOwner, const Options& options);
    ~Builder();

    const Ctx& ctx() const { return mCtx; }
    // Makes the element of a row (null when it cannot be made: reported).
    runtime::Ref<engine::display::DisplayObject> make(const Fields& fields);
    // Sizes, places and adds a made element; false when it could not be added (reported).
    bool place(const Fields& fields, const runtime::Ref<engine::display::DisplayObject>& element);
    // The size and position of a late row, once every row is made.
    void arrange(const Fields& fields, engine::display::DisplayObject& element);
    void setLayers(AddToLayer addToLayer) { mAddToLayer = addToLayer; }
    void report(const Fields& fields, std::string_view fault);
    Built finish() { return std::move(mBuilt); }

    // Which way a length runs: a word of one axis in a field of the other is a fault.
    enum class Axis : uint8_t { None, X, Y };
    double pixels(const Len& len) const;
    // A length of a row's field, words included (a word that cannot be read is reported
    // and measures 0).
    double measure(const Fields& fields, const Len& len, Axis axis);
    engine::display::DisplayObject* find(std::string_view name) const;
    engine::display::DisplayObject& standIn(std::string_view name) const;

private:
    runtime::Ref<engine::textures::TextureAtlas> atlasOf(const Fields& fields);
    bool relate(const Fields& fields, const Len& word, Axis axis, double& value);
    // The pixels of a field; false (reported) for a word that cannot be read.
    bool read(const Fields& fields, const Len& len, Axis axis, double& value);

    runtime::Object& mOwner;
    Options mOptions;
    Ctx mCtx;
    Built mBuilt;
    AddToLayer mAddToLayer = nullptr;
    mutable runtime::Ref<engine::display::DisplayObject> mStandIn;
};

namespace detail {

template <class Owner>
Builder::Fields fieldsOf(const Row<Owner>& row)
{
    return { row.name, row.kind, row.atlas, row.shared, row.region, row.down, row.disabled, row.icon, row.downIcon, row.text, row.font,
        row.size, row.color, row.bold, row.hAlign, row.vAlign, row.grid, row.scale, row.scaleX, row.scaleY, row.width,
        row.height, row.x, row.y, row.parent, row.below, row.hidden, row.touchable, row.at, row.layer, row.late, row.detached };
}

void listenTap(engine::display::DisplayObject& element, const runtime::Listener& listener);
void listenTouch(engine::display::DisplayObject& element, const runtime::Listener& listener);

template <class Owner>
bool addToLayer(void* owner, const char* layer, const runtime::Ref<engine::display::DisplayObject>& piece)
{
    auto& typed = *static_cast<Owner*>(owner);
    const auto& names = typed.getLayerNames();
    if (std::find(names.begin(), names.end(), layer) == names.end())
        return false;
    typed.addChildToLayer(piece, layer);
    return true;
}

}

// Makes the rows in order, adds each to its parent, applies the screen measures once and
// binds the named handles. Runs at build time only; nothing of it is read per frame.
template <class Owner>
Built build(Owner& owner, std::span<const Row<Owner>> rows, const Options& options = {})
{
    Builder builder(owner, &owner, options);
    if constexpr (requires(Owner& o, const runtime::Ref<engine::display::DisplayObject>& piece) {
                      o.getLayerNames();
                      o.addChildToLayer(piece, std::string());
                  })
        builder.setLayers(&detail::addToLayer<Owner>);
    // Late rows are arranged in table order after the last row, so they may measure any row.
    std::vector<std::pair<const Row<Owner>*, engine::display::DisplayObject*>> late;
    for (const auto& row : rows) {
        if (row.when && !row.when(builder.ctx()))
            continue;
        auto fields = detail::fieldsOf(row);
        std::string named, layer;
        if (row.regionOf) {
            named = row.regionOf(builder.ctx());
            fields.region = named.c_str();
        }
        if (row.layerOf) {
            layer = row.layerOf(builder.ctx());
            fields.layer = layer.c_str();
        }
        if (row.kind == Kind::Button && !row.tap && !row.touch && !row.noTap)
            builder.report(fields, "a button without a tap member");
        auto made = row.kind == Kind::Custom ? (row.make ? row.make(owner, builder.ctx()) : nullptr) : builder.make(fields);
        if (!made) {
            if (row.kind == Kind::Custom)
                builder.report(fields, "nothing made");
            continue;
        }
        if (!builder.place(fields, made))
            continue;
        if (row.late)
            late.emplace_back(&row, made.get());
        if (row.tap)
            detail::listenTap(*made, runtime::listener(&owner, row.tap));
        if (row.touch)
            detail::listenTouch(*made, runtime::listener(&owner, row.touch));
        if (row.bind && !row.bind(owner, made))
            builder.report(fields, "a handle of another type");
    }
    for (const auto& [row, element] : late)
        builder.arrange(detail::fieldsOf(*row), *element);
    return builder.finish();
}

template <class Owner, size_t N>
Built build(Owner& owner, const Row<Owner> (&rows)[N], const Options& options = {})
{
    return build(owner, std::span<const Row<Owner>>(rows, N), options);
}

// Sizes and places the elements a table made again, as a late row is placed: for a card whose
// pieces follow the sizes of pictures that arrive after the build. Rows that were not made
// are passed over.
template <class Owner, size_t N>
void arrange(Owner& owner, const Row<Owner> (&rows)[N], const Built& built)
{
    Builder builder(owner, &owner, { .earlier = &built });
    for (const auto& row : rows) {
        if (!row.name)
            continue;
        if (auto element = built[row.name])
            builder.arrange(detail::fieldsOf(row), *element);
    }
}

// The element goes into the handle `Member` of the owner (declared by its class or a base),
// when it is of the handle's type.
template <auto Member, class Owner>
bool bindHandle(Owner& owner, const runtime::Ref<engine::display::DisplayObject>& element)
{
    static_assert(std::is_base_of_v<typename HandleMember<decltype(Member)>::Owner, Owner>);
    auto typed = std::dynamic_pointer_cast<typename HandleMember<decltype(Member)>::Type>(element);
    if (!typed)
        return false;
    owner.*Member = typed;
    return true;
}

// `.bind = to<&Page::_field>`: the row's element goes into the page's handle `_field`, which
// the page's class or one of its bases declares.
template <auto Member>
inline constexpr HandleOf<Member> to {};

}
