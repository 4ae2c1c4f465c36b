/*
 * Decrypts one entry's data with a password-driven stream of key bytes. initDecrypt() keeps the
 * password and header, and decrypt() later seeds the three keys from that password, checks the
 * encryption header, then decodes the rest. Each decoded byte feeds back into the keys, so bytes
 * must be handled strictly in order.
 */
#include "com/zipreader/crypt/ZipCrypto.h"

#include "com/zipreader/ZipCRC32.h"
#include "com/zipreader/ZipError.h"
#include "com/zipreader/ZipHeader.h"

namespace com::zipreader::crypt {

using runtime::utils::ByteArray;

void ZipCrypto::initDecrypt(const ByteArray& password, const runtime::Ref<ZipHeader>& header)
{
    _password = ByteArray(password.bytes());
    _header = header;
}

void ZipCrypto::initKeys(const uint8_t* password, size_t size)
{
    _key = { S_KEY1, S_KEY2, S_KEY3 };
    for (size_t i = 0; i < size; ++i)
        updateKeys(password[i]);
}

uint8_t ZipCrypto::decryptByte() const
{
    // The | 2 keeps t above zero, and t ^ 1 is its even or odd neighbour. Low bits 0x1234 give
    // 0x1236 * 0x1237, whose second-lowest byte is 0xB5.
    uint32_t t = (_key[2] & 0xFFFF) | 2;
    return uint8_t(((t * (t ^ 1)) >> 8) & 0xFF);
}

void ZipCrypto::updateKeys(uint8_t plain)
{
    _key[0] = ZipCRC32::getCRC32(_key[0], plain);
    _key[1] = _key[1] + (_key[0] & 0xFF);
    _key[1] = _key[1] * 134775813u + 1;
    _key[2] = ZipCRC32::getCRC32(_key[2], _key[1] >> 24);
}

runtime::Ref<ByteArray> ZipCrypto::decrypt(const ByteArray& data)
{
    if (data.length() < CRYPTHEADLEN)
        throw ZipError("password is not match");
    // Writers that stream (flag bit 3) cannot know the CRC when they write the header, so
    // they check against the high byte of the modification time instead.
    uint8_t check = _header && (_header->_bitFlag & ZipHeader::FLAG_DATA_DESCRIPTOR)
        ? uint8_t(_header->_lastModTime >> 8)
        : uint8_t(_header ? _header->_crc32 >> 24 : 0);
    // Reseeding on each call drops the key state an earlier decrypt() left behind.
    initKeys(_password.data(), _password.length());
    const uint8_t* in = data.data();
    uint8_t last = 0;
    for (int i = 0; i < CRYPTHEADLEN; ++i) {
        last = in[i] ^ decryptByte();
        updateKeys(last);
    }
    if (last != check)
        throw ZipError("password is not match");
    auto out = runtime::make<ByteArray>();
    auto& bytes = out->bytes();
    bytes.resize(data.length() - CRYPTHEADLEN);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = in[CRYPTHEADLEN + i] ^ decryptByte();
        updateKeys(bytes[i]);
    }
    return out;
}

}
