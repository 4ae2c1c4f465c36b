#pragma once

#include "runtime/events/Event.h"
#include "runtime/utils/ByteArray.h"

namespace com::zipreader {

class ZipEntry;

// One delivered entry. The reader inflates and checks the bytes before it dispatches, so
// `data` is always the entry's uncompressed content.
class ZipEvent : public runtime::events::Event {
public:
    static constexpr const char* ZIP_LOAD_DATA = "zipLoadData";
    static constexpr const char* ZIP_DATA_UNCOMPRESS = "zipDataUncompress";
    static constexpr const char* ZIP_DATA_COMPRESS = "zipDataCompress";
    static constexpr const char* ZIP_FILE_CREATED = "zipFileCreated";

    explicit ZipEvent(std::string type) : Event(std::move(type)) {}
    std::string className() const override { return "com.zipreader::ZipEvent"; }

    const runtime::Ref<ZipEntry>& entry() const { return mEntry; }
    const runtime::Ref<runtime::utils::ByteArray>& data() const { return mData; }
    void setEntry(runtime::Ref<ZipEntry> entry) { mEntry = std::move(entry); }
    void setData(runtime::Ref<runtime::utils::ByteArray> data) { mData = std::move(data); }

private:
    runtime::Ref<ZipEntry> mEntry;
    runtime::Ref<runtime::utils::ByteArray> mData;
};

}
