#pragma once

#include "runtime/Errors.h"

namespace com::zipreader {

// Raised by the synchronous reads of the reader and by decryption.
class ZipError : public runtime::Error {
public:
    explicit ZipError(std::string message = {}, int id = 0) : runtime::Error(std::move(message), id) {}
    const char* name() const override { return "ZipError"; }
};

}
