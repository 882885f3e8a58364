/*
 * Opens a library at run time, looks up functions by name and closes it on destruction. Addresses
 * found through it must not be used after the object is gone.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <vector>

#include "platform/Log.h"

namespace Vantry::Platform {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& soname, std::string& error) {
    // Clears an older error, so the text read below belongs to this dlopen. RTLD_NOW makes
    // unresolved symbols fail here, not at a later call.
    dlerror();
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = "cannot open " + soname + (why != nullptr ? std::string(": ") + why : std::string());
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(soname, handle));
}

void SharedLibrary::LogUnavailable(const std::string& error, const char* withoutIt) {
    Log::Warning(error + "; " + withoutIt);
}

SharedLibrary::~SharedLibrary() {
    dlclose(m_handle);
}

void* SharedLibrary::Find(const char* symbol) const {
    return dlsym(m_handle, symbol);
}

bool SharedLibrary::Resolve(std::initializer_list<Entry> entries, std::string& error) const {
    // All names are looked up before the first slot is written, so a missing function leaves every
    // slot untouched.
    std::vector<void*> found;
    found.reserve(entries.size());
    for (const Entry& e : entries) {
        void* address = Find(e.name);
        if (address == nullptr) {
            error = m_soname + " has no function " + e.name;
            return false;
        }
        found.push_back(address);
    }
    size_t i = 0;
    for (const Entry& e : entries) {
        e.store(e.slot, found[i++]);
    }
    return true;
}

}  // namespace Vantry::Platform
