/*
 * Answers list queries by asking each XML node in turn and gathering the results in list order.
 * hasSimpleContent decides whether toString joins plain text or hands over to toXMLString.
 */
#include "runtime/xml/XMLList.h"

namespace runtime::xml {

Ref<XML> XMLList::at(int32_t index) const
{
    // The sign is checked before the cast, since -1 as a size_t would be a huge index.
    if (index < 0 || index >= length())
        return nullptr;
    return mItems[static_cast<size_t>(index)];
}

XMLList XMLList::child(std::string_view name) const
{
    XMLList list;
    for (const Ref<XML>& item : mItems) {
        for (const Ref<XML>& c : item->child(name))
            list.append(c);
    }
    return list;
}

std::string XMLList::attribute(std::string_view name) const
{
    std::string out;
    for (const Ref<XML>& item : mItems)
        out += item->attribute(name);
    return out;
}

bool XMLList::hasSimpleContent() const
{
    // A lone item answers for itself; among several, one element makes the list complex. An empty
    // list is simple.
    if (mItems.size() == 1)
        return mItems.front()->hasSimpleContent();
    for (const Ref<XML>& item : mItems) {
        if (item->nodeKind() == "element")
            return false;
    }
    return true;
}

std::string XMLList::toString() const
{
    if (!hasSimpleContent())
        return toXMLString();
    std::string out;
    for (const Ref<XML>& item : mItems)
        out += item->toString();
    return out;
}

std::string XMLList::toXMLString() const
{
    std::string out;
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (i)
            out += '\n';
        out += mItems[i]->toXMLString();
    }
    return out;
}

}
