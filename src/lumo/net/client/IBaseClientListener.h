#pragma once

#include "runtime/Errors.h"

namespace lumo::net::client {

// Told when the network client's connection comes and goes.
class IBaseClientListener {
public:
    virtual ~IBaseClientListener() = default;

    virtual void onConnection() = 0;
    // false: the other side closed the socket; true: disconnect() ran or a socket error.
    virtual void onConnectionLost(bool flag = false) = 0;
    // Never called by the client itself; a module handler may report a reply it cannot read.
    virtual void onDecodingError(const runtime::Error& error) = 0;
};

}
