#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::team {

template <class Member>
struct SlotsOf;
template <class Owner, class Held, std::size_t N>
struct SlotsOf<std::array<Held, N> Owner::*> {
    using OwnerType = Owner;
    using Type = std::remove_pointer_t<decltype(std::declval<const Held&>().get())>;
    static constexpr std::size_t size = N;
};

// `.bind = &intoSlot<&Page::_attrs, 2>`: a table row of a repeated piece puts its element into
// place I of the page's array of handles, when it is of their type.
template <auto Member, std::size_t I>
bool intoSlot(typename SlotsOf<decltype(Member)>::OwnerType& owner, const runtime::Ref<engine::display::DisplayObject>& element)
{
    using Slots = SlotsOf<decltype(Member)>;
    static_assert(I < Slots::size);
    auto typed = std::dynamic_pointer_cast<typename Slots::Type>(element);
    (owner.*Member)[I] = typed;
    return typed != nullptr;
}

}
