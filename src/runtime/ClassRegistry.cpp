/*
 * Keeps a map from dotted class names to factory functions that build objects from script values.
 * The map is built with the platform's optional classes on first use and shared by all callers.
 * newInstance goes through getClass, so an absent name ends in a ReferenceError before anything is
 * built.
 */
#include "runtime/ClassRegistry.h"

#include <map>

#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "runtime/text/StageText.h"
#include "runtime/text/StageTextInitOptions.h"

namespace runtime {

namespace {

using Registry = std::map<std::string, ClassRegistry::Factory, std::less<>>;

Registry builtins()
{
    return {
        { "runtime.text.StageTextInitOptions",
            [](std::span<const Value> args) -> Ref<Object> {
                return make<text::StageTextInitOptions>(!args.empty() && args[0].toBoolean());
            } },
        { "runtime.text.StageText",
            [](std::span<const Value> args) -> Ref<Object> {
                return make<text::StageText>(args.empty() ? nullptr : args[0].as<text::StageTextInitOptions>());
            } },
    };
}

Registry& registry()
{
    static Registry& classes = [] () -> Registry& {
        static Registry made = builtins();
        // A test that removes a platform class gives it back to the next.
        registerSingletonReset([] { made = builtins(); });
        return made;
    }();
    return classes;
}

}

void ClassRegistry::registerClass(std::string name, Factory factory)
{
    // Registering a name again replaces its earlier factory.
    registry()[std::move(name)] = std::move(factory);
}

void ClassRegistry::unregisterClass(std::string_view name)
{
    auto& classes = registry();
    if (auto it = classes.find(name); it != classes.end())
        classes.erase(it);
}

bool ClassRegistry::hasClass(std::string_view name)
{
    return registry().contains(name);
}

const ClassRegistry::Factory& ClassRegistry::getClass(std::string_view name)
{
    auto& classes = registry();
    auto it = classes.find(name);
    // An entry holding an empty std::function counts as absent here, because calling it would
    // throw std::bad_function_call instead.
    if (it == classes.end() || !it->second)
        throw ReferenceError("Variable " + std::string(name) + " is not defined.");
    // The reference points into the map, so it must not be kept past the removal of that class.
    return it->second;
}

Ref<Object> ClassRegistry::newInstance(std::string_view name, std::span<const Value> arguments)
{
    return getClass(name)(arguments);
}

}
