/*
 * Settles a request once: Finish and Fail both return early when m_done is set, so the first
 * outcome stands and a later one is dropped.
 */
#include "platform/WebRequest.h"

namespace Vantry::Platform {

void WebRequest::Finish(long status, std::string body) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_status = status;
    if (status < 200 || status > 299) {
        m_error = "HTTP status " + std::to_string(status);
        return;
    }
    m_body = std::move(body);
}

void WebRequest::Fail(std::string error, long status) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_status = status;
    // IsSuccess takes an empty error to mean success, so a failure must carry some text.
    m_error = error.empty() ? std::string("failed") : std::move(error);
}

std::shared_ptr<WebRequest> NoWebClient::Get(const std::string& url, std::size_t /*maxBytes*/) {
    auto request = std::make_shared<WebRequest>(url);
    request->Fail("no network in this run");
    return request;
}

}  // namespace Vantry::Platform
