#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace Vantry::Platform {

// The functions of libcurl the web client uses, looked up on the first web request.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;

    // The library the game was built against, opened on the first call and kept for the run; none (said
    // once in the log) when it is missing or lacks a function.
    static const CurlLibrary* Get();
    // The library of that soname; none, with the reason in `error`, when it does not serve.
    static std::unique_ptr<CurlLibrary> Load(const std::string& soname, std::string& error);

    std::unique_ptr<SharedLibrary> library;
};

}  // namespace Vantry::Platform
