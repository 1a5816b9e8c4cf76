#pragma once

#include <cstddef>

namespace net {

// Bytes handed to the kernel for a TCP socket that it has not sent yet; 0 when it does not say.
std::size_t UnsentBytes(int socket);

}  // namespace net
