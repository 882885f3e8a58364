#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BuildList.h"

namespace Vantry::Platform {

class Node;
class Runtime;

// Loads scenes by name. A load asked for during a frame happens after that frame.
class SceneManager {
public:
    using LoadedCallback = std::function<void(int buildIndex)>;

    explicit SceneManager(Runtime& runtime) : m_runtime(runtime) {}

    void SetBuildList(BuildList list) { m_buildList = std::move(list); }
    const BuildList& GetBuildList() const { return m_buildList; }

    // Asks for the scene to replace the current one after this frame. False for a name not in the build list.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    bool HasPendingLoad() const { return !m_pending.empty(); }
    // Loads the pending scene now, if any. False when its file does not load (the old scene then stays).
    bool ApplyPending();
    // Loads a scene at once; the error is logged and returned.
    bool LoadNow(const std::string& name, std::string* error = nullptr);

    // Replaces the current scene with already loaded roots: the old scene's roots are freed, the new ones
    // wake, subscribers hear of the load, then the new behaviours start.
    void Install(std::vector<std::unique_ptr<Node>> roots, const std::string& name, int buildIndex);

    int ActiveIndex() const { return m_activeIndex; }
    const std::string& ActiveName() const { return m_activeName; }

    // Told of every scene load with its build index, after the new scene's nodes woke and before they start.
    int SubscribeLoaded(LoadedCallback callback);
    void UnsubscribeLoaded(int handle);

private:
    Runtime& m_runtime;
    BuildList m_buildList;
    std::string m_pending;
    std::string m_activeName;
    int m_activeIndex = -1;
    struct Subscriber {
        int handle;
        LoadedCallback callback;
    };
    std::vector<Subscriber> m_subscribers;
    int m_nextHandle = 1;
};

}  // namespace Vantry::Platform
