/*
 * Declares a decryptor that callers prepare with initDecrypt() before decrypt() runs. The
 * keystream helpers share one running key state: initKeys() restarts it, decryptByte() reads it
 * without moving it, and updateKeys() advances it by one plain byte.
 */
#pragma once

#include <array>
#include <cstdint>

#include "com/zipreader/crypt/ICrypto.h"

namespace com::zipreader::crypt {

// The traditional PKWARE encryption, decrypting side.
class ZipCrypto : public ICrypto {
public:
    static constexpr int CRYPTHEADLEN = 12;
    static constexpr uint32_t S_KEY1 = 0x12345678;
    static constexpr uint32_t S_KEY2 = 0x23456789;
    static constexpr uint32_t S_KEY3 = 0x34567890;

    std::string className() const override { return "com.zipreader.crypt::ZipCrypto"; }

    bool checkDecrypt(const ZipEntry&) override { return true; }
    void initDecrypt(const runtime::utils::ByteArray& password, const runtime::Ref<ZipHeader>& header) override;
    runtime::Ref<runtime::utils::ByteArray> decrypt(const runtime::utils::ByteArray& data) override;

    // Keystream helpers, also used by the tests' writer to encrypt.
    void initKeys(const uint8_t* password, size_t size);
    uint8_t decryptByte() const;
    void updateKeys(uint8_t plain);

private:
    // Zero until initKeys() seeds it; each updateKeys() call recomputes the three words in index
    // order.
    std::array<uint32_t, 3> _key {};
    runtime::Ref<ZipHeader> _header;
    runtime::utils::ByteArray _password;
};

}
