#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"

namespace toolkit::core {

// A bag of named values that reports every write and delete to its change callbacks, so a
// control can collect a child's properties before the child exists and copy them onto it
// by name at its next draw. A change callback is a Listener taking (PropertyProxy*, const
// Value& name); member listeners compare by object and member, so they can be removed.
class PropertyProxy final : public runtime::Object {
public:
    explicit PropertyProxy(runtime::Listener onChangeCallback = {});

    std::string className() const override { return "toolkit.core::PropertyProxy"; }

    // Writes every member of an object value, in its order, each write reported.
    static runtime::Ref<PropertyProxy> fromObject(const runtime::Value& source, runtime::Listener onChangeCallback = {});
    // A control's setter of a child's properties: a proxy is kept as it is, an object becomes
    // a proxy of its members, anything else an empty one; `onChange` moves from the proxy held
    // to the new one. False, and nothing changed, when the value is the proxy held.
    static bool replace(runtime::Ref<PropertyProxy>& held, const runtime::Value& value, const runtime::Listener& onChange);

    // Undefined for a name never written.
    runtime::Value getProperty(std::string_view name) override;
    // Reported on every write, also of an unchanged value.
    void setProperty(std::string_view name, const runtime::Value& value) override;
    bool hasProperty(std::string_view name) const;
    // Always true; reported even for a name never written.
    bool deleteProperty(std::string_view name);
    // The read in attribute form: makes a nested bag under the name on first read, whose
    // changes are reported here as changes of that name.
    runtime::Value getAttribute(std::string_view name);

    // Enumeration in order of first write: cursors 1..n, 0 at the end.
    int32_t nextNameIndex(int32_t index) const;
    std::string nextName(int32_t index) const;
    runtime::Value nextValue(int32_t index) const;
    const runtime::ValueObject::Entries& entries() const { return _storage.entries(); }

    void addOnChangeCallback(const runtime::Listener& callback);
    void removeOnChangeCallback(const runtime::Listener& callback);
    void fireOnChangeCallback(const std::string& forName);

private:
    void subProxy_onChange(PropertyProxy* proxy, const runtime::Value& name);

    std::string _subProxyName;
    std::vector<runtime::Listener> _onChangeCallbacks;
    // Names in order of first write: the map keeps insertion order and a delete drops the key.
    runtime::ValueObject _storage;
};

}
