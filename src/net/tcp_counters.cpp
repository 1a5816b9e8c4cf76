#include "net/tcp_counters.h"

// The kernel's own header: the C library's copy of tcp_info lacks the counters read here.
#include <linux/in.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace net {

std::uint64_t BytesReceived(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    return info.tcpi_bytes_received;
}

std::size_t UnsentBytes(int socket) {
    int unsent = 0;
    if (ioctl(socket, SIOCOUTQNSD, &unsent) != 0 || unsent < 0) return 0;
    return static_cast<std::size_t>(unsent);
}

}  // namespace net
