#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"

namespace toolkit::core {

// The ordered names of a control; its value is the names joined by single blanks.
class TokenList : public runtime::Object {
public:
    TokenList() = default;

    std::string className() const override { return "toolkit.core::TokenList"; }

    virtual std::string value() const;
    // Split at every single blank, empty parts kept: "" is one empty name.
    virtual void setValue(std::string_view value);
    virtual int32_t length() const { return static_cast<int32_t>(names.size()); }
    // Null (nullptr) when out of range.
    virtual const std::string* item(int32_t index) const;
    virtual void add(std::string_view name);
    virtual void remove(std::string_view name);
    virtual void toggle(std::string_view name);
    virtual bool contains(std::string_view name) const;

protected:
    std::vector<std::string> names;
};

}
