/*
 * Gives the runtime a family of exceptions that can be caught singly, as Error, or as
 * std::exception. The macro stamps out the subclasses, which differ only in type and in the text
 * name() returns.
 */
#pragma once

#include <exception>
#include <string>

namespace runtime {

// The platform's error classes. `what()` is the message; `errorID` is the numeric id the
// platform attaches (0 where none is given).
class Error : public std::exception {
public:
    explicit Error(std::string message = {}, int id = 0) : mMessage(std::move(message)), mErrorID(id) {}

    // The pointer refers to the error's own string and is valid only while that error lives.
    const char* what() const noexcept override { return mMessage.c_str(); }
    const std::string& message() const { return mMessage; }
    int errorID() const { return mErrorID; }
    virtual const char* name() const { return "Error"; }

private:
    std::string mMessage;
    int mErrorID;
};

// Inherits the constructors of Error, so every subclass takes the same message and id.
#define RUNTIME_ERROR_CLASS(Name)                                 \
    class Name : public Error {                                   \
    public:                                                       \
        using Error::Error;                                       \
        const char* name() const override { return #Name; }       \
    };

RUNTIME_ERROR_CLASS(ArgumentError)
RUNTIME_ERROR_CLASS(RangeError)
RUNTIME_ERROR_CLASS(IllegalOperationError)
RUNTIME_ERROR_CLASS(TypeError)
RUNTIME_ERROR_CLASS(ReferenceError)
RUNTIME_ERROR_CLASS(IOError)
RUNTIME_ERROR_CLASS(EOFError)
RUNTIME_ERROR_CLASS(SecurityError)

#undef RUNTIME_ERROR_CLASS

}
