#pragma once

#include <string>
#include <string_view>

namespace Vantry::Platform {

// Checks on addresses that come from outside (downloaded catalogues, scene data) before anything fetches or
// opens them.
class WebAddress {
public:
    // Longest address fetched or opened.
    static constexpr size_t kMaxLength = 2048;

    // The scheme in lower case ("https"); empty when the text has none.
    static std::string Scheme(std::string_view url);
    // The host of a "scheme://host[:port]/..." address in lower case, without brackets or port; empty when
    // there is none.
    static std::string Host(std::string_view url);
    // 127.0.0.0/8 or ::1, as an IP literal.
    static bool IsLoopbackHost(std::string_view host);
    // No control characters, spaces or non-ASCII bytes, and not too long.
    static bool IsPlain(std::string_view url);
    // https with a host; plain http only to a loopback IP literal, and only when `allowLoopbackHttp`.
    static bool IsFetchable(std::string_view url, bool allowLoopbackHttp);
    // A link that may be handed to the opener: http(s) with a host, or the store scheme when one is given.
    static bool IsOpenable(std::string_view url, std::string_view storeScheme);
};

}  // namespace Vantry::Platform
