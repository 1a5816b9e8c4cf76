#include "net/unsent_bytes.h"

// The kernel's own header, which the C library's does not replace.
#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace net {

std::size_t UnsentBytes(int socket) {
    int unsent = 0;
    if (ioctl(socket, SIOCOUTQNSD, &unsent) != 0 || unsent < 0) return 0;
    return static_cast<std::size_t>(unsent);
}

}  // namespace net
