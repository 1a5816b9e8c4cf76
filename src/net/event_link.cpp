/*
 * Makes each new link with the factory last set, or with OpenSocket when there is none.
 */
#include "net/event_link.h"

#include "net/socket_client.h"

namespace net {
namespace {

LinkFactory replacement;

}  // namespace

std::unique_ptr<EventLink> OpenLink(const std::string& address) {
    return replacement ? replacement(address) : OpenSocket(address);
}

void SetLinkFactory(LinkFactory factory) {
    replacement = std::move(factory);
}

}  // namespace net
