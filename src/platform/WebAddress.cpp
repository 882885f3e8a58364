/*
 * Judges addresses purely as text; nothing is resolved or contacted. IsFetchable and IsOpenable
 * are the two gates: each runs IsPlain first, then takes the address apart with Scheme and Host.
 * Those two return an empty string for text they cannot accept, and the gates treat that as a
 * refusal.
 */
#include "platform/WebAddress.h"

#include <algorithm>
#include <charconv>

namespace Vantry::Platform {

namespace {

// Changes ASCII letters only, so the result does not depend on the locale as std::tower-style
// calls do.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSchemeChar(char c, bool first) {
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) {
        return alpha;
    }
    return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string WebAddress::Scheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string out;
    for (size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(url[i], i == 0)) {
            return {};
        }
        out.push_back(Lower(url[i]));
    }
    return out;
}

std::string WebAddress::Host(std::string_view url) {
    const size_t start = url.find("://");
    if (start == std::string_view::npos || Scheme(url).empty()) {
        return {};
    }
    std::string_view rest = url.substr(start + 3);
    // The host part ends at the first slash, question mark or hash; with none of them, npos keeps
    // the whole rest.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials before the host would let "https://good@evil" read as good.
    if (rest.find('@') != std::string_view::npos) {
        return {};
    }
    std::string_view host;
    // An IPv6 literal has colons of its own, so it is cut at the bracket and not at the first
    // colon: "[::1]:8080" gives "::1".
    if (!rest.empty() && rest[0] == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            return {};
        }
        host = rest.substr(1, close - 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    std::string out;
    for (char c : host) {
        out.push_back(Lower(c));
    }
    return out;
}

bool WebAddress::IsLoopbackHost(std::string_view host) {
    if (host == "::1") {
        return true;
    }
    // Four decimal parts from 0 to 255, the first 127.
    int parts = 0;
    int first = -1;
    size_t at = 0;
    // The <= lets the empty part after a trailing dot be seen and refused, as in "127.0.0.1.".
    // After a last part without a dot, at becomes size + 1 and the loop ends.
    while (at <= host.size()) {
        const size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view part = host.substr(at, dot - at);
        int v = -1;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops at the first character it cannot use, so the end must be compared too,
        // or "1x" would pass as 1. A name such as "localhost" fails here on its length.
        if (part.empty() || part.size() > 3 || ec != std::errc() || end != part.data() + part.size() ||
            v > 255) {
            return false;
        }
        if (parts == 0) {
            first = v;
        }
        ++parts;
        at = dot + 1;
    }
    return parts == 4 && first == 127;
}

bool WebAddress::IsPlain(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) {
        return false;
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Refuses the space (0x20) and everything below it, and DEL (0x7f) and everything above
        // it.
        if (u <= 0x20 || u >= 0x7f) {
            return false;
        }
    }
    return true;
}

bool WebAddress::IsFetchable(std::string_view url, bool allowLoopbackHttp) {
    if (!IsPlain(url)) {
        return false;
    }
    const std::string scheme = Scheme(url);
    const std::string host = Host(url);
    if (host.empty() || url.substr(scheme.size(), 3) != "://") {
        return false;
    }
    if (scheme == "https") {
        return true;
    }
    return scheme == "http" && allowLoopbackHttp && IsLoopbackHost(host);
}

bool WebAddress::IsOpenable(std::string_view url, std::string_view storeScheme) {
    if (!IsPlain(url)) {
        return false;
    }
    const std::string scheme = Scheme(url);
    if (scheme == "http" || scheme == "https") {
        return url.substr(scheme.size(), 3) == "://" && !Host(url).empty();
    }
    // Equal lengths are established here, so the loop below can index both strings with one
    // counter.
    if (scheme.empty() || storeScheme.empty() || scheme.size() != storeScheme.size()) {
        return false;
    }
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (scheme[i] != Lower(storeScheme[i])) {
            return false;
        }
    }
    // Something must follow the scheme.
    return url.size() > scheme.size() + 1;
}

}  // namespace Vantry::Platform
