#pragma once

#include "runtime/Object.h"
#include "runtime/utils/ByteArray.h"

namespace com::zipreader {
class ZipEntry;
class ZipHeader;
}

namespace com::zipreader::crypt {

// A decryptor the reader may be given for encrypted entries.
class ICrypto : public runtime::Object {
public:
    virtual bool checkDecrypt(const ZipEntry& entry) = 0;
    virtual void initDecrypt(const runtime::utils::ByteArray& password, const runtime::Ref<ZipHeader>& header) = 0;
    // The plain bytes after the encryption header; raises ZipError when the password fails.
    virtual runtime::Ref<runtime::utils::ByteArray> decrypt(const runtime::utils::ByteArray& data) = 0;
};

}
