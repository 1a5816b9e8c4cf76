#pragma once

#include <cstdint>
#include <string_view>

// The standard CRC-32, by which the server names the content of a bundle.
namespace CRC32 {

std::uint32_t GetCRC32(std::string_view buffer);
// The checksum of a stretch of the buffer; 0 when the stretch does not lie inside it.
std::uint32_t Update(std::string_view buffer, int offset, int count);

}  // namespace CRC32
