#pragma once

// The message of the error of type E an action throws, or "no error".

#include <functional>
#include <string>

namespace testing_support {

template <class E>
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& error) {
        return error.message();
    }
    return "no error";
}

}
