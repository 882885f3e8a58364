/*
 * Swaps scenes in two stages. A request during a frame only notes a name, and at the end of the
 * frame the runtime has it applied. The new file is then read completely into detached roots, and
 * the old scene is cleared only if that worked.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/SceneLoader.h"

namespace Vantry::Platform {

bool SceneManager::LoadScene(const std::string& name) {
    if (m_buildList.IndexOf(name) < 0) {
        return false;
    }
    // A later request in the same frame replaces this one, while a refused name leaves it
    // standing.
    m_pending = name;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= m_buildList.Count()) {
        return false;
    }
    m_pending = m_buildList.NameAt(buildIndex);
    return true;
}

bool SceneManager::ApplyPending() {
    if (m_pending.empty()) {
        return true;
    }
    // Emptied before loading, so a scene asked for while this one wakes is kept for the next call,
    // and a scene that fails is not tried again each frame.
    const std::string name = std::exchange(m_pending, {});
    return LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name, std::string* errorOut) {
    const int index = m_buildList.IndexOf(name);
    std::string error;
    std::vector<std::unique_ptr<Node>> roots;
    const auto file = m_runtime.GetResources().Find("scenes/" + name + ".json");
    if (index < 0) {
        error = "scene \"" + name + "\" is not in the build list";
    } else if (file.empty()) {
        error = "scene \"" + name + "\": no file scenes/" + name + ".json";
    } else {
        SceneLoader loader(m_runtime.Registry(), m_runtime.GetResources());
        // The result is not needed: LoadFile fills `error` whenever it fails.
        loader.LoadFile(file, roots, error);
    }
    if (!error.empty()) {
        // The scene that is running stays.
        Log::Error(error);
        if (errorOut != nullptr) {
            *errorOut = error;
        }
        return false;
    }
    Install(std::move(roots), name, index);
    return true;
}

void SceneManager::Install(std::vector<std::unique_ptr<Node>> roots, const std::string& name,
                           int buildIndex) {
    Stage& stage = m_runtime.GetStage();
    stage.ClearScene();
    std::vector<Node*> added;
    for (auto& r : roots) {
        added.push_back(stage.AddRoot(std::move(r), false));
    }
    m_activeName = name;
    m_activeIndex = buildIndex;
    // All roots are in the stage and fitted to the screen before the first one wakes, so waking
    // code can find the others.
    m_runtime.ApplyScalers();
    for (Node* r : added) {
        stage.Awaken(*r);
    }
    // Subscribers may subscribe or leave while being told.
    const auto subscribers = m_subscribers;
    for (const auto& s : subscribers) {
        const bool still = std::any_of(m_subscribers.begin(), m_subscribers.end(),
                                       [&](const Subscriber& x) { return x.handle == s.handle; });
        if (still) {
            s.callback(buildIndex);
        }
    }
    stage.StartPending();
}

int SceneManager::SubscribeLoaded(LoadedCallback callback) {
    const int handle = m_nextHandle++;
    m_subscribers.push_back({handle, std::move(callback)});
    return handle;
}

void SceneManager::UnsubscribeLoaded(int handle) {
    std::erase_if(m_subscribers, [&](const Subscriber& s) { return s.handle == handle; });
}

}  // namespace Vantry::Platform
