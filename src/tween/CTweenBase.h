#pragma once

#include <string>
#include <vector>

#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/LoopData.h"
#include "tween/OnCompleteCallback.h"

namespace Vantry::Tween {

// The common part of the typed tweens: one CTween, a loop rule for every play and a completion callback.
template <class T>
class CTweenBase : public ITween {
public:
    CTweenBase(std::string id, TargetType type, Platform::Node* go, LoopData loop = LoopData())
        : m_tween(type, go, std::move(id)), m_loop(loop) {}

    const std::string& TweenId() const override { return m_tween.Id(); }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Setup() override {}
    void Play() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    // Calls the completion callback on every update that finds the run over; owners drop the tween on the
    // first false.
    bool UpdateTween(float dt) override {
        if (m_tween.UpdateTween(dt)) {
            return true;
        }
        if (m_callback) {
            m_callback();
        }
        return false;
    }

    CTweenBase& SetLoop(LoopData loopData) {
        m_loop = loopData;
        return *this;
    }
    CTweenBase& SetLoop(std::int32_t count, Loop loop) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }

    CTween<T>& Tween() { return m_tween; }
    const LoopData& GetLoop() const { return m_loop; }

protected:
    // Node 0 starts at `start`, every later node at the end of the one before; a `By` record adds its value
    // to its node's start, component by component.
    template <class Rec, class ValueOf>
    void PlayChain(const std::vector<Rec>& records, TweenValues start, ValueOf valueOf) {
        std::vector<TweenLerpData>& nodes = m_tween.BeginNodes();
        if (m_tween.HasTarget()) {
            TweenValues prev = start;
            for (const Rec& rec : records) {
                TweenValues end = valueOf(rec);
                if (rec.m_tween.m_tweenType == TweenType::By) {
                    for (std::size_t i = 0; i < end.Size(); ++i) {
                        end[i] += prev.At(i);
                    }
                }
                prev.Resize(end.Size());
                nodes.emplace_back(prev, end, rec.m_tween);
                prev = end;
            }
        }
        m_tween.PlayNodes(m_loop);
    }
    static std::string NameOf(const Platform::Node* go) { return go != nullptr ? go->Name() : std::string(); }

    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;
};

}  // namespace Vantry::Tween
