/*
 * Carries a list of argument strings and a directory to listeners, in an event that neither
 * bubbles nor can be cancelled.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/events/Event.h"

namespace runtime::events {

class InvokeEvent : public Event {
public:
    static constexpr const char* INVOKE = "invoke";

    /* Takes both values by copy or move, so the event owns them; references from the getters last
       only as long as the event. */
    InvokeEvent(std::string type, std::vector<std::string> arguments = {}, std::string currentDirectory = {})
        : Event(std::move(type)), mArguments(std::move(arguments)), mCurrentDirectory(std::move(currentDirectory)) {}

    std::string className() const override { return "runtime.events::InvokeEvent"; }

    const std::vector<std::string>& arguments() const { return mArguments; }
    const std::string& currentDirectory() const { return mCurrentDirectory; }

private:
    std::vector<std::string> mArguments;
    std::string mCurrentDirectory;
};

}
