#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "tween/ITweenTarget.h"
#include "tween/TweenLerper.h"
#include "tween/TweenTargetFactory.h"
#include "util/CRandom.h"

namespace Vantry::Tween {

// The value machine under every typed tween: reads and writes one kind of value T through a target and runs
// one lerper at a time over it. The node storage of a run is kept for the next one, so replaying a tween
// does not allocate once it has run.
template <class T>
class CTween {
public:
    // Builds the target for the object; logs once, and never plays, when the object cannot take this tween.
    CTween(TargetType type, Platform::Node* go, std::string id)
        : m_ownedTarget(TweenTargetFactory<T>().Create(type, go)),
          m_target(m_ownedTarget.get()),
          m_id(std::move(id)) {
        if (m_target == nullptr || !m_target->HasElement()) {
            Platform::Log::Info("Tween \"" + m_id + "\" on '" +
                                (go != nullptr ? go->Path() : std::string("none")) + "': target type " +
                                std::to_string(static_cast<int>(type)) +
                                " has no element for this value; the tween will not play");
            m_target = nullptr;
        }
    }
    // A ready target that outlives the tween (components that are their own target).
    CTween(ITweenTarget<T>& target, std::string id) : m_target(&target), m_id(std::move(id)) {}
    // No id; the tween starts playing at once.
    CTween(ITweenTarget<T>& target, std::vector<TweenLerpData> nodes, LoopData loopData) : m_target(&target) {
        Play(std::move(nodes), loopData);
    }
    CTween(ITweenTarget<T>& target, std::vector<TweenLerpData> nodes)
        : CTween(target, std::move(nodes), LoopData()) {}
    CTween(ITweenTarget<T>& target, TweenLerpData node) : m_target(&target) {
        Play(std::move(node), LoopData());
    }
    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    const std::string& Id() const { return m_id; }
    bool HasTarget() const { return m_target != nullptr; }
    bool IsPlaying() const { return m_lerper.has_value(); }
    bool IsPaused() const { return m_isPaused; }

    // The object's current values (empty without a target).
    const TweenValues& Values() {
        if (m_target != nullptr) {
            m_target->GetTargetData(m_values);
        }
        return m_values.TargetData;
    }
    void SetValues(const TweenValues& values) {
        m_values.TargetData = values;
        Write();
    }

    // The reusable node list for the next run, emptied. Fill it, then PlayNodes.
    std::vector<TweenLerpData>& BeginNodes() {
        Stop();
        m_nodeScratch.clear();
        return m_nodeScratch;
    }
    void PlayNodes(LoopData loopData) {
        std::vector<TweenLerpData> nodes = std::move(m_nodeScratch);
        m_nodeScratch = {};
        Play(std::move(nodes), loopData);
    }

    // Without a target or without nodes nothing runs: the next update reports the tween finished.
    void Play(std::vector<TweenLerpData> nodes, LoopData loopData) {
        Stop();
        if (m_target == nullptr || nodes.empty()) {
            m_nodeScratch = std::move(nodes);
            return;
        }
        for (auto& n : nodes) {
            n.SetRandom(&m_random);
        }
        m_lerper.emplace(m_values, std::move(nodes), loopData);
    }
    void Play(TweenLerpData node, LoopData loopData) {
        std::vector<TweenLerpData>& nodes = BeginNodes();
        nodes.push_back(std::move(node));
        PlayNodes(loopData);
    }

    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }

    // The object keeps its current values.
    void Stop() {
        if (m_lerper) {
            m_nodeScratch = m_lerper->TakeNodes();
            m_lerper.reset();
        }
    }
    void FastForward() {
        if (!m_lerper) {
            return;
        }
        m_lerper->FastForward();
        Write();
        Stop();
    }

    bool UpdateTween(float dt) {
        if (m_isPaused) {
            return true;
        }
        if (!m_lerper) {
            return false;
        }
        if (m_lerper->Lerping(dt)) {
            Write();
            return true;
        }
        m_lerper->SetDone();
        Write();
        Stop();
        return false;
    }

    // Delays and durations of later runs come from this seed.
    void SetRandomSeed(std::uint64_t seed) { m_random = Generic::CRandom(seed); }
    const T& Data() const { return m_values; }

private:
    void Write() {
        if (m_target != nullptr) {
            m_target->SetTargetData(m_values);
        }
    }

    std::unique_ptr<ITweenTarget<T>> m_ownedTarget;
    ITweenTarget<T>* m_target = nullptr;
    T m_values;
    std::optional<TweenLerper> m_lerper;
    std::vector<TweenLerpData> m_nodeScratch;
    Generic::CRandom m_random = Generic::CRandom::Unseeded();
    bool m_isPaused = false;
    std::string m_id;
};

}  // namespace Vantry::Tween
