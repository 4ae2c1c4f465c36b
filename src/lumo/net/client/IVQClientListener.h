#pragma once

#include "lumo/net/client/IBaseClientListener.h"

namespace lumo::net::client {

// The listener type of the game's client object; it adds nothing to the base.
class IVQClientListener : public IBaseClientListener {};

}
