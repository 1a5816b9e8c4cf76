#pragma once

#include <cstddef>
#include <cstdint>

namespace net {

// What the kernel tells of a TCP socket's traffic; 0 when it does not say.

// Bytes that have arrived from the peer, read or not.
std::uint64_t BytesReceived(int socket);
// Bytes handed to the kernel that it has not sent yet.
std::size_t UnsentBytes(int socket);

}  // namespace net
