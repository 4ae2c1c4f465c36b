#pragma once

// The one road by which data managers ask the server: a request goes through the processor of
// its module on the game client, with the loading indicator first where the feature shows it;
// the reply handler hides it again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "lumo/net/Forward.h"

namespace lumo::ui::data::support {

// The loading indicator a request shows before it goes (ticks of its time-out, text).
struct Indicator {
    int32_t time = 10;
    std::string text;
};

// Calls `request` with the game client; false, and nothing shown, while no client exists.
bool send(const std::function<void(net::client::VQClient&)>& request,
    const std::optional<Indicator>& loading = std::nullopt);

// The bags that a manager asks for again after a reply changed them (action 1 of the module).
enum class Bag { Equip, Skill, Item, Role };
bool refreshBag(Bag bag);

// A reply came: the indicator its request showed goes.
void replyArrived();

}
