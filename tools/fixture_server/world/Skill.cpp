// Skill module (6): the skill bag the line-up's skills come from.
#include "world/Handlers.h"

namespace fixture::world {

const Registrar SKILL_MODULE { {}, { { "skills", 6, 1, "skills" } } };

}
