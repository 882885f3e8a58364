#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace Vantry::Platform {

// A library opened by its soname while the game runs, for a feature the game can do without (sound, text,
// decoding pictures, the web). Closed when this goes.
class SharedLibrary {
public:
    // One function to look up: its name and the typed pointer that receives it.
    struct Entry {
        const char* name;
        void* slot;
        void (*store)(void* slot, void* address);
    };
    template <class F>
    static Entry Bind(F*& function, const char* name) {
        return {name, &function,
                [](void* slot, void* address) { *static_cast<F**>(slot) = reinterpret_cast<F*>(address); }};
    }

    // What `load` makes of the library `soname`, for the whole run: never freed, as a linked library would
    // not be. None, with the reason and what is off without it in the log, when it does not serve.
    template <class Api>
    static const Api* LoadForTheRun(std::unique_ptr<Api> (*load)(const std::string&, std::string&),
                                    const std::string& soname, const char* withoutIt) {
        std::string error;
        std::unique_ptr<Api> api = load(soname, error);
        if (api == nullptr) {
            LogUnavailable(error, withoutIt);
        }
        return api.release();
    }

    // None, with a line naming the library in `error`, when it cannot be opened.
    static std::unique_ptr<SharedLibrary> Open(const std::string& soname, std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& Soname() const { return m_soname; }
    // The address of a symbol; none when the library has no such symbol.
    void* Find(const char* symbol) const;
    // Fills every entry, or none of them: false, with a line naming the library and the first missing
    // symbol in `error`.
    bool Resolve(std::initializer_list<Entry> entries, std::string& error) const;

private:
    static void LogUnavailable(const std::string& error, const char* withoutIt);
    SharedLibrary(std::string soname, void* handle) : m_soname(std::move(soname)), m_handle(handle) {}

    std::string m_soname;
    void* m_handle;
};

}  // namespace Vantry::Platform
