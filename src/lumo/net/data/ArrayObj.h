#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data {

// A typed list as a value of its own: the item class and the items. Filling makes one new
// record per element for a record class, and keeps the elements as they are otherwise.
class ArrayObj : public ProtoObj {
public:
    using ItemFactory = Ref<ProtoObj> (*)();

    // A null item class means a list of plain values (int, Number, String, Boolean).
    explicit ArrayObj(ItemFactory itemType = nullptr) : ItemType(itemType) {}

    template <class T>
    static Ref<ArrayObj> of()
    {
        if constexpr (std::is_base_of_v<ProtoObj, T>)
            return make<ArrayObj>(&createRecord<T>);
        else
            return make<ArrayObj>();
    }

    const ValueList& value() const { return array; }

    // Appends one item per element; a null element of a record list is left out and the
    // rest is still appended (the result is then false).
    bool fromObject(const Value& source) override;
    bool fromParsed(const ParsedValue& source) override;

    std::string className() const override { return "lumo.net.data::ArrayObj"; }

    ItemFactory ItemType;
    ValueList array = newValueList();

protected:
    const runtime::PropertyTable& propertyTable() const override;
};

}
