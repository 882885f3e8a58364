#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/WebRequest.h"

namespace Vantry::Platform {

struct CurlLibrary;

struct CurlWebSettings {
    // Plain http to a loopback IP literal: for a test server only.
    bool allowLoopbackHttp = false;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    long maxRedirects = 5;
    // The libcurl opened on the first request; empty for the one the game was built against.
    std::string library;
};

// Web GETs on libcurl's multi interface: no threads, every transfer moved on by Poll. Only https (each
// redirect too) with the certificate and host checked; bodies over the request's limit fail it. libcurl is
// opened on the first request: a game that fetches nothing never loads it. When it cannot be opened or set
// up, that request and every later one fail with the reason.
class CurlWebClient : public IWebClient {
public:
    // A client that opens libcurl when first asked for something; `error` is left alone.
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
    // Whether libcurl has been opened and set up.
    bool IsOpen() const { return m_curl != nullptr; }

private:
    struct Transfer;
    explicit CurlWebClient(const CurlWebSettings& settings);
    // Opens libcurl the first time; false, with the reason kept, when it cannot be.
    bool Open();

    CurlWebSettings m_settings;
    // Set once libcurl is open and set up; m_ownLibrary holds one opened by its own soname.
    const CurlLibrary* m_curl = nullptr;
    std::unique_ptr<CurlLibrary> m_ownLibrary;
    bool m_openTried = false;
    std::string m_openError;
    void* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace Vantry::Platform
