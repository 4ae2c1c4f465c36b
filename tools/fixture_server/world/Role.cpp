// Role module (8): the role bag is the crew the world keeps.
#include "world/Handlers.h"

namespace fixture::world {

const Registrar ROLE_MODULE { {}, { { "roles", 8, 1, "roles" } } };

}
