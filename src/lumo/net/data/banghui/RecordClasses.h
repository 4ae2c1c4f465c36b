#pragma once

#include "lumo/net/Forward.h"

// The guild package's record classes, declared for what names them without reading them (the
// guild listener, the client data keys).
