/*
 * Gives each supported kind of data the same six operations. A ListCollectionDataDescriptor method
 * first runs its kind's check, then forwards to a static function of that kind, which works on the
 * caller's own storage without testing the type again. The kinds differ at the edges: arrays
 * answer a bad read with a default Value and grow on writes, vectors throw RangeError for a read
 * past the end or a write that would leave a gap, and XML lists hand the index on to XMLList.
 */
#include "toolkit/data/ListCollectionDataDescriptors.h"

#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/Vector.h"
#include "runtime/xml/XML.h"
#include "runtime/xml/XMLList.h"

namespace toolkit::data {

using runtime::Value;

std::string classNameOfValue(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Array:
        return "Array";
    case Value::Type::Int:
        return "int";
    case Value::Type::Number:
        return "Number";
    case Value::Type::String:
        return "String";
    case Value::Type::Bool:
        return "Boolean";
    case Value::Type::Instance:
        return value.instance() ? value.instance()->className() : "Object";
    default:
        return "Object";
    }
}

namespace {

[[noreturn]] void wrongType(const char* expected, const Value& data)
{
    throw runtime::IllegalOperationError(
        std::string("Expected ") + expected + ". Received " + classNameOfValue(data) + " instead.");
}

// The second number is the length, not the last valid index: reading index 3 of a three-item
// vector gives "The index 3 is out of range 3."
[[noreturn]] void outOfRange(int32_t index, size_t length)
{
    throw runtime::RangeError(
        "The index " + std::to_string(index) + " is out of range " + std::to_string(length) + ".", 1125);
}

// A splice start: negative counts from the end, both ends clamped into the list.
size_t spliceStart(int32_t index, size_t length)
{
    // With length 5, -2 gives 3 and -9 gives 0. The sum is taken in signed 64 bits because an
    // unsigned one would wrap round to a huge start.
    if (index < 0)
        return static_cast<size_t>(std::max<int64_t>(0, static_cast<int64_t>(length) + index));
    // An index past the end becomes the length: 8 in a list of 5 gives 5, which inserts at the end
    // and, for a removal, means there is nothing to remove.
    return std::min(static_cast<size_t>(index), length);
}

// Arrays grow to a written index; a write this far past the end is refused rather than
// allocating a huge array for a mistaken index.
constexpr size_t kMaxArrayGrowth = 1 << 20;

template <class T>
T castItem(const Value& item)
{
    // Text is not parsed here: the string "5" becomes 0.
    if (!item.isNumber())
        return T {};
    if constexpr (std::is_same_v<T, int32_t>)
        return item.toInt32();
    else if constexpr (std::is_same_v<T, uint32_t>)
        return item.toUint32();
    else
        return item.toNumber();
}

template <class T>
std::vector<T>& itemsOf(const Value& data)
{
    // Valid only after check has passed, since the result of the cast is used without a null test.
    // The reference is to the vector's own storage, so edits through it reach the caller's data.
    return data.as<runtime::Vector<T>>()->items;
}

}

// The operations over each kind of data, behind the descriptor template.

struct ArrayData {
    static void check(const Value& data)
    {
        if (!data.isArray())
            wrongType("Array", data);
    }
    static int32_t length(const Value& data) { return static_cast<int32_t>(data.asArray().size()); }
    static Value get(const Value& data, int32_t index)
    {
        auto& items = data.asArray();
        // Unlike in remove, a negative index is not counted from the end; it reads as a default
        // Value.
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            return Value();
        return items[index];
    }
    static void set(const Value& data, const Value& item, int32_t index)
    {
        auto& items = data.asArray();
        if (index < 0)
            return;
        if (static_cast<size_t>(index) >= items.size()) {
            // The enclosing test keeps this unsigned subtraction from wrapping. With 3 items,
            // index 5 grows the array to 6 and leaves default values at 3 and 4; index 1048579 is
            // the last one accepted and 1048580 is refused.
            if (static_cast<size_t>(index) - items.size() > kMaxArrayGrowth)
                outOfRange(index, items.size());
            items.resize(static_cast<size_t>(index) + 1);
        }
        items[index] = item;
    }
    static void add(const Value& data, const Value& item, int32_t index)
    {
        auto& items = data.asArray();
        // An insert leaves no gap: an index beyond the end appends, where set would fill up to it.
        items.insert(items.begin() + spliceStart(index, items.size()), item);
    }
    static Value remove(const Value& data, int32_t index)
    {
        auto& items = data.asArray();
        const size_t start = spliceStart(index, items.size());
        if (start >= items.size())
            return Value();
        // Copied out first, because erase overwrites this slot with the next item or destroys it.
        Value removed = items[start];
        items.erase(items.begin() + start);
        return removed;
    }
    static int32_t find(const Value& data, const Value& item)
    {
        auto& items = data.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].strictEquals(item))
                return static_cast<int32_t>(i);
        }
        return -1;
    }
};

// Vectors of objects, int, uint and Number: items are cast to the element type, another type
// as 0.
template <class T>
struct VectorData {
    static void check(const Value& data)
    {
        if (!data.as<runtime::Vector<T>>())
            wrongType(expected(), data);
    }
    static const char* expected()
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return "Vector.<int>";
        else if constexpr (std::is_same_v<T, uint32_t>)
            return "Vector.<uint>";
        else if constexpr (std::is_same_v<T, double>)
            return "Vector.<Number>";
        else
            return "Vector";
    }
    static T cast(const Value& item)
    {
        if constexpr (std::is_same_v<T, Value>)
            return item;
        else
            return castItem<T>(item);
    }
    static int32_t length(const Value& data) { return static_cast<int32_t>(itemsOf<T>(data).size()); }
    static Value get(const Value& data, int32_t index)
    {
        auto& items = itemsOf<T>(data);
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            outOfRange(index, items.size());
        return Value(items[index]);
    }
    static void set(const Value& data, const Value& value, int32_t index)
    {
        T item = cast(value);
        auto& items = itemsOf<T>(data);
        // With 3 items, indexes 0 to 2 replace, 3 appends, and -1 or 4 throws, so a write cannot
        // create unfilled slots.
        if (index >= 0 && static_cast<size_t>(index) < items.size())
            items[index] = std::move(item);
        else if (index >= 0 && static_cast<size_t>(index) == items.size())
            items.push_back(std::move(item));
        else
            outOfRange(index, items.size());
    }
    static void add(const Value& data, const Value& value, int32_t index)
    {
        T item = cast(value);
        auto& items = itemsOf<T>(data);
        items.insert(items.begin() + spliceStart(index, items.size()), std::move(item));
    }
    static Value remove(const Value& data, int32_t index)
    {
        auto& items = itemsOf<T>(data);
        const size_t start = spliceStart(index, items.size());
        if (start >= items.size())
            return Value();
        Value removed(items[start]);
        items.erase(items.begin() + start);
        return removed;
    }
    static int32_t find(const Value& data, const Value& value)
    {
        // The wanted item goes through the same cast as stored ones, so in an int vector a string
        // is looked up as 0.
        const T item = cast(value);
        auto& items = itemsOf<T>(data);
        for (size_t i = 0; i < items.size(); ++i) {
            // Object vectors use strict equality, as arrays do; numeric ones compare the cast
            // numbers, so NaN is not found even when present.
            if constexpr (std::is_same_v<T, Value>) {
                if (items[i].strictEquals(item))
                    return static_cast<int32_t>(i);
            } else if (items[i] == item) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
};

// An XML node list, which has no insert of its own.
struct XMLListData {
    static runtime::xml::XMLList& listOf(const Value& data) { return *data.as<runtime::xml::XMLList>(); }
    // A node is used as it is, without a copy here; anything else is turned into text and parsed.
    static runtime::Ref<runtime::xml::XML> toXML(const Value& item)
    {
        if (auto xml = item.as<runtime::xml::XML>())
            return xml;
        return runtime::xml::XML::parse(item.toString());
    }

    static void check(const Value& data)
    {
        if (!data.as<runtime::xml::XMLList>())
            wrongType("XMLList", data);
    }
    static int32_t length(const Value& data) { return listOf(data).length(); }
    static Value get(const Value& data, int32_t index)
    {
        auto node = listOf(data).at(index);
        return node ? Value(node) : Value();
    }
    static void set(const Value& data, const Value& item, int32_t index) { listOf(data).setAt(index, toXML(item)); }
    static void add(const Value& data, const Value& item, int32_t index)
    {
        auto& list = listOf(data);
        // Inserts by overwriting: adding x at 1 to [a, b, c] writes x over b, then b at 2 and c at
        // 3, one past the old end. The copy is needed because each write replaces the node that
        // the next step has to move.
        const std::vector<runtime::Ref<runtime::xml::XML>> copy = list.items();
        list.setAt(index, toXML(item));
        const int32_t length = static_cast<int32_t>(copy.size());
        for (int32_t i = std::max(0, index); i < length; ++i)
            list.setAt(i + 1, copy[i]);
    }
    static Value remove(const Value& data, int32_t index)
    {
        auto& list = listOf(data);
        auto node = list.at(index);
        list.removeAt(index);
        return node ? Value(node) : Value();
    }
    static int32_t find(const Value& data, const Value& item)
    {
        auto& list = listOf(data);
        auto wanted = item.as<runtime::xml::XML>();
        // Nodes match by identity or by equal XML text, so a different node with the same markup
        // counts as found. An item that is not XML is compared by its string form.
        const std::string wantedText = wanted ? wanted->toXMLString() : item.toString();
        const int32_t length = list.length();
        for (int32_t i = 0; i < length; ++i) {
            auto node = list.at(i);
            if (node == wanted || (node && node->toXMLString() == wantedText))
                return i;
        }
        return -1;
    }
};

template <class Kind>
int32_t ListCollectionDataDescriptor<Kind>::getLength(const Value& data)
{
    // The check must come first, because the kind's functions rely on the type unconditionally.
    // The other methods keep the same order.
    Kind::check(data);
    return Kind::length(data);
}

template <class Kind>
Value ListCollectionDataDescriptor<Kind>::getItemAt(const Value& data, int32_t index)
{
    Kind::check(data);
    return Kind::get(data, index);
}

template <class Kind>
void ListCollectionDataDescriptor<Kind>::setItemAt(const Value& data, const Value& item, int32_t index)
{
    Kind::check(data);
    Kind::set(data, item, index);
}

template <class Kind>
void ListCollectionDataDescriptor<Kind>::addItemAt(const Value& data, const Value& item, int32_t index)
{
    Kind::check(data);
    Kind::add(data, item, index);
}

template <class Kind>
Value ListCollectionDataDescriptor<Kind>::removeItemAt(const Value& data, int32_t index)
{
    Kind::check(data);
    return Kind::remove(data, index);
}

template <class Kind>
int32_t ListCollectionDataDescriptor<Kind>::getItemIndex(const Value& data, const Value& item)
{
    Kind::check(data);
    return Kind::find(data, item);
}

// The header declares these extern, so including files do not generate the code and link to it
// here. A new kind needs its struct in this file, plus a forward declaration, an alias, an extern
// line and a matching instantiation.
template class ListCollectionDataDescriptor<ArrayData>;
template class ListCollectionDataDescriptor<VectorData<Value>>;
template class ListCollectionDataDescriptor<VectorData<int32_t>>;
template class ListCollectionDataDescriptor<VectorData<uint32_t>>;
template class ListCollectionDataDescriptor<VectorData<double>>;
template class ListCollectionDataDescriptor<XMLListData>;

}
