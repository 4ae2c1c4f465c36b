#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::skill {

// Rows cut into pages of a fixed size, with a current page that wraps around at both ends.
class SkillPager {
public:
    explicit SkillPager(size_t size) : _size(size) {}

    // Cuts the rows into pages; the current page stays where it was.
    void paginate(const runtime::Value& rows)
    {
        _pages.clear();
        for (size_t i = 0; rows.isArray() && i < rows.length(); i += _size) {
            runtime::Value page = runtime::Value::newArray();
            for (size_t j = i; j < rows.length() && j < i + _size; ++j)
                page.push(rows[j]);
            _pages.push_back(page);
        }
    }
    // The page to show for a wish: itself when it exists, else the first past the end and the
    // last before the start; -1 when there are no pages.
    int32_t target(int32_t wish) const
    {
        int32_t count = int32_t(_pages.size());
        if (count == 0)
            return -1;
        if (wish >= 0 && wish < count)
            return wish;
        return wish >= count ? 0 : count - 1;
    }
    bool show(int32_t wish)
    {
        int32_t page = target(wish);
        if (page < 0)
            return false;
        _current = page;
        return true;
    }
    const runtime::Value& rows() const { return _pages[size_t(_current)]; }
    bool empty() const { return _pages.empty(); }
    size_t count() const { return _pages.size(); }
    int32_t current() const { return _current; }
    std::string counter() const { return std::to_string(_current + 1) + "/" + std::to_string(_pages.size()); }

private:
    size_t _size;
    std::vector<runtime::Value> _pages;
    int32_t _current = 0;
};

// The page turner under a skill choice list: the previous and next buttons 55 units above the
// page's bottom, the counter between them on its plate.
template <class Page>
struct PagerRows {
    using Row = components::layout::Row<Page>;

    template <auto Tap, auto Bind>
    static constexpr Row pre()
    {
        return { .name = "pre", .kind = components::layout::Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin",
            .icon = "pre", .x = components::layout::rw(160), .y = components::layout::fillPage(55), .tap = Tap,
            .bind = components::layout::to<Bind> };
    }
    template <auto Tap, auto Bind>
    static constexpr Row next()
    {
        return { .name = "next", .kind = components::layout::Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin",
            .icon = "next", .x = components::layout::rw(368), .y = components::layout::alignTop("pre"), .tap = Tap,
            .bind = components::layout::to<Bind> };
    }
    static constexpr Row plate()
    {
        return { .name = "pageBg", .region = "pageBg", .x = components::layout::rw(270),
            .y = components::layout::alignTop("pre", components::layout::px(3)) };
    }
    template <auto Bind>
    static constexpr Row counter()
    {
        return { .name = "pageText", .kind = components::layout::Kind::Text, .text = "", .size = fonts::FontSize::NORMAL,
            .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center", .width = 100, .height = 45,
            .x = components::layout::rw(270), .y = components::layout::alignTop("pageBg"), .bind = components::layout::to<Bind> };
    }
};

}
