#include <gtest/gtest.h>

#include "lumo/net/client/SecretMask.h"

using lumo::net::client::SecretMask;
using runtime::Value;

namespace {

TEST(SecretMask, MasksSecretQueryValuesInAnyText)
{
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

    Value masked = SecretMask::masked(request);
    EXPECT_EQ(masked["token"].toString(), "***");
    EXPECT_EQ(masked["items"][size_t(0)]["password"].toString(), "***");
    EXPECT_EQ(masked["items"][size_t(0)]["name"].toString(), "a");
    EXPECT_EQ(request["token"].toString(), "t0k");
    EXPECT_EQ(inner["password"].toString(), "hunter2");
}

}
