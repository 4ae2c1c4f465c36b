#pragma once

#include <string>

namespace fixture::world {

class Turn;

// The player's post in the own guild (0 without a guild: no post) and name in it, as the guild
// module keeps them, for the guild's other actions.
int guildPost(Turn& turn);
std::string guildMemberName(Turn& turn);

}
