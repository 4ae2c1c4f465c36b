#pragma once

// The own-account pages' fixture: the entry pages' world with the account scripts on the
// fixture world, the stored account and password, and the native editor's settings of a field.

#include <fstream>
#include <iterator>
#include <string>

#include "lumo/ui/displays/login/FormFactory.h"
#include "platforms/PlatformConstants.h"
#include "runtime/SecureStore.h"
#include "support/GameServerFixture.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"
#include "toplevel/RequestConfig.h"
#include "../entry/EntryPageTest.h"

namespace entry_test {

class AccountPagesTest : public EntryPageTest {
protected:
    void SetUp() override
    {
        EntryPageTest::SetUp();
        RequestConfig::channelUrl = server.url("/account/");
    }
    void TearDown() override
    {
        RequestConfig::channelUrl.clear();
        EntryPageTest::TearDown();
        platforms::PlatformConstants::platformFlag = 0;
    }
    template <class T>
    runtime::Ref<T> open(const std::string& code)
    {
        EXPECT_TRUE(openPage(code));
        frames(3);
        return page<T>();
    }
    static runtime::Value editor(toolkit::controls::TextInput& input, const char* name)
    {
        return input.textEditorProperties()->getProperty(name);
    }
    static bool masked(toolkit::controls::TextInput& input) { return editor(input, "displayAsPassword").toBoolean(); }
    static uint32_t colour(toolkit::controls::TextInput& input)
    {
        return static_cast<uint32_t>(editor(input, "color").toNumber());
    }
    std::string storedFile() const
    {
        std::ifstream in(dir / "localParams.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::string securePassword()
    {
        auto secret = runtime::SecureStore::getItem("password");
        return secret ? secret->toString() : std::string();
    }
    // Focuses the field as a tap would and types into it.
    void typeInto(toolkit::controls::TextInput& input, const std::string& text)
    {
        input.setFocus();
        frames(2);
        type(text);
    }

    testing_support::GameServerFixture server { { .world = true, .release = {} } };
};

}
