/*
 * Splits a blank-separated string into an ordered list and joins it again, so value() gives back
 * exactly what setValue() was given. add() refuses a name already present, while setValue() stores
 * duplicates as they come.
 */
#include "toolkit/core/TokenList.h"

#include <algorithm>

namespace toolkit::core {

std::string TokenList::value() const
{
    std::string result;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            result += ' ';
        result += names[i];
    }
    return result;
}

void TokenList::setValue(std::string_view value)
{
    names.clear();
    size_t start = 0;
    while (true) {
        size_t blank = value.find(' ', start);
        // The rest after the last blank is a name too: "a " gives "a" and an empty name.
        if (blank == std::string_view::npos) {
            names.emplace_back(value.substr(start));
            break;
        }
        names.emplace_back(value.substr(start, blank - start));
        start = blank + 1;
    }
}

const std::string* TokenList::item(int32_t index) const
{
    if (index < 0 || index >= length())
        return nullptr;
    // Points into the list, so it holds only until the names change.
    return &names[static_cast<size_t>(index)];
}

void TokenList::add(std::string_view name)
{
    if (!contains(name))
        names.emplace_back(name);
}

void TokenList::remove(std::string_view name)
{
    auto it = std::find(names.begin(), names.end(), name);
    // Drops the first match only.
    if (it != names.end())
        names.erase(it);
}

void TokenList::toggle(std::string_view name)
{
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        names.erase(it);
    else
        names.emplace_back(name);
}

bool TokenList::contains(std::string_view name) const
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}
