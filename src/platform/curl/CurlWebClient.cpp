#include "platform/curl/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/WebAddress.h"

namespace Vantry::Platform {

struct CurlWebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (n > t->maxBytes - t->body.size()) {
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

std::unique_ptr<CurlWebClient> CurlWebClient::Create(const CurlWebSettings& settings, std::string& error) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not be set up";
        return nullptr;
    }
    std::unique_ptr<CurlWebClient> client(new CurlWebClient(settings));
    client->m_multi = curl_multi_init();
    if (client->m_multi == nullptr) {
        error = "libcurl could not be set up";
        return nullptr;
    }
    return client;
}

CurlWebClient::CurlWebClient(const CurlWebSettings& settings) : m_settings(settings) {}

CurlWebClient::~CurlWebClient() {
    for (auto& t : m_transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), t->easy);
        t->request->Fail("cancelled");
    }
    m_transfers.clear();
    if (m_multi != nullptr) {
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    }
    curl_global_cleanup();
}

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url, std::size_t maxBytes) {
    auto request = std::make_shared<WebRequest>(url);
    if (!WebAddress::IsFetchable(url, m_settings.allowLoopbackHttp)) {
        request->Fail("address refused (https only)");
        return request;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->maxBytes = maxBytes;
    t->easy = curl_easy_init();
    if (t->easy == nullptr) {
        request->Fail("libcurl could not start a transfer");
        return request;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, m_settings.allowLoopbackHttp ? "http,https" : "https");
    // Every redirect goes to https, wherever the first address was.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, m_settings.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, m_settings.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_settings.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "scour");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), e) != CURLM_OK) {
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
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* e = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = std::find_if(m_transfers.begin(), m_transfers.end(),
                               [e](const std::unique_ptr<Transfer>& t) { return t->easy == e; });
        curl_multi_remove_handle(multi, e);
        if (it == m_transfers.end()) {
            continue;
        }
        Transfer& t = **it;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) {
            t.request->Finish(status, std::move(t.body));
        } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            t.request->Fail("the answer is larger than " + std::to_string(t.maxBytes) + " bytes", status);
        } else {
            t.request->Fail(t.error[0] != '\0' ? std::string(t.error) : curl_easy_strerror(result), status);
        }
        m_transfers.erase(it);
    }
}

void CurlWebClient::WaitAndPoll(int ms) {
    if (!m_transfers.empty()) {
        int fds = 0;
        curl_multi_poll(static_cast<CURLM*>(m_multi), nullptr, 0, ms, &fds);
    }
    Poll();
}

}  // namespace Vantry::Platform
