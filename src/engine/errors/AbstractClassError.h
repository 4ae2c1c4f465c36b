#pragma once

#include "runtime/Errors.h"

namespace engine::errors {

// An abstract class, or a class of static members only, was instantiated directly.
class AbstractClassError : public runtime::Error {
public:
    explicit AbstractClassError(std::string message = {}, int id = 0) : Error(std::move(message), id) {}
    const char* name() const override { return "AbstractClassError"; }
};

}
