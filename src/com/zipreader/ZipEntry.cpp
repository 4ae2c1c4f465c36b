/*
 * Prints the directory's CRC-32 as text, so 0x0000ab12 becomes ab12.
 */
#include "com/zipreader/ZipEntry.h"

#include <cstdio>

namespace com::zipreader {

std::string ZipEntry::getCrc32() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", _header->_crc32);
    return text;
}

}
