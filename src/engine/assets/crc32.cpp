/*
 * Computes checksums with zlib's crc32_z, starting from 0 on each call, so no state carries over.
 */
#include "engine/assets/crc32.h"

#include <zlib.h>

std::uint32_t CRC32::GetCRC32(std::string_view buffer) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(buffer.data()), buffer.size()));
}

std::uint32_t CRC32::Update(std::string_view buffer, int offset, int count) {
    // Compares the count with what is left after the offset, because offset + count could overflow
    // an int.
    if (offset < 0 || count < 0 || count > std::ssize(buffer) - offset) return 0;
    return GetCRC32(buffer.substr(offset, count));
}
