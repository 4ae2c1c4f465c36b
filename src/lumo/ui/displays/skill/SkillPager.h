#pragma once

#include <string>
#include <vector>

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

}
