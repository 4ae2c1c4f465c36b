/*
 * Checks which addresses navigateToURL passes on, using a handler that records them in place of a
 * browser and a trace sink that records what is logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/Log.h"
#include "runtime/net/URLVariables.h"
#include "runtime/net/navigateToURL.h"

using namespace runtime;
using namespace runtime::net;

TEST(NavigateToURLTest, OpensWebAndFileAddressesWithTheirQuery)
{
    std::vector<std::string> opened;
    setNavigateHandler([&](const std::string& url) { opened.push_back(url); });
    auto request = make<URLRequest>("https://pay.example/recharge?x=1");
    request->setData(make<URLVariables>("order=A 1"));
    navigateToURL(request, "_blank");
    navigateToURL(URLRequest("FILE:///tmp/help.html"));
    // The address already has a query, so the data is joined with "&" and its space becomes %20.
    // The scheme is accepted in capitals and passed on unchanged.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://pay.example/recharge?x=1&order=A%201", "FILE:///tmp/help.html" }));
}

TEST(NavigateToURLTest, RefusesOtherSchemesAndLogsWithoutABrowser)
{
    std::vector<std::string> logged;
    setTraceSink([&](std::string_view line) { logged.emplace_back(line); });
    std::vector<std::string> opened;
    setNavigateHandler([&](const std::string& url) { opened.push_back(url); });
    navigateToURL(URLRequest("javascript:alert(1)"));
    navigateToURL(URLRequest("-n http://x"));
    EXPECT_TRUE(opened.empty());
    // Each refused address logs one line and never reaches the handler.
    EXPECT_EQ(logged.size(), 2u);

    // Without a handler or either display variable, even an accepted address can only be logged.
    setNavigateHandler(nullptr);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    navigateToURL(URLRequest("http://example.com/"));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged.back(), "navigateToURL: no browser to open http://example.com/");
}
