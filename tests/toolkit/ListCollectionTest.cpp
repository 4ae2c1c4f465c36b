/*
 * Exercises a ListCollection over the kinds of data it can wrap: arrays, typed vectors and XML
 * lists. Reads and writes go through a data descriptor chosen to suit the data, so the tests check
 * which descriptor is picked, how it converts and finds items, and what error arises when data and
 * descriptor disagree. A recorder subscribed to the collection logs event names with their index,
 * and tests empty that log after a step so that the next comparison starts afresh.
 */
#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Vector.h"
#include "runtime/xml/XML.h"
#include "runtime/xml/XMLList.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/data/ListCollectionDataDescriptors.h"
#include "toolkit/events/CollectionEventType.h"

using runtime::make;
using runtime::Value;
using toolkit::data::ListCollection;

namespace {

// Every event of the collection in order, with its data when it carries one.
class CollectionRecorder {
public:
    // The listeners capture this, so the recorder must stay at one address and stay alive for as
    // long as the collection may dispatch to it.
    explicit CollectionRecorder(ListCollection& collection)
    {
        for (const char* type : { "change", "reset", "addItem", "removeItem", "replaceItem", "updateItem" }) {
            // The closure needs its own std::string: the + below joins it to ":" and the data,
            // which a const char* could not do.
            std::string name = type;
            collection.addEventListener(type, runtime::Listener::fn([this, name](runtime::Object*, const Value& data) {
                log.push_back(data.isUndefined() || data.isNull() ? name : name + ":" + data.toString());
            }));
        }
    }
    // Hands over the entries and leaves the log empty, so a check sees just the events since the
    // previous call.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

Value array(std::initializer_list<Value> items)
{
    return Value::newArray(items);
}

Value xmlList(std::initializer_list<const char*> names)
{
    auto list = make<runtime::xml::XMLList>();
    for (const char* name : names)
        list->append(runtime::xml::XML::parse(std::string("<") + name + "/>"));
    return Value(list);
}

}

TEST(ListCollection, EmptyDataBecomesANewArray)
{
    for (const Value& data : { Value(), Value::null(), Value(0), Value("") }) {
        // Each of these inputs is replaced by a new array, so the collection has a descriptor and
        // a length from the start instead of raising an error on first use.
        ListCollection collection(data);
        EXPECT_EQ(collection.length(), 0);
        EXPECT_TRUE(collection.data().isArray());
        EXPECT_TRUE(std::dynamic_pointer_cast<toolkit::data::ArrayListCollectionDataDescriptor>(collection.dataDescriptor()));
    }
}

TEST(ListCollection, OperationsDispatchInOrderAfterTheChange)
{
    Value data = array({ "a", "b", "c" });
    ListCollection collection(data);
    CollectionRecorder events(collection);
    // The array runs through a b c d, then z a b c d, then a b c d again, and a B c d after the
    // replacement. The logged indices refer to these states.
    collection.push("d");
    EXPECT_EQ(events.take(), (Log { "change", "addItem:3" }));
    EXPECT_EQ(data.length(), 4u);
    collection.unshift("z");
    EXPECT_EQ(events.take(), (Log { "change", "addItem:0" }));
    EXPECT_EQ(collection.shift().toString(), "z");
    EXPECT_EQ(events.take(), (Log { "change", "removeItem:0" }));
    collection.setItemAt("B", 1);
    EXPECT_EQ(events.take(), (Log { "change", "replaceItem:1" }));
    // No item is replaced here, so the notice comes without a "change" before it.
    collection.updateItemAt(2);
    EXPECT_EQ(events.take(), (Log { "updateItem:2" }));
    // An item that is not found causes no event at all, so listeners are not handed an index of -1
    // from this path.
    collection.removeItem("absent");
    EXPECT_EQ(events.take(), Log {});
    collection.removeItem("B");
    EXPECT_EQ(events.take(), (Log { "change", "removeItem:1" }));
    // With "B" gone the items are a, c, d, hence index 2 for the last one.
    EXPECT_EQ(collection.pop().toString(), "d");
    EXPECT_EQ(events.take(), (Log { "change", "removeItem:2" }));
    EXPECT_EQ(collection.getItemAt(0).toString(), "a");
    EXPECT_TRUE(collection.getItemAt(9).isUndefined());
}

TEST(ListCollection, PopOnEmptyStillReports)
{
    ListCollection collection;
    CollectionRecorder events(collection);
    // The reported index is that of the last item, which for length 0 is 0 - 1 = -1. Listeners to
    // "removeItem" must be ready for it.
    EXPECT_TRUE(collection.pop().isUndefined());
    EXPECT_EQ(events.take(), (Log { "change", "removeItem:-1" }));
}

TEST(ListCollection, ReplacingDataResetsAndReplacesTheDescriptorWhenTheKindChanges)
{
    Value first = array({ 1, 2 });
    ListCollection collection(first);
    CollectionRecorder events(collection);
    // Setting the value already held is no change and stays silent.
    collection.setData(first);
    EXPECT_EQ(events.take(), Log {});
    collection.setData(array({ 3 }));
    EXPECT_EQ(events.take(), (Log { "reset", "change" }));
    // A vector needs another descriptor than an array. Swapping the descriptor reports its own
    // "reset" and "change" besides the pair for the data, which makes four events.
    collection.setData(Value(make<runtime::VectorNumber>(std::vector<double> { 1.5 })));
    EXPECT_EQ(events.take(), (Log { "reset", "change", "reset", "change" }));
    EXPECT_EQ(collection.getItemAt(0).toNumber(), 1.5);
}

TEST(ListCollection, DescriptorChosenByKind)
{
    struct Case {
        Value data;
        std::function<bool(const ListCollection&)> isExpected;
    };
    using namespace toolkit::data;
    // The argument is a null pointer that carries nothing but a type: D is recovered from
    // decltype(tag), and the pointer is not dereferenced. The result is a predicate that tests the
    // descriptor against D.
    auto is = [](auto* tag) {
        using D = std::remove_pointer_t<decltype(tag)>;
        return [](const ListCollection& c) { return static_cast<bool>(std::dynamic_pointer_cast<D>(c.dataDescriptor())); };
    };
    // The entries hold one item apiece, so the same length check fits them all.
    const Case cases[] = {
        { Value(make<runtime::VectorInt>(std::vector<int32_t> { 1 })), is(static_cast<VectorIntListCollectionDataDescriptor*>(nullptr)) },
        { Value(make<runtime::VectorUint>(std::vector<uint32_t> { 1 })), is(static_cast<VectorUintListCollectionDataDescriptor*>(nullptr)) },
        { Value(make<runtime::VectorNumber>(std::vector<double> { 1 })), is(static_cast<VectorNumberListCollectionDataDescriptor*>(nullptr)) },
        { Value(make<runtime::VectorObject>(std::vector<Value> { Value::newObject() })), is(static_cast<VectorListCollectionDataDescriptor*>(nullptr)) },
        { xmlList({ "a" }), is(static_cast<XMLListListCollectionDataDescriptor*>(nullptr)) },
    };
    for (const Case& c : cases) {
        ListCollection collection(c.data);
        EXPECT_TRUE(c.isExpected(collection)) << c.data.instance()->className();
        EXPECT_EQ(collection.length(), 1);
    }
}

TEST(ListCollection, IntegerVectorsCastItemsAndCountOtherTypesAsZero)
{
    auto vector = make<runtime::VectorInt>(std::vector<int32_t> { 5, 0, 7 });
    // Braces are needed: with parentheses this would declare a function that takes a Value named
    // vector.
    ListCollection collection { Value(vector) };
    // "text" is cast to int and becomes 0, so it matches the 0 stored at index 1. The same cast
    // makes the write below store 0.
    EXPECT_EQ(collection.getItemIndex("text"), 1);
    EXPECT_EQ(collection.getItemIndex(7.0), 2);
    collection.setItemAt("text", 2);
    EXPECT_EQ(vector->items[2], 0);
    collection.push(9);
    EXPECT_EQ(vector->items.back(), 9);
    // Reading past the end of a vector throws, whereas an array gives undefined.
    EXPECT_THROW(collection.getItemAt(10), runtime::RangeError);
}

TEST(ListCollection, XmlListInsertShiftsTheLaterNodes)
{
    Value data = xmlList({ "a", "b", "c" });
    ListCollection collection(data);
    collection.addItemAt(Value(runtime::xml::XML::parse("<x/>")), 1);
    auto& list = *data.as<runtime::xml::XMLList>();
    ASSERT_EQ(list.length(), 4);
    EXPECT_EQ(list.at(0)->toXMLString(), "<a/>");
    EXPECT_EQ(list.at(1)->toXMLString(), "<x/>");
    EXPECT_EQ(list.at(2)->toXMLString(), "<b/>");
    EXPECT_EQ(list.at(3)->toXMLString(), "<c/>");
    // The node searched for is parsed anew and is a different object from the one in the list, so
    // the match rests on XML content and not on identity.
    EXPECT_EQ(collection.getItemIndex(Value(runtime::xml::XML::parse("<b/>"))), 2);
    EXPECT_EQ(collection.removeItemAt(1).as<runtime::xml::XML>()->toXMLString(), "<x/>");
    EXPECT_EQ(list.length(), 3);
}

TEST(ListCollection, WrongDataKindRaisesTheDescriptorsError)
{
    ListCollection collection(array({ 1 }));
    // A plain object suits no descriptor, so the array one stays. The mismatch surfaces at the
    // next access, not in this call.
    collection.setData(Value::newObject());
    EXPECT_TRUE(std::dynamic_pointer_cast<toolkit::data::ArrayListCollectionDataDescriptor>(collection.dataDescriptor()));
    try {
        collection.length();
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Expected Array. Received Object instead.");
    }

    // Data of no known kind before any descriptor: the same clear error, never a crash.
    Value object = Value::newObject();
    ListCollection fresh(object);
    EXPECT_EQ(fresh.dataDescriptor(), nullptr);
    EXPECT_THROW(fresh.getItemAt(0), runtime::IllegalOperationError);
    EXPECT_THROW(fresh.push(1), runtime::IllegalOperationError);

    ListCollection vector { Value(make<runtime::VectorInt>()) };
    vector.setData(array({}));
    // The order matters: setData has just switched to the array descriptor, so the mismatch has to
    // be made by hand afterwards.
    vector.setDataDescriptor(std::make_shared<toolkit::data::VectorIntListCollectionDataDescriptor>());
    try {
        vector.length();
        FAIL();
    } catch (const runtime::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Expected Vector.<int>. Received Array instead.");
    }
}

TEST(ListCollection, ArrayDataIsSharedNotCopied)
{
    Value data = array({ 1 });
    ListCollection collection(data);
    // This push bypasses the collection, which still reports 2 because it reads the length from
    // the shared array.
    data.push(2);
    EXPECT_EQ(collection.length(), 2);
    // A write far beyond the end is refused instead of allocating a huge array.
    EXPECT_THROW(collection.setItemAt(1, 1 << 30), runtime::RangeError);
    // The refused write has left the array as it was.
    EXPECT_EQ(collection.length(), 2);
}
