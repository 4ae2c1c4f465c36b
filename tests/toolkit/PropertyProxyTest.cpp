/*
 * Tests two small containers: PropertyProxy, an ordered bag of named values that reports changes
 * to callbacks, and TokenList, a list of names joined by blanks. The proxy tests record each
 * reported name and compare the list after every few steps, so the expected counts add up through
 * a test. The token tests compare the joined text with the single items.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/TokenList.h"

using runtime::Listener;
using runtime::Value;
using toolkit::core::PropertyProxy;
using toolkit::core::TokenList;

namespace {

// The listener captures this, so a recorder must stay where it was built and outlive the proxies
// that report to it. The tests declare it before them for that reason.
struct ProxyRecorder {
    std::vector<std::string> names;
    Listener callback = Listener::fn([this](PropertyProxy*, const Value& name) { names.push_back(name.toString()); });
};

std::vector<std::string> enumerate(PropertyProxy& proxy)
{
    std::vector<std::string> names;
    // Index 0 both starts the walk and marks its end, so valid positions are never 0.
    for (int32_t i = proxy.nextNameIndex(0); i != 0; i = proxy.nextNameIndex(i))
        names.push_back(proxy.nextName(i) + "=" + proxy.nextValue(i).toString());
    return names;
}

}

TEST(PropertyProxyTest, EveryWriteAndDeleteIsReported)
{
    ProxyRecorder r;
    auto source = Value::newObject();
    source.set("a", 1);
    source.set("b", 2);
    // The callback is attached before the copying, so the initial properties are reported too.
    auto proxy = PropertyProxy::fromObject(source, r.callback);
    EXPECT_EQ(r.names, (std::vector<std::string> { "a", "b" }));

    // Writing an equal value is still reported, which takes the count from 2 to 4.
    proxy->setProperty("a", 1);
    proxy->setProperty("a", 1);
    EXPECT_EQ(r.names.size(), 4u);

    EXPECT_TRUE(proxy->deleteProperty("a"));
    // Deleting a name that was never set also returns true and is reported.
    EXPECT_TRUE(proxy->deleteProperty("never"));
    EXPECT_EQ(r.names.back(), "never");
    EXPECT_EQ(r.names.size(), 6u);
    EXPECT_EQ(enumerate(*proxy), (std::vector<std::string> { "b=2" }));
    EXPECT_TRUE(proxy->getProperty("a").isUndefined());

    // A deleted name loses its place and comes back at the end.
    proxy->setProperty("a", 3);
    EXPECT_EQ(enumerate(*proxy), (std::vector<std::string> { "b=2", "a=3" }));
}

TEST(PropertyProxyTest, AttributeReadMakesNestedBagReportedUnderItsName)
{
    ProxyRecorder r;
    PropertyProxy proxy(r.callback);
    // Reading an absent attribute creates a nested proxy and counts as one change; the second read
    // returns the same proxy silently.
    auto nested = proxy.getAttribute("x").as<PropertyProxy>();
    ASSERT_TRUE(nested);
    EXPECT_EQ(r.names, (std::vector<std::string> { "x" }));
    EXPECT_EQ(proxy.getAttribute("x").as<PropertyProxy>(), nested);
    EXPECT_EQ(r.names.size(), 1u);

    // The outer proxy reports its own name for the bag, "x", and not the inner name "color".
    nested->setProperty("color", 5);
    EXPECT_EQ(r.names, (std::vector<std::string> { "x", "x" }));
}

TEST(PropertyProxyTest, CallbackRegisteredTwiceRunsTwiceUntilRemovedOnce)
{
    ProxyRecorder r;
    PropertyProxy proxy;
    proxy.addOnChangeCallback(r.callback);
    proxy.addOnChangeCallback(r.callback);
    proxy.setProperty("a", 1);
    EXPECT_EQ(r.names.size(), 2u);
    // Each removal undoes one registration, so one is left and the count rises by 1. Removing more
    // often than registered has no effect.
    proxy.removeOnChangeCallback(r.callback);
    proxy.setProperty("a", 1);
    EXPECT_EQ(r.names.size(), 3u);
    proxy.removeOnChangeCallback(r.callback);
    proxy.removeOnChangeCallback(r.callback);
    proxy.setProperty("a", 1);
    EXPECT_EQ(r.names.size(), 3u);
}

// A control's setter of a child's properties: the callback follows the proxy held, and setting
// the held proxy again changes nothing.
TEST(PropertyProxyTest, ReplaceKeepsAProxyCopiesAnObjectAndMovesTheCallback)
{
    ProxyRecorder r;
    runtime::Ref<PropertyProxy> held;

    auto source = Value::newObject();
    source.set("gap", 4);
    // Unlike fromObject, replace attaches the callback after copying, so nothing is reported yet.
    ASSERT_TRUE(PropertyProxy::replace(held, source, r.callback));
    ASSERT_TRUE(held);
    EXPECT_EQ(enumerate(*held), (std::vector<std::string> { "gap=4" }));
    EXPECT_TRUE(r.names.empty());
    auto first = held;

    auto given = runtime::make<PropertyProxy>();
    ASSERT_TRUE(PropertyProxy::replace(held, Value(given), r.callback));
    EXPECT_EQ(held, given);
    // The old proxy is still alive through first, but it must have lost the callback.
    first->setProperty("gap", 5);
    EXPECT_TRUE(r.names.empty());
    given->setProperty("gap", 6);
    EXPECT_EQ(r.names, (std::vector<std::string> { "gap" }));

    // A second registration here would make the next write count twice, giving 3 instead of 2.
    EXPECT_FALSE(PropertyProxy::replace(held, Value(given), r.callback));
    given->setProperty("gap", 7);
    EXPECT_EQ(r.names.size(), 2u);

    // Values that are neither a proxy nor an object give a fresh empty proxy, so held is never
    // left null.
    for (const Value& other : { Value::null(), Value(), Value(3), Value("gap") }) {
        ASSERT_TRUE(PropertyProxy::replace(held, other, r.callback));
        ASSERT_TRUE(held);
        EXPECT_NE(held, given);
        EXPECT_TRUE(enumerate(*held).empty());
    }
    given->setProperty("gap", 8);
    EXPECT_EQ(r.names.size(), 2u);
}

TEST(TokenListTest, ValueSplitsAtEverySingleBlank)
{
    struct Case {
        const char* value;
        std::vector<std::string> names;
    };
    // Empty names are kept: "" is one empty name and a double blank has one in the middle. That is
    // what lets value() return the exact text set.
    const Case cases[] = {
        { "a b", { "a", "b" } },
        { "", { "" } },
        { "a  b", { "a", "", "b" } },
        { "one", { "one" } },
    };
    for (const auto& c : cases) {
        TokenList list;
        list.setValue(c.value);
        ASSERT_EQ(list.length(), static_cast<int32_t>(c.names.size())) << c.value;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(*list.item(static_cast<int32_t>(i)), c.names[i]);
        EXPECT_EQ(list.item(list.length()), nullptr);
        EXPECT_EQ(list.item(-1), nullptr);
        EXPECT_EQ(list.value(), c.value);
    }
}

TEST(TokenListTest, AddRemoveToggleContains)
{
    TokenList list;
    EXPECT_EQ(list.value(), "");
    list.add("a");
    list.add("b");
    list.add("a");
    EXPECT_EQ(list.value(), "a b");
    list.toggle("a");
    EXPECT_EQ(list.value(), "b");
    list.toggle("a");
    EXPECT_EQ(list.value(), "b a");
    list.remove("x");
    list.remove("b");
    EXPECT_TRUE(list.contains("a"));
    EXPECT_FALSE(list.contains("b"));
    // add does not split, so "c d" is one name and the length is 2. Setting the joined text "a c
    // d" back splits it into 3.
    list.add("c d");
    EXPECT_EQ(list.length(), 2);
    list.setValue(list.value());
    EXPECT_EQ(list.length(), 3);
}
