#pragma once

#include <string>

#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"

namespace lumo::net::client::handlers {
class BanghuiProcessor;
}

namespace lumo::ui::displays::family {

class FamilyDataManager;

// The guild module of the game client; null before the client is made.
net::client::handlers::BanghuiProcessor* banghui();
// The data centre's guild manager; null before the hub is made.
FamilyDataManager* familyData();
void systemNotice(const std::string& text);
void openPage(const std::string& code);

// x of an element centred on the stage, the integer halving the guild screens use.
inline double centred(const components::layout::Ctx& c)
{
    return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1);
}

}
