#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/WebRequest.h"

namespace Vantry::Platform {

struct CurlWebSettings {
    // Plain http to a loopback IP literal: for a test server only.
    bool allowLoopbackHttp = false;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    long maxRedirects = 5;
};

// Web GETs on libcurl's multi interface: no threads, every transfer moved on by Poll. Only https (each
// redirect too) with the certificate and host checked; bodies over the request's limit fail it.
class CurlWebClient : public IWebClient {
public:
    // None, with the reason in `error`, when libcurl cannot be set up.
    static std::unique_ptr<CurlWebClient> Create(const CurlWebSettings& settings, std::string& error);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes) override;
    void Poll() override;
    // Waits at most `ms` for network activity, then polls: lets a test or tool wait for transfers without
    // spinning. The game only polls.
    void WaitAndPoll(int ms);
    size_t Running() const { return m_transfers.size(); }

private:
    struct Transfer;
    explicit CurlWebClient(const CurlWebSettings& settings);

    CurlWebSettings m_settings;
    void* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace Vantry::Platform
