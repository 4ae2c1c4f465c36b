/*
 * Appends a source's elements to a shared list, as plain values or as new records, and exposes
 * that list as a property.
 */
#include "lumo/net/data/ArrayObj.h"

#include "runtime/detail/ParsedValue.h"

namespace lumo::net::data {

bool ArrayObj::fromObject(const Value& source)
{
    bool whole = true;
    // Only a first fill reserves; later appends leave growth to the array.
    if (array->empty())
        array->reserve(detail::elementCount(source));
    detail::forEachElement(source, [&](const Value& e) {
        if (!ItemType) {
            array->push_back(e);
            return;
        }
        if (e.isNullish()) {
            whole = false;
            return;
        }
        Ref<ProtoObj> item = ItemType();
        // The fill stands left of && so it still runs after an earlier element made whole false.
        whole = item->fromObject(e) && whole;
        array->emplace_back(std::static_pointer_cast<runtime::Object>(item));
    });
    return whole;
}

bool ArrayObj::fromParsed(const ParsedValue& source) { return fromObject(source.toValue()); }

const runtime::PropertyTable& ArrayObj::propertyTable() const
{
    // shared() makes the list if needed, so a reader gets the record's own array, never null.
    static const runtime::PropertyEntry entries[] = {
        { "value", [](runtime::Object& o) { return static_cast<ArrayObj&>(o).array.shared(); } },
    };
    static const runtime::PropertyTable table { &ProtoObj::staticRecordTable().properties(), entries };
    return table;
}

}
