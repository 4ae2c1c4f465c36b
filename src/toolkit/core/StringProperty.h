#pragma once

#include <string_view>

#include "runtime/Object.h"

namespace toolkit::core {

// A named-property entry for a text property whose setter takes a string_view.
template <auto Getter, auto Setter>
runtime::PropertyEntry stringProperty(std::string_view name)
{
    using C = typename runtime::detail::MemberTraits<decltype(Getter)>::Class;
    return { name, [](runtime::Object& o) -> runtime::Value { return runtime::Value((static_cast<C&>(o).*Getter)()); },
        [](runtime::Object& o, const runtime::Value& v) { (static_cast<C&>(o).*Setter)(v.toString()); } };
}

}
