#pragma once

#include "runtime/Errors.h"

namespace engine::errors {

// An abstract operation was called on a class that does not implement it.
class AbstractMethodError : public runtime::Error {
public:
    explicit AbstractMethodError(std::string message = {}, int id = 0) : Error(std::move(message), id) {}
    const char* name() const override { return "AbstractMethodError"; }
};

}
