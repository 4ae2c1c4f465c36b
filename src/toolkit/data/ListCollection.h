#pragma once

#include <cstdint>
#include <memory>

#include "engine/events/EventDispatcher.h"
#include "runtime/Value.h"
#include "toolkit/data/IListCollectionDataDescriptor.h"

namespace toolkit::data {

// The observable item source of a list: wraps the caller's data in place (an array, a typed
// vector or an XML node list) and reports every change made through it. Changes made to the
// data directly report nothing.
class ListCollection : public engine::events::EventDispatcher {
public:
    // Empty data (anything that tests false) becomes a new empty array.
    explicit ListCollection(const runtime::Value& data = runtime::Value());

    std::string className() const override { return "toolkit.data::ListCollection"; }

    const runtime::Value& data() const { return _data; }
    // Chooses the descriptor by the data's kind; data of no known kind keeps the current one.
    void setData(const runtime::Value& value);
    const std::shared_ptr<IListCollectionDataDescriptor>& dataDescriptor() const { return _dataDescriptor; }
    void setDataDescriptor(std::shared_ptr<IListCollectionDataDescriptor> value);

    int32_t length();
    // Tells listeners that the item changed inside; nothing else happens.
    void updateItemAt(int32_t index);
    runtime::Value getItemAt(int32_t index);
    int32_t getItemIndex(const runtime::Value& item);
    void addItemAt(const runtime::Value& item, int32_t index);
    runtime::Value removeItemAt(int32_t index);
    void removeItem(const runtime::Value& item);
    void setItemAt(const runtime::Value& item, int32_t index);
    void push(const runtime::Value& item);
    runtime::Value pop();
    void unshift(const runtime::Value& item);
    runtime::Value shift();

private:
    // The current descriptor; without one, the array descriptor, whose type check then
    // reports the data's kind instead of failing on a missing descriptor.
    IListCollectionDataDescriptor& descriptor();

    runtime::Value _data = runtime::Value::null();
    std::shared_ptr<IListCollectionDataDescriptor> _dataDescriptor;
};

}
