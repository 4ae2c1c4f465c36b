#pragma once

#include "runtime/Errors.h"

namespace engine::errors {

// An operation needs the GPU context, and the engine has none.
class MissingContextError : public runtime::Error {
public:
    explicit MissingContextError(std::string message = {}, int id = 0) : Error(std::move(message), id) {}
    const char* name() const override { return "MissingContextError"; }
};

}
