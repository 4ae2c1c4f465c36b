// Which keys reach a page is the hub's subscription table; a page's routes only say what it
// does with them. A key a page routes but the table never sends it is a page that waits for
// data that cannot come.

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "lumo/game/dataCenter/SubscriptionTable.h"
#include "lumo/ui/PageRegistry.h"
#include "support/PageTest.h"
#include "support/PageTestSamplePage.h"

using lumo::ui::components::PageClass;

namespace {

class ShellRoutedKeys : public testing_support::PageTest {
protected:
    // The keys the class routes that the hub's table does not send to it.
    std::vector<std::string> unsentRoutes(const PageClass& cls)
    {
        std::vector<std::string> unsent;
        auto page = cls.create();
        for (const auto& key : page->routedKeys()) {
            const auto& pages = hub()->registeredPages(key);
            if (std::none_of(pages.begin(), pages.end(), [&](const PageClass& p) { return p.type == cls.type; }))
                unsent.push_back(key);
        }
        page->dispose();
        return unsent;
    }
};

TEST_F(ShellRoutedKeys, EveryKeyAPageRoutesIsOneTheHubSendsIt)
{
    // Every page class the shell can show or the hub can send to.
    std::map<std::type_index, PageClass> classes;
    for (const auto& [code, entry] : lumo::ui::pageRegistry())
        classes.emplace(entry.cla.type, entry.cla);
    for (const auto& subscription : lumo::game::dataCenter::subscriptionTable()) {
        for (const auto& page : subscription.pages)
            classes.emplace(page.type, page);
    }
    ASSERT_GT(classes.size(), 60u);
    // Routes a page only feeds itself: the guild pages' title bar inherits its base's route and
    // is told the player record only when it is built or comes back to the stage.
    const std::map<std::string, std::vector<std::string>> ownDeliveries {
        { "lumo.ui.displays.title::TitleInfoForFamily", { "playerData" } },
    };
    for (const auto& [type, cls] : classes) {
        auto own = ownDeliveries.find(cls.name);
        EXPECT_EQ(unsentRoutes(cls), own == ownDeliveries.end() ? std::vector<std::string>() : own->second) << cls.name;
    }

    // The check itself: the sample page's keys are in no table.
    EXPECT_EQ(unsentRoutes(PageClass::of<testing_support::SamplePage>()),
        (std::vector<std::string> { "SampleData", "SampleCount" }));
}

}
