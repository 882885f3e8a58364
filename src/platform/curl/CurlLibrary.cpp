/*
 * Loads libcurl at run time and fills a table of function pointers from it. Load gives either a
 * complete table or nothing, and Get keeps one such result for the whole run. The table owns the
 * opened library, so its pointers must not be used after the table is gone.
 */
#include "platform/curl/CurlLibrary.h"

namespace Vantry::Platform {

std::unique_ptr<CurlLibrary> CurlLibrary::Load(const std::string& soname, std::string& error) {
    auto lib = std::make_unique<CurlLibrary>();
    lib->library = SharedLibrary::Open(soname, error);
    // Resolve is reached only when the library opened. A function added to the table needs its own
    // Bind entry here, or its pointer stays null. On failure the partly filled table is dropped
    // together with the library.
    if (lib->library == nullptr ||
        !lib->library->Resolve({SharedLibrary::Bind(lib->GlobalInit, "curl_global_init"),
                                SharedLibrary::Bind(lib->GlobalCleanup, "curl_global_cleanup"),
                                SharedLibrary::Bind(lib->MultiInit, "curl_multi_init"),
                                SharedLibrary::Bind(lib->MultiCleanup, "curl_multi_cleanup"),
                                SharedLibrary::Bind(lib->MultiAddHandle, "curl_multi_add_handle"),
                                SharedLibrary::Bind(lib->MultiRemoveHandle, "curl_multi_remove_handle"),
                                SharedLibrary::Bind(lib->MultiPerform, "curl_multi_perform"),
                                SharedLibrary::Bind(lib->MultiInfoRead, "curl_multi_info_read"),
                                SharedLibrary::Bind(lib->MultiPoll, "curl_multi_poll"),
                                SharedLibrary::Bind(lib->EasyInit, "curl_easy_init"),
                                SharedLibrary::Bind(lib->EasyCleanup, "curl_easy_cleanup"),
                                SharedLibrary::Bind(lib->EasySetopt, "curl_easy_setopt"),
                                SharedLibrary::Bind(lib->EasyGetinfo, "curl_easy_getinfo"),
                                SharedLibrary::Bind(lib->EasyStrerror, "curl_easy_strerror")},
                               error)) {
        return nullptr;
    }
    return lib;
}

const CurlLibrary* CurlLibrary::Get() {
    // A local static is initialised once, even with several threads calling. A null result is kept
    // as well, so a failed load is not tried again.
    static const CurlLibrary* const loaded =
        SharedLibrary::LoadForTheRun(&Load, SCOUR_CURL_SONAME, "no downloads in this run");
    return loaded;
}

}  // namespace Vantry::Platform
