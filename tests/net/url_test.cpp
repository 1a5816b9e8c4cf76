/*
 * Checks that URLs are split into host, port and query without an encoded value spilling over, and
 * that only complete web addresses pass as such.
 */
#include "net/url.h"

#include <gmock/gmock.h>

namespace {

TEST(Url, AnEncodedValueCannotAddToTheQuery) {
    const std::string id = "a&Admin=1 #ی%";
    const auto url =
        net::Url::Parse("ws://[::1]:9000/socket.io/?EIO=4&&flag&PlayerId=" + net::PercentEncode(id) + "&EIO=3");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "::1");
    EXPECT_EQ(url->port, "9000");
    // The first EIO wins over the later one, the empty piece in "&&" disappears, and a name
    // without "=" gets an empty value.
    EXPECT_EQ(net::ParseQuery(url->target), (net::Query{{"EIO", "4"}, {"flag", ""}, {"PlayerId", id}}));
}

TEST(Url, OnlyHttpAndHttpsAreWebAddresses) {
    for (const char* address : {"http://host/a.png", "HTTPS://host"})
        EXPECT_TRUE(net::IsHttpAddress(address)) << address;
    // The last one has the right scheme but no host.
    for (const char* address : {"", "host/a.png", "/etc/passwd", "file:///etc/passwd", "ftp://host/a", "http://"}) {
        EXPECT_FALSE(net::IsHttpAddress(address)) << address;
    }
}

}  // namespace
