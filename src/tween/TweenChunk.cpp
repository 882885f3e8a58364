/*
 * Runs a group of tweens it does not own and calls back once, when an update finds none running.
 * Stop by id and Forget null out slots first, as a tween may call them from inside UpdateChunk;
 * Compact erases the holes once no update is under way.
 */
#include "tween/TweenChunk.h"

#include <algorithm>

#include "util/StringExt.h"

namespace Vantry::Tween {

TweenChunk::TweenChunk(std::vector<ITween*> tweens, OnCompleteCallback callback)
    : m_tweens(std::move(tweens)), m_callback(std::move(callback)) {}

void TweenChunk::Start() {
    for (ITween* t : m_tweens) {
        t->Play();
    }
}

bool TweenChunk::UpdateChunk(float dt) {
    bool anyRunning = false;
    m_iterating = true;
    // Slots keep their place during the loop: if tween 0 stops tween 1, slot 1 is null and
    // skipped, and tween 2 still gets its dt.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (m_tweens[i] != nullptr && m_tweens[i]->UpdateTween(dt)) {
            anyRunning = true;
        }
    }
    m_iterating = false;
    Compact();
    if (anyRunning) {
        return true;
    }
    // A group with no tweens left also gets here, so it completes on its next update.
    if (!m_dropped && !m_calledBack) {
        m_calledBack = true;
        // Taken out first: the callback may play, stop or clear this group's chainer.
        OnCompleteCallback callback = std::move(m_callback);
        m_callback = nullptr;
        if (callback) {
            callback();
        }
    }
    return false;
}

void TweenChunk::FastForward() {
    for (ITween* t : m_tweens) {
        if (t != nullptr) {
            t->FastForward();
        }
    }
}

void TweenChunk::Stop() {
    for (ITween* t : m_tweens) {
        if (t != nullptr) {
            t->Stop();
        }
    }
}

void TweenChunk::Stop(std::string_view tweenId) {
    for (auto& t : m_tweens) {
        if (t != nullptr && Generic::StringExt::IsEqual(t->TweenId(), tweenId)) {
            ITween* stopped = t;
            // Cleared before Stop runs, so Count and Contains no longer see the tween from inside
            // it.
            t = nullptr;
            m_hasHoles = true;
            stopped->Stop();
        }
    }
    Compact();
}

void TweenChunk::Forget(const ITween* tween) {
    for (auto& t : m_tweens) {
        if (t == tween) {
            t = nullptr;
            m_hasHoles = true;
        }
    }
    Compact();
}

void TweenChunk::Compact() {
    // During an update m_hasHoles stays set, so the call after the loop does the erasing.
    if (m_iterating || !m_hasHoles) {
        return;
    }
    m_tweens.erase(std::remove(m_tweens.begin(), m_tweens.end(), nullptr), m_tweens.end());
    m_hasHoles = false;
}

std::size_t TweenChunk::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](ITween* t) { return t != nullptr; }));
}

bool TweenChunk::Contains(const ITween* tween) const {
    return std::find(m_tweens.begin(), m_tweens.end(), tween) != m_tweens.end();
}

}  // namespace Vantry::Tween
