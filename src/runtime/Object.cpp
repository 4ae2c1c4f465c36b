/*
 * Resolves named properties through a chain of per-class tables, from the class's own up to its
 * bases, and calls the accessor function found there. Reading and writing share one lookup; an
 * entry lacking the half that is asked for raises the same error as a missing name.
 */
#include "runtime/Object.h"

#include "runtime/Errors.h"

namespace runtime {

// The first hit wins, so a derived entry without a setter makes the name read-only even where a
// base entry could set it.
const PropertyEntry* PropertyTable::find(std::string_view name) const
{
    for (const PropertyTable* table = this; table; table = table->base) {
        for (const PropertyEntry& e : table->entries) {
            if (e.name == name)
                return &e;
        }
    }
    return nullptr;
}

const PropertyTable& Object::staticPropertyTable()
{
    static const PropertyTable table {};
    return table;
}

bool Object::hasProperty(std::string_view name) const
{
    return propertyTable().find(name) != nullptr;
}

Value Object::getProperty(std::string_view name)
{
    const PropertyEntry* e = propertyTable().find(name);
    if (!e || !e->get)
        throw ReferenceError("Property " + std::string(name) + " not found on " + className() + " and there is no default value.", 1069);
    return e->get(*this);
}

void Object::setProperty(std::string_view name, const Value& value)
{
    const PropertyEntry* e = propertyTable().find(name);
    if (!e || !e->set)
        throw ReferenceError("Cannot create property " + std::string(name) + " on " + className() + ".", 1056);
    e->set(*this, value);
}

std::string shortClassName(const Object& object)
{
    std::string name = object.className();
    size_t at = name.rfind("::");
    // "a.b::C" has its last "::" at 3, so the name starts at 5: "C".
    return at == std::string::npos ? name : name.substr(at + 2);
}

}
