#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "runtime/xml/XML.h"

namespace runtime::xml {

// An ordered list of XML nodes, as the child and descendant queries return.
class XMLList : public Object {
public:
    XMLList() = default;
    explicit XMLList(std::vector<Ref<XML>> items) : mItems(std::move(items)) {}

    std::string className() const override { return "XMLList"; }

    int32_t length() const { return static_cast<int32_t>(mItems.size()); }
    bool empty() const { return mItems.empty(); }
    // Null when out of range.
    Ref<XML> at(int32_t index) const;
    void append(Ref<XML> item) { mItems.push_back(std::move(item)); }
    // Writes at an index; an index at the length appends, one beyond is ignored.
    void setAt(int32_t index, Ref<XML> item)
    {
        if (index >= 0 && index < length())
            mItems[index] = std::move(item);
        else if (index == length())
            mItems.push_back(std::move(item));
    }
    // Removes the node at an index; out of range does nothing.
    void removeAt(int32_t index)
    {
        if (index >= 0 && index < length())
            mItems.erase(mItems.begin() + index);
    }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }
    const std::vector<Ref<XML>>& items() const { return mItems; }

    // The children with the name of every item, in order.
    XMLList child(std::string_view name) const;
    // The attribute's text of every item that has it, joined.
    std::string attribute(std::string_view name) const;
    bool hasSimpleContent() const;
    // Simple content: the items' texts joined; otherwise their markup, one per line.
    std::string toString() const;
    std::string toXMLString() const;

private:
    std::vector<Ref<XML>> mItems;
};

}
