/*
 * Runs web GETs on libcurl's multi interface, so that transfers progress in Poll without blocking.
 * Get checks the address, opens libcurl on first use and registers a Transfer, which ties the
 * libcurl handle to the caller's request. Poll moves the transfers on, settles the requests that
 * ended and discards their transfers. Requests are shared with the caller and outlive both the
 * transfer and the client.
 */
#include "platform/curl/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/WebAddress.h"
#include "platform/curl/CurlLibrary.h"

namespace Vantry::Platform {

// libcurl keeps raw pointers to this object and its error buffer, so it lives on the heap and must
// not move while its handle is in use.
struct CurlWebClient::Transfer {
    const CurlLibrary* curl = nullptr;
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) {
            curl->EasyCleanup(easy);
        }
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Comparing with the room left avoids an overflowing sum; the body never exceeds maxBytes,
        // so the subtraction cannot wrap. With a limit of 100 and 80 stored, 20 more bytes fit and
        // 21 do not.
        if (n > t->maxBytes - t->body.size()) {
            // libcurl reports the stop as a plain write error, so this flag is what lets Poll name
            // the real cause.
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

std::unique_ptr<CurlWebClient> CurlWebClient::Create(const CurlWebSettings& settings, std::string&) {
    return std::unique_ptr<CurlWebClient>(new CurlWebClient(settings));
}

CurlWebClient::CurlWebClient(const CurlWebSettings& settings) : m_settings(settings) {}

CurlWebClient::~CurlWebClient() {
    // m_curl is set only after a complete setup, so null means there is nothing to take down.
    if (m_curl == nullptr) {
        return;
    }
    for (auto& t : m_transfers) {
        // Handles leave the multi handle before the Transfer destructor frees them. Unfinished
        // requests are failed so that their holders do not wait forever.
        m_curl->MultiRemoveHandle(static_cast<CURLM*>(m_multi), t->easy);
        t->request->Fail("cancelled");
    }
    m_transfers.clear();
    // Cleanup runs in reverse of setup: transfers, multi handle, then the global state.
    m_curl->MultiCleanup(static_cast<CURLM*>(m_multi));
    m_curl->GlobalCleanup();
}

bool CurlWebClient::Open() {
    // One attempt per client: after a failure, later calls return false at once and m_openError
    // still holds the reason for their requests.
    if (m_curl != nullptr || std::exchange(m_openTried, true)) {
        return m_curl != nullptr;
    }
    const CurlLibrary* curl = nullptr;
    if (m_settings.library.empty()) {
        curl = CurlLibrary::Get();
        m_openError = "libcurl cannot be opened";
    } else {
        m_ownLibrary = CurlLibrary::Load(m_settings.library, m_openError);
        curl = m_ownLibrary.get();
        if (curl == nullptr) {
            Log::Warning(m_openError + "; no downloads in this run");
        }
    }
    if (curl == nullptr) {
        return false;
    }
    if (curl->GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        m_openError = "libcurl could not be set up";
        Log::Warning(m_openError + "; no downloads in this run");
        return false;
    }
    m_multi = curl->MultiInit();
    if (m_multi == nullptr) {
        // Balances the GlobalInit that succeeded; the destructor will not do it, since m_curl is
        // still null.
        curl->GlobalCleanup();
        m_openError = "libcurl could not be set up";
        Log::Warning(m_openError + "; no downloads in this run");
        return false;
    }
    m_curl = curl;
    return true;
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, std::size_t maxBytes) {
    auto request = std::make_shared<WebRequest>(url);
    if (!WebAddress::IsFetchable(url, m_settings.allowLoopbackHttp)) {
        request->Fail("address refused (https only)");
        return request;
    }
    if (!Open()) {
        request->Fail(m_openError);
        return request;
    }
    auto t = std::make_unique<Transfer>();
    t->curl = m_curl;
    t->request = request;
    t->maxBytes = maxBytes;
    t->easy = m_curl->EasyInit();
    if (t->easy == nullptr) {
        request->Fail("libcurl could not start a transfer");
        return request;
    }
    CURL* e = t->easy;
    // libcurl copies the string options, but the error buffer, write data and private pointer
    // refer to the Transfer itself. The file size option can refuse an announced length early,
    // while Write counts the bytes that really arrive.
    const auto set = m_curl->EasySetopt;
    set(e, CURLOPT_URL, url.c_str());
    set(e, CURLOPT_PROTOCOLS_STR, m_settings.allowLoopbackHttp ? "http,https" : "https");
    // Every redirect goes to https, wherever the first address was.
    set(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, m_settings.maxRedirects);
    set(e, CURLOPT_SSL_VERIFYPEER, 1L);
    set(e, CURLOPT_SSL_VERIFYHOST, 2L);
    set(e, CURLOPT_CONNECTTIMEOUT_MS, m_settings.connectTimeoutMs);
    set(e, CURLOPT_TIMEOUT_MS, m_settings.totalTimeoutMs);
    set(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    set(e, CURLOPT_NOSIGNAL, 1L);
    set(e, CURLOPT_USERAGENT, "scour");
    set(e, CURLOPT_ERRORBUFFER, t->error);
    set(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    set(e, CURLOPT_WRITEDATA, t.get());
    set(e, CURLOPT_PRIVATE, t.get());
    // When adding fails, t still owns the handle and frees it on return.
    if (m_curl->MultiAddHandle(static_cast<CURLM*>(m_multi), e) != CURLM_OK) {
        request->Fail("libcurl could not start a transfer");
        return request;
    }
    m_transfers.push_back(std::move(t));
    return request;
}

void CurlWebClient::Poll() {
    if (m_transfers.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    m_curl->MultiPerform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = m_curl->MultiInfoRead(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        // The handle and result are copied out because msg is no longer valid once the handle is
        // removed.
        CURL* e = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = std::find_if(m_transfers.begin(), m_transfers.end(),
                               [e](const std::unique_ptr<Transfer>& t) { return t->easy == e; });
        m_curl->MultiRemoveHandle(multi, e);
        if (it == m_transfers.end()) {
            continue;
        }
        Transfer& t = **it;
        long status = 0;
        // The status has to be read before the erase below frees the handle.
        m_curl->EasyGetinfo(e, CURLINFO_RESPONSE_CODE, &status);
        // CURLE_OK only means that the transfer worked: a 404 arrives here too, and Finish turns
        // it into a failure.
        if (result == CURLE_OK) {
            t.request->Finish(status, std::move(t.body));
        } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            t.request->Fail("the answer is larger than " + std::to_string(t.maxBytes) + " bytes", status);
        } else {
            // The buffer holds the more detailed text when libcurl wrote one; otherwise the
            // general text for the code is used.
            t.request->Fail(t.error[0] != '\0' ? std::string(t.error) : m_curl->EasyStrerror(result), status);
        }
        // Destroys the Transfer and its handle, so t and e must not be used after this.
        m_transfers.erase(it);
    }
}

void CurlWebClient::WaitAndPoll(int ms) {
    // Without transfers there may be no multi handle yet, and the call returns at once instead of
    // waiting out ms.
    if (!m_transfers.empty()) {
        int fds = 0;
        m_curl->MultiPoll(static_cast<CURLM*>(m_multi), nullptr, 0, ms, &fds);
    }
    Poll();
}

}  // namespace Vantry::Platform
