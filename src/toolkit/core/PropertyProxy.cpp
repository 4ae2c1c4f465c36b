/*
 * Stores named values and tells its callbacks the name of each one that is set or deleted.
 * getAttribute creates nested proxies on demand, and a change inside one is reported by its parent
 * under the nested proxy's name. replace lets an owner swap the proxy it holds and moves its
 * callback along.
 */
#include "toolkit/core/PropertyProxy.h"

namespace toolkit::core {

using runtime::Listener;
using runtime::Value;

PropertyProxy::PropertyProxy(Listener onChangeCallback)
{
    if (onChangeCallback)
        _onChangeCallbacks.push_back(std::move(onChangeCallback));
}

runtime::Ref<PropertyProxy> PropertyProxy::fromObject(const Value& source, Listener onChangeCallback)
{
    // The callback is registered before the copy, so it runs once for each entry copied.
    auto proxy = runtime::make<PropertyProxy>(std::move(onChangeCallback));
    if (source.isObject()) {
        // A copy: a callback may change the source while it is walked.
        auto entries = source.asObject().entries();
        for (auto& [name, value] : entries)
            proxy->setProperty(name, value);
    }
    return proxy;
}

bool PropertyProxy::replace(runtime::Ref<PropertyProxy>& held, const Value& value, const Listener& onChange)
{
    auto proxy = value.as<PropertyProxy>();
    if (proxy && proxy == held)
        return false;
    // A value that is not a proxy is copied into a new one, which stays empty if the value is not
    // an object. No callback is passed, so the copying notifies nobody.
    if (!proxy)
        proxy = fromObject(value);
    if (held)
        held->removeOnChangeCallback(onChange);
    held = std::move(proxy);
    held->addOnChangeCallback(onChange);
    return true;
}

Value PropertyProxy::getProperty(std::string_view name)
{
    return _storage.get(name);
}

void PropertyProxy::setProperty(std::string_view name, const Value& value)
{
    // The old value is not compared, so storing an equal value notifies as well.
    _storage.set(name, value);
    fireOnChangeCallback(std::string(name));
}

bool PropertyProxy::hasProperty(std::string_view name) const
{
    return _storage.has(name);
}

bool PropertyProxy::deleteProperty(std::string_view name)
{
    // Notifies and returns true even when the name was not stored.
    _storage.remove(name);
    fireOnChangeCallback(std::string(name));
    return true;
}

Value PropertyProxy::getAttribute(std::string_view name)
{
    if (!_storage.has(name)) {
        auto sub = runtime::make<PropertyProxy>(runtime::listener(this, &PropertyProxy::subProxy_onChange));
        sub->_subProxyName = std::string(name);
        _storage.set(name, Value(sub));
        fireOnChangeCallback(std::string(name));
    }
    // Read again because a callback may have replaced the new proxy.
    return _storage.get(name);
}

int32_t PropertyProxy::nextNameIndex(int32_t index) const
{
    // Indices are one-based and 0 means both start and end: with two entries the sequence is 0, 1,
    // 2, 0.
    return index < static_cast<int32_t>(_storage.size()) ? index + 1 : 0;
}

std::string PropertyProxy::nextName(int32_t index) const
{
    return _storage.entries().at(static_cast<size_t>(index - 1)).first;
}

Value PropertyProxy::nextValue(int32_t index) const
{
    return _storage.entries().at(static_cast<size_t>(index - 1)).second;
}

void PropertyProxy::addOnChangeCallback(const Listener& callback)
{
    _onChangeCallbacks.push_back(callback);
}

void PropertyProxy::removeOnChangeCallback(const Listener& callback)
{
    for (auto it = _onChangeCallbacks.begin(); it != _onChangeCallbacks.end(); ++it) {
        // Removes the first match only, so a callback added twice needs two removals.
        if (*it == callback) {
            _onChangeCallbacks.erase(it);
            return;
        }
    }
}

void PropertyProxy::fireOnChangeCallback(const std::string& forName)
{
    // A callback may add or remove callbacks; the ones present when the change happened run.
    auto callbacks = _onChangeCallbacks;
    Value name(forName);
    for (auto& callback : callbacks)
        callback(this, name);
}

void PropertyProxy::subProxy_onChange(PropertyProxy* proxy, const Value&)
{
    // Setting "size" on the proxy from getAttribute("label") reports "label" here, not "size".
    fireOnChangeCallback(proxy->_subProxyName);
}

}
