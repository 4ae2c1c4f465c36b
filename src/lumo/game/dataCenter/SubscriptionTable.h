#pragma once

#include <string>
#include <vector>

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/ui/components/PageClass.h"

namespace lumo::game::dataCenter {

// One key of the page subscription table with the page classes that receive it, in
// registration order. Keys read back from the data centre only have no classes.
struct Subscription {
    AnyDataKey key;
    std::vector<ui::components::PageClass> pages;
};

const std::vector<Subscription>& subscriptionTable();

}
