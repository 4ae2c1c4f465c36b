/*
 * Keeps one data value paired with a descriptor that knows how to read and change it, and turns
 * edits made here into events. An edit goes to the descriptor first and is announced afterwards,
 * so listeners see the changed data, and a descriptor that throws leaves nothing announced. The
 * push, pop, shift and unshift forms only work out an index for addItemAt or removeItemAt, so they
 * send the same events.
 */
#include "toolkit/data/ListCollection.h"

#include "engine/events/Event.h"
#include "runtime/Vector.h"
#include "runtime/xml/XMLList.h"
#include "toolkit/data/ListCollectionDataDescriptors.h"
#include "toolkit/events/CollectionEventType.h"

namespace toolkit::data {

using engine::events::Event;
using runtime::Value;
using toolkit::events::CollectionEventType;

namespace {

// The descriptor kinds in the order they are tested.
template <class Descriptor>
bool keepOrReplace(ListCollection& collection)
{
    // A descriptor derived from the wanted kind passes this test too, so a custom subclass
    // survives new data of its kind. With no descriptor the cast gives null and one is made.
    if (std::dynamic_pointer_cast<Descriptor>(collection.dataDescriptor()))
        return true;
    collection.setDataDescriptor(std::make_shared<Descriptor>());
    return true;
}

}

ListCollection::ListCollection(const Value& data)
{
    setData(data.toBoolean() ? data : Value::newArray());
}

void ListCollection::setData(const Value& value)
{
    if (_data.looseEquals(value))
        return;
    // The data is stored before the descriptor is chosen, because setDataDescriptor sends RESET
    // and CHANGE itself and its listeners may read the collection at once. The pair at the end of
    // this method follows in either case.
    _data = value;
    if (value.isArray())
        keepOrReplace<ArrayListCollectionDataDescriptor>(*this);
    else if (value.as<runtime::VectorNumber>())
        keepOrReplace<VectorNumberListCollectionDataDescriptor>(*this);
    else if (value.as<runtime::VectorInt>())
        keepOrReplace<VectorIntListCollectionDataDescriptor>(*this);
    else if (value.as<runtime::VectorUint>())
        keepOrReplace<VectorUintListCollectionDataDescriptor>(*this);
    else if (value.as<runtime::VectorObject>())
        keepOrReplace<VectorListCollectionDataDescriptor>(*this);
    else if (value.as<runtime::xml::XMLList>())
        keepOrReplace<XMLListListCollectionDataDescriptor>(*this);
    dispatchEventWith(CollectionEventType::RESET, false);
    dispatchEventWith(Event::CHANGE, false);
}

void ListCollection::setDataDescriptor(std::shared_ptr<IListCollectionDataDescriptor> value)
{
    if (_dataDescriptor == value)
        return;
    _dataDescriptor = std::move(value);
    dispatchEventWith(CollectionEventType::RESET, false);
    dispatchEventWith(Event::CHANGE, false);
}

IListCollectionDataDescriptor& ListCollection::descriptor()
{
    // One instance serves all collections, as descriptors hold no state. A collection built on the
    // string "abc" ends up here, and its length() throws "Expected Array. Received String
    // instead."
    static ArrayListCollectionDataDescriptor fallback;
    return _dataDescriptor ? *_dataDescriptor : fallback;
}

int32_t ListCollection::length()
{
    return descriptor().getLength(_data);
}

void ListCollection::updateItemAt(int32_t index)
{
    dispatchEventWith(CollectionEventType::UPDATE_ITEM, false, Value(index));
}

Value ListCollection::getItemAt(int32_t index)
{
    return descriptor().getItemAt(_data, index);
}

int32_t ListCollection::getItemIndex(const Value& item)
{
    return descriptor().getItemIndex(_data, item);
}

void ListCollection::addItemAt(const Value& item, int32_t index)
{
    descriptor().addItemAt(_data, item, index);
    dispatchEventWith(Event::CHANGE, false);
    dispatchEventWith(CollectionEventType::ADD_ITEM, false, Value(index));
}

Value ListCollection::removeItemAt(int32_t index)
{
    Value item = descriptor().removeItemAt(_data, index);
    dispatchEventWith(Event::CHANGE, false);
    dispatchEventWith(CollectionEventType::REMOVE_ITEM, false, Value(index));
    return item;
}

void ListCollection::removeItem(const Value& item)
{
    const int32_t index = getItemIndex(item);
    if (index >= 0)
        removeItemAt(index);
}

void ListCollection::setItemAt(const Value& item, int32_t index)
{
    descriptor().setItemAt(_data, item, index);
    dispatchEventWith(Event::CHANGE, false);
    dispatchEventWith(CollectionEventType::REPLACE_ITEM, false, Value(index));
}

void ListCollection::push(const Value& item)
{
    addItemAt(item, length());
}

Value ListCollection::pop()
{
    // On an empty array or vector this passes -1, which the descriptor clamps to 0, finds past the
    // end and answers with a default Value.
    return removeItemAt(length() - 1);
}

void ListCollection::unshift(const Value& item)
{
    addItemAt(item, 0);
}

Value ListCollection::shift()
{
    return removeItemAt(0);
}

}
