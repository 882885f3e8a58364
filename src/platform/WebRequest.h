#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Vantry::Platform {

// One web GET as its user sees it: pending until the client finishes it, then a body or an error text.
class WebRequest {
public:
    explicit WebRequest(std::string url) : m_url(std::move(url)) {}

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    // The transfer worked and the server answered 2xx.
    bool IsSuccess() const { return m_done && m_error.empty(); }
    // The HTTP status; 0 when no answer came.
    long Status() const { return m_status; }
    const std::string& Body() const { return m_body; }
    // Empty on success.
    const std::string& Error() const { return m_error; }

    // Called by the client once. A status outside 2xx makes it a failure.
    void Finish(long status, std::string body);
    void Fail(std::string error, long status = 0);

private:
    std::string m_url;
    bool m_done = false;
    long m_status = 0;
    std::string m_body;
    std::string m_error;
};

// Starts web GETs and moves them on when polled: once per frame, on the main thread, never blocking.
class IWebClient {
public:
    virtual ~IWebClient() = default;
    // A request that is already failed when the address may not be fetched. A body longer than `maxBytes`
    // fails the request.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes) = 0;
    virtual void Poll() = 0;
};

// What a run has when no client was set: every request fails at once.
class NoWebClient : public IWebClient {
public:
    std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t maxBytes) override;
    void Poll() override {}
};

}  // namespace Vantry::Platform
