#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantry::Platform {

class ParentalGate;
class Stage;

// Hands a link to the system (browser or store app). Tests put a recorder in its place.
class ILinkLauncher {
public:
    virtual ~ILinkLauncher() = default;
    virtual bool Launch(const std::string& url) = 0;
};

// Opens links for the game, and only after a grown-up passed the parental gate. Only http(s) links and the
// caller's store scheme are accepted, when asked and again when the gate is passed.
class LinkOpener {
public:
    explicit LinkOpener(Stage& stage) : m_stage(stage) {}
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // None drops every link (logged).
    void SetLauncher(std::unique_ptr<ILinkLauncher> launcher) { m_launcher = std::move(launcher); }
    // Shows the gate for the link. False (logged) when the link is refused or a gate is up already.
    bool Open(const std::string& url, std::string_view storeScheme = {});
    // The gate on screen now; none when there is none.
    ParentalGate* Gate() const { return m_gate; }

private:
    void Launch(const std::string& url, const std::string& storeScheme);

    Stage& m_stage;
    std::unique_ptr<ILinkLauncher> m_launcher;
    ParentalGate* m_gate = nullptr;
};

// Runs "xdg-open URL" as its own process, with an argument vector and no shell.
class SpawnLinkLauncher : public ILinkLauncher {
public:
    ~SpawnLinkLauncher() override;
    bool Launch(const std::string& url) override;

private:
    void Reap();
    std::vector<int> m_children;
};

}  // namespace Vantry::Platform
