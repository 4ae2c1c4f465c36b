/*
 * Abstract interface through which framework code sizes, enables, validates and disposes a control
 * without knowing its class. Every method is pure virtual and no state is held here. Interfaces
 * such as ITextEditor and IToggle inherit it virtually, so a class that implements several of them
 * has a single IToolkitControl base.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace toolkit::core {

class TokenList;

// How the validation queue and the toggle groups see a control. The display-object and
// dispatcher members of a control are reached through displayObject().
class IToolkitControl {
public:
    virtual ~IToolkitControl() = default;

    virtual engine::display::DisplayObject* displayObject() = 0;

    // Unlike the minimum and maximum getters, width() and height() are not const, so an
    // implementation may update itself while answering.
    virtual double width() = 0;
    virtual void setWidth(double value) = 0;
    virtual double height() = 0;
    virtual void setHeight(double value) = 0;
    virtual double minWidth() const = 0;
    virtual void setMinWidth(double value) = 0;
    virtual double minHeight() const = 0;
    virtual void setMinHeight(double value) = 0;
    virtual double maxWidth() const = 0;
    virtual void setMaxWidth(double value) = 0;
    virtual double maxHeight() const = 0;
    virtual void setMaxHeight(double value) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
    virtual bool isInitialized() const = 0;
    virtual const std::string& name() const = 0;
    virtual void setName(std::string_view value) = 0;
    virtual const runtime::Ref<TokenList>& nameList() const = 0;
    virtual void setSize(double width, double height) = 0;
    virtual void validate() = 0;
    virtual void dispose() = 0;
};

}
