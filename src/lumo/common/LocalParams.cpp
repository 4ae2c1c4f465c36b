#include "lumo/common/LocalParams.h"

#include "lumo/common/CommonReset.h"
#include <memory>

#include "lumo/common/LocalParamsFile.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/SecureStore.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common {

using runtime::Value;

LocalParams& LocalParams::getInstance()
{
    return resettableInstance(_CreateInternal, [] { return std::make_unique<LocalParams>(); });
}

LocalParams::LocalParams()
{
    if (!_CreateInternal)
        throw runtime::Error("Please Use LocalParams.getInstance() instead!");
    readFrom();
}

Value LocalParams::objInited()
{
    Value o = Value::newObject();
    o.set(PARAM_FINISH_MOVE_QEZIP, 0);
    o.set(PARAM_BGM_MUTE, 0);
    o.set(PARAM_BGM_VOLUMN, 100);
    o.set(PARAM_BTN_SOUND_OPEN, 1);
    o.set(PARAM_BUFF_OPEN, 1);
    return o;
}

void LocalParams::readFrom()
{
    _localParams = LocalParamsFile::load(objInited());
    movePasswordToSecureStore();
}

// An older file may still hold the password; it leaves the file only once the secure
// store has it.
void LocalParams::movePasswordToSecureStore()
{
    if (!_localParams.has(PARAM_PASSWORD))
        return;
    try {
        runtime::SecureStore::setItem(PARAM_PASSWORD, *runtime::utils::ByteArray::fromString(_localParams[PARAM_PASSWORD].toString()));
        _localParams.asObject().remove(PARAM_PASSWORD);
        writeTo();
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("[LocalParams] password kept in place, secure store refused it: ") + e.what());
    }
}

void LocalParams::writeTo()
{
    // A failed write is logged by the file writer; memory stays the master copy and the
    // next change writes everything again.
    LocalParamsFile::save(_localParams);
}

std::optional<std::string> LocalParams::readString(std::string_view key)
{
    if (key == PARAM_PASSWORD) {
        if (_unsavedPassword)
            return _unsavedPassword;
        if (_localParams.has(PARAM_PASSWORD))
            return _localParams[PARAM_PASSWORD].toString();
        if (auto bytes = runtime::SecureStore::getItem(PARAM_PASSWORD)) {
            bytes->setPosition(0);
            return bytes->readUTFBytes(bytes->length());
        }
        return std::nullopt;
    }
    if (_localParams.has(key))
        return _localParams[key].toString();
    Value defaults = objInited();
    if (defaults.has(key)) {
        std::string text = defaults[key].toString();
        writeString(key, text);
        return text;
    }
    return std::nullopt;
}

int32_t LocalParams::readInt(std::string_view key)
{
    if (_localParams.has(key))
        return _localParams[key].toInt32();
    Value defaults = objInited();
    if (defaults.has(key)) {
        int32_t value = defaults[key].toInt32();
        writeInt(key, value);
        return value;
    }
    return -1;
}

void LocalParams::writeString(std::string_view key, std::string_view value, bool save)
{
    if (key == PARAM_PASSWORD) {
        try {
            runtime::SecureStore::setItem(PARAM_PASSWORD, *runtime::utils::ByteArray::fromString(value));
            _unsavedPassword.reset();
            if (_localParams.asObject().remove(PARAM_PASSWORD) && save)
                writeTo();
        } catch (const runtime::Error& e) {
            // Never written to the parameter file in the clear; kept for this run only.
            _unsavedPassword = std::string(value);
            runtime::trace(std::string("[LocalParams] password not saved: ") + e.what());
        }
        return;
    }
    _localParams.set(key, Value(std::string(value)));
    if (save)
        writeTo();
}

void LocalParams::writeInt(std::string_view key, int32_t value, bool save)
{
    _localParams.set(key, Value(value));
    if (save)
        writeTo();
}

}
