#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Object.h"

namespace runtime {

// Classes that code looks up by their dotted name ("runtime.text.StageText") instead of
// linking to them, so that it can fall back to something else where the class is missing.
// The platform's optional classes are registered from the start; tests may remove them.
class ClassRegistry {
public:
    using Factory = std::function<Ref<Object>(std::span<const Value> arguments)>;

    ClassRegistry() = delete;

    static void registerClass(std::string name, Factory factory);
    static void unregisterClass(std::string_view name);
    static bool hasClass(std::string_view name);
    // The class's factory; ReferenceError "Variable <name> is not defined." when absent.
    static const Factory& getClass(std::string_view name);
    static Ref<Object> newInstance(std::string_view name, std::span<const Value> arguments = {});
};

}
