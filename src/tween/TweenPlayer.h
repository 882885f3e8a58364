#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tween/TweenChunk.h"
#include "tween/TweenerType.h"

namespace Vantry::Tween {

// The groups a chainer is playing. Group callbacks may add, stop and clear groups while the player updates:
// groups taken out then are only marked, and freed once the update is over; groups added then wait for the
// next update.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}

    // Groups still playing.
    std::size_t Count() const { return m_live; }
    TweenerType Type() const { return m_type; }
    // Plays the group's tweens at once, then appends it.
    void Add(std::unique_ptr<TweenChunk> chunk);
    // True while any group remains.
    bool UpdateContainer(float dt);
    void FastForward();
    void Stop();
    // Stops the tweens with that id in every group, leaving the groups in place.
    void Remove(std::string_view tweenId);
    // Drops every group without touching its tweens.
    void Clear();
    // Takes the tween out of every group without touching it (it is being freed); a group left empty calls
    // back on the next update.
    void Forget(const ITween* tween);

private:
    void Drop(TweenChunk& chunk);
    void Compact();

    std::vector<std::unique_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
    std::size_t m_live = 0;
    bool m_updating = false;
};

}  // namespace Vantry::Tween
