/*
 * Checks the masking of secrets in addresses and in request values. maskUrl works on text and
 * replaces the value of a secret query key, while masked builds a copy of a Value tree in which
 * the value under a secret key becomes ***. The tree passed in must stay unchanged at every depth,
 * and the copy must keep its keys and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "lumo/net/client/SecretMask.h"

using lumo::net::client::SecretMask;
using runtime::Value;

namespace {

TEST(SecretMask, MasksSecretQueryValuesInAnyText)
{
    // A key counts only as a whole name, in any letter case, so TOKEN is masked and mytoken is
    // not. A value ends at & or at a space, an empty value is masked too, and text without a ? is
    // left as it is.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        { "http://h/cmd.php?moduleId=2&actId=1&token=abc%2B1&ts=5", "http://h/cmd.php?moduleId=2&actId=1&token=***&ts=5" },
        { "http://h/cmd.php?token=abc", "http://h/cmd.php?token=***" },
        { "Error #2032: Stream Error. URL: http://h/c?TOKEN=x y", "Error #2032: Stream Error. URL: http://h/c?TOKEN=*** y" },
        { "http://h/a?mytoken=1&password=p&pwd=q", "http://h/a?mytoken=1&password=***&pwd=***" },
        { "http://h/a?token=", "http://h/a?token=***" },
        { "token=abc without a query", "token=abc without a query" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecretMask::maskUrl(c.text), c.expected) << c.text;
}

TEST(SecretMask, MasksSecretKeysAtAnyDepthAndLeavesTheOriginal)
{
    Value inner = Value::newObject();
    inner.set("password", "hunter2");
    inner.set("name", "a");
    Value list = Value::newArray();
    list.push(inner);
    Value request = Value::newObject();
    request.set("token", "t0k");
    request.set("items", list);

    // The list still refers to inner, so a copy that shared nested objects would overwrite inner's
    // password; the last check catches that.
    Value masked = SecretMask::masked(request);
    EXPECT_EQ(masked["token"].toString(), "***");
    EXPECT_EQ(masked["items"][size_t(0)]["password"].toString(), "***");
    EXPECT_EQ(masked["items"][size_t(0)]["name"].toString(), "a");
    EXPECT_EQ(request["token"].toString(), "t0k");
    EXPECT_EQ(inner["password"].toString(), "hunter2");
}

// A frame of 300 000 keys, secrets among them and in a member of its own: the copy keeps every
// key in its order and masks the secrets only. Each key looked up among those before it, as a
// copy made through set would, is 4.5·10¹⁰ comparisons: minutes, past the test's time-out.
TEST(SecretMask, MasksAFrameOfManyKeysInOnePass)
{
    constexpr int kKeys = 300000;
    Value nested = Value::newObject();
    nested.set("pwd", "p");
    nested.set("level", 3);
    Value frame = Value::newObject();
    // Writes straight to the entry list, which avoids a lookup for each new key. The capacity
    // covers the 300000 numbered keys and token, Password and nested.
    auto& members = frame.asObject().entries();
    members.reserve(kKeys + 3);
    for (int i = 0; i < kKeys; ++i) {
        members.emplace_back("k" + std::to_string(i), Value(i));
        if (i == 0)
            members.emplace_back("token", Value("t0k"));
        // Password lands right after k150000, at index 150002, since token has already shifted the
        // later keys by one. Its capital letter checks that case is ignored here too.
        if (i == kKeys / 2)
            members.emplace_back("Password", Value("hunter2"));
    }
    members.emplace_back("nested", nested);

    Value masked = SecretMask::masked(frame);
    const auto& copy = masked.asObject().entries();
    ASSERT_EQ(copy.size(), members.size());
    for (size_t i = 0; i < copy.size(); ++i) {
        // ASSERT ends the test at the first wrong key instead of reporting up to 300000 of them.
        ASSERT_EQ(copy[i].first, members[i].first) << i;
        if (SecretMask::isSecretKey(copy[i].first)) {
            EXPECT_EQ(copy[i].second.toString(), SecretMask::MASK) << copy[i].first;
        } else if (copy[i].first != "nested") {
            ASSERT_EQ(copy[i].second.toInt32(), members[i].second.toInt32()) << copy[i].first;
        }
    }
    EXPECT_EQ(masked["token"].toString(), "***");
    EXPECT_EQ(masked["Password"].toString(), "***");
    EXPECT_EQ(masked["nested"]["pwd"].toString(), "***");
    EXPECT_EQ(masked["nested"]["level"].toInt32(), 3);
    EXPECT_EQ(frame["token"].toString(), "t0k") << "the frame itself is left as it came";
}

}
