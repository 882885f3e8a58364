#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"
#include "platform/ParentalGate.h"
#include "platform/WebAddress.h"

extern char** environ;

namespace Vantry::Platform {

LinkOpener::~LinkOpener() {
    // The gate is a node of the stage; it must not call back into a freed opener.
    if (m_gate != nullptr) {
        m_gate->ForgetCallbacks();
        m_gate->Close();
    }
}

bool LinkOpener::Open(const std::string& url, std::string_view storeScheme) {
    if (!WebAddress::IsOpenable(url, storeScheme)) {
        Log::Warning("link refused: " + Log::Printable(url));
        return false;
    }
    if (m_gate != nullptr) {
        Log::Info("a link is already waiting for a grown-up: " + Log::Printable(url));
        return false;
    }
    std::string scheme(storeScheme);
    m_gate = ParentalGate::Show(
        m_stage, [this, url, scheme] { Launch(url, scheme); }, [this] { m_gate = nullptr; });
    return true;
}

void LinkOpener::Launch(const std::string& url, const std::string& storeScheme) {
    if (!WebAddress::IsOpenable(url, storeScheme)) {
        Log::Warning("link refused: " + Log::Printable(url));
        return;
    }
    if (m_launcher == nullptr) {
        Log::Info("no link opener in this run: " + Log::Printable(url));
        return;
    }
    if (!m_launcher->Launch(url)) {
        Log::Warning("link could not be opened: " + Log::Printable(url));
    }
}

SpawnLinkLauncher::~SpawnLinkLauncher() {
    Reap();
}

bool SpawnLinkLauncher::Launch(const std::string& url) {
    Reap();
    // One argument vector; the link never passes through a shell, whatever it contains.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning(std::string("xdg-open could not be started: ") + std::strerror(rc));
        return false;
    }
    m_children.push_back(pid);
    return true;
}

void SpawnLinkLauncher::Reap() {
    // The opener ends on its own soon; its exit is collected here so no zombie stays behind.
    for (size_t i = 0; i < m_children.size();) {
        int status = 0;
        if (::waitpid(m_children[i], &status, WNOHANG) != 0) {
            m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace Vantry::Platform
