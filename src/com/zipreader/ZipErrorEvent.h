#pragma once

#include "runtime/events/Event.h"

namespace com::zipreader {

// Why an entry could not be delivered; the run of the reader ends with it.
class ZipErrorEvent : public runtime::events::ErrorEvent {
public:
    static constexpr const char* ZIP_NO_SUCH_METHOD = "ZipNoSuchMethod";
    static constexpr const char* ZIP_PASSWORD_ERROR = "ZipPasswordError";
    // The entry's stored bytes are damaged: a bad local header, data outside the file, a
    // stream that does not inflate, or a size or CRC-32 that differs from the directory's.
    static constexpr const char* ZIP_DATA_ERROR = "ZipDataError";

    explicit ZipErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = {}, int id = 0)
        : ErrorEvent(std::move(type), std::move(text), id, bubbles, cancelable)
    {
    }
    std::string className() const override { return "com.zipreader::ZipErrorEvent"; }
};

}
