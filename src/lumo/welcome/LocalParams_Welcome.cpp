/*
 * Keeps the local parameters as one object in memory, loaded when the single instance is built.
 * Reads are answered from that object; writes change it and, unless told otherwise, save it whole
 * at once.
 */
#include "lumo/welcome/LocalParams_Welcome.h"

#include "lumo/common/CommonReset.h"
#include "lumo/common/LocalParamsFile.h"
#include "runtime/Errors.h"
#include "runtime/Singletons.h"

namespace lumo::welcome {

LocalParams_Welcome& LocalParams_Welcome::getInstance()
{
    // The constructor throws while _CreateInternal is false, so the instance has to be made
    // through this guard.
    if (!_Instance)
        _Instance = common::makeGuarded(_CreateInternal, [] { return std::make_unique<LocalParams_Welcome>(); });
    return *_Instance;
}

LocalParams_Welcome::LocalParams_Welcome()
{
    if (!_CreateInternal)
        throw runtime::Error("Please Use LocalParams.getInstance() instead!");
    readFrom();
}

runtime::Value LocalParams_Welcome::objInited()
{
    runtime::Value value = runtime::Value::newObject();
    value.set(PARAM_FINISH_MOVE_QEZIP, 0);
    return value;
}

// A missing, unreadable or non-object file is set aside by the shared reader, which then
// writes the new store.
void LocalParams_Welcome::readFrom()
{
    _localParams = lumo::common::LocalParamsFile::load(objInited());
}

void LocalParams_Welcome::writeTo()
{
    lumo::common::LocalParamsFile::save(_localParams);
}

std::string LocalParams_Welcome::readString(const std::string& key) const
{
    return _localParams.has(key) ? _localParams[key].toString() : std::string();
}

int32_t LocalParams_Welcome::readInt(const std::string& key) const
{
    // A missing key gives -1, which a caller cannot tell from a stored -1.
    return _localParams.has(key) ? _localParams[key].toInt32() : -1;
}

void LocalParams_Welcome::writeString(const std::string& key, const std::string& value, bool save)
{
    // With `save` false the change stays in memory until a later saving write or writeTo(), so
    // several keys can share one file write.
    _localParams.set(key, value);
    if (save)
        writeTo();
}

void LocalParams_Welcome::writeInt(const std::string& key, int32_t value, bool save)
{
    _localParams.set(key, value);
    if (save)
        writeTo();
}

// References from getInstance() dangle after this, and unsaved changes are lost; the next
// getInstance() loads the file again.
void LocalParams_Welcome::resetInstance() { _Instance.reset(); }

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::LocalParams_Welcome::resetInstance(); });
}
