/*
 * Plays groups of tweens together or in turn and keeps the list stable while their callbacks
 * change it. Taking a group out marks it and lowers the live count at once; Compact later frees
 * the marked ones, but not during an update. The live count, not the list size, therefore tells
 * whether anything still plays.
 */
#include "tween/TweenPlayer.h"

#include <algorithm>

namespace Vantry::Tween {

void TweenPlayer::Add(std::unique_ptr<TweenChunk> chunk) {
    chunk->Start();
    m_chunks.push_back(std::move(chunk));
    ++m_live;
}

bool TweenPlayer::UpdateContainer(float dt) {
    if (m_chunks.empty()) {
        return false;
    }
    if (m_updating) {
        // An update asked for from a callback of this very update does nothing more.
        return m_live > 0;
    }
    m_updating = true;
    // The end is fixed before the loop, so groups appended by callbacks are not reached. Indexing
    // is needed because an append may move the list's storage; the groups themselves stay where
    // they are.
    const std::size_t end = m_chunks.size();
    for (std::size_t i = 0; i < end; ++i) {
        TweenChunk& chunk = *m_chunks[i];
        if (chunk.IsDropped()) {
            continue;
        }
        if (chunk.UpdateChunk(dt)) {
            // In step-by-step mode the first group still running holds back those behind it. A
            // group that has just ended does not, so its successor gets the same dt in this
            // update.
            if (m_type == TweenerType::StepByStep) {
                break;
            }
        } else {
            Drop(chunk);
        }
    }
    // Must be cleared before Compact, which otherwise returns without freeing.
    m_updating = false;
    Compact();
    return m_live > 0;
}

void TweenPlayer::FastForward() {
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        TweenChunk& chunk = *m_chunks[i];
        if (!chunk.IsDropped()) {
            chunk.FastForward();
            Drop(chunk);
        }
    }
    Compact();
}

void TweenPlayer::Stop() {
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        TweenChunk& chunk = *m_chunks[i];
        if (!chunk.IsDropped()) {
            chunk.Stop();
            Drop(chunk);
        }
    }
    Compact();
}

void TweenPlayer::Remove(std::string_view tweenId) {
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        if (!m_chunks[i]->IsDropped()) {
            m_chunks[i]->Stop(tweenId);
        }
    }
}

void TweenPlayer::Clear() {
    for (auto& chunk : m_chunks) {
        if (!chunk->IsDropped()) {
            Drop(*chunk);
        }
    }
    Compact();
}

void TweenPlayer::Forget(const ITween* tween) {
    for (auto& chunk : m_chunks) {
        chunk->Forget(tween);
    }
}

void TweenPlayer::Drop(TweenChunk& chunk) {
    // A callback may have dropped the group already; counting it twice would take m_live too low.
    if (chunk.IsDropped()) {
        return;
    }
    chunk.Drop();
    --m_live;
}

void TweenPlayer::Compact() {
    if (m_updating) {
        return;
    }
    m_chunks.erase(
        std::remove_if(m_chunks.begin(), m_chunks.end(), [](const auto& c) { return c->IsDropped(); }),
        m_chunks.end());
}

}  // namespace Vantry::Tween
