#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "lumo/ui/components/VQToolkitControl.h"
#include "runtime/Object.h"

namespace lumo::ui::components {

// A page class as data: the subscription table, the page registry and the hub's one-instance
// store name classes, make instances of them and test pages against them.
struct PageClass {
    std::string name;
    std::type_index type = typeid(void);
    std::function<runtime::Ref<VQToolkitControl>()> create;
    // Subclasses count, as with the script's `is`.
    std::function<bool(const runtime::Object&)> isInstance;

    template <class T>
    static PageClass of()
    {
        return { T::NAME, typeid(T), [] { return runtime::make<T>(); },
            [](const runtime::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; } };
    }
};

}
