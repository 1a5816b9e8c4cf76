/*
 * Percent-coding and the taking apart of addresses, with libcurl doing the work on both. Texts
 * that libcurl allocates go through Adopt, which copies and frees them. Url::Parse collects the
 * parts through PartOf and then fills in what the address left out, while ParseQuery splits the
 * raw address itself and decodes the pieces.
 */
#include "net/url.h"

#include <curl/curl.h>

#include <memory>

namespace net {
namespace {

// Takes over a text that libcurl allocated.
std::string Adopt(char* text, std::size_t length) {
    // Frees the text even if building the string throws; a null text is never passed to curl_free.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? std::string(text, length) : std::string();
}

std::string Adopt(char* text) {
    return Adopt(text, text ? std::string_view(text).size() : 0);
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // An absent part leaves `text` null and so comes back empty, which is why the result needs no
    // check.
    curl_url_get(url, part, &text, 0);
    return Adopt(text);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    // A length of 0 would make libcurl measure the text with strlen, and a string_view need not
    // end in a zero byte.
    if (text.empty()) return {};
    return Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string PercentDecode(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    return Adopt(decoded, static_cast<std::size_t>(length));
}

Query ParseQuery(std::string_view address) {
    Query query;
    for (std::size_t start = address.find('?'); start != std::string_view::npos;) {
        // `++start` steps past the "?" or "&". After the last pair `end` is npos, so substr takes
        // the rest and the loop ends: "?a=1&&b" gives a = "1", skips the empty pair and gives b =
        // "".
        const std::size_t end = address.find('&', ++start);
        const std::string_view pair = address.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        // Decoded only after the split, so an escaped "&" or "=" stays part of its name or value.
        if (!pair.empty()) query.emplace(PercentDecode(pair.substr(0, equals)), PercentDecode(value));
        start = end;
    }
    return query;
}

std::optional<Url> Url::Parse(const std::string& address) {
    // c_str() would end at a zero byte and the rest would be ignored.
    if (address.find('\0') != std::string::npos) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    // The flag admits schemes that libcurl itself cannot transfer.
    if (curl_url_set(parts.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{.scheme = PartOf(parts.get(), CURLUPART_SCHEME),
            .host = PartOf(parts.get(), CURLUPART_HOST),
            .port = PartOf(parts.get(), CURLUPART_PORT),
            .target = PartOf(parts.get(), CURLUPART_PATH)};
    // An IPv6 host comes in brackets: "[::1]" becomes "::1".
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
    if (url.port.empty()) url.port = url.scheme == "https" || url.scheme == "wss" ? "443" : "80";
    if (const std::string query = PartOf(parts.get(), CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    return url;
}

bool IsHttpAddress(const std::string& address) {
    const auto url = Url::Parse(address);
    return url && (url->scheme == "http" || url->scheme == "https");
}

}  // namespace net
