#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/OnCompleteCallback.h"
#include "tween/TweenPlayer.h"
#include "tween/TweenerType.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Tween {

// A registry of tweens played by id (ignoring case), and a player of groups with one completion callback
// per group. Its owner calls Update once per frame; an idle chainer returns at once. Registered tweens
// belong to their objects: the chainer only refers to them.
class CTweenChainer {
public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

    // Sets the tween up, then registers it unless it already is.
    CTweenChainer& Add(ITween& node);
    CTweenChainer& Add(std::span<ITween* const> nodes);
    // The tween components of the object, and of all its descendants (inactive ones too) when asked.
    CTweenChainer& Add(Platform::Node& object, bool includeChildren);
    // The tween components of each object, without descendants.
    CTweenChainer& Add(std::span<Platform::Node* const> objects);

    // Plays, as one group, the registered tweens with these ids that are not playing. False, and the
    // callback is never called, when there are none.
    bool PlayExistingTween(std::span<const std::string> tweenIds, OnCompleteCallback callback = {});
    bool PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback = {});
    // Plays the registered tweens with that id that are not playing and jumps them to their end at once, as
    // a group of their own that then ends without calling back; the other groups are left as they are.
    // False when there are none.
    bool JumpExistingTween(std::string_view tweenId);
    // Every registered tween as one group, playing or not.
    void PlayExistingAll(OnCompleteCallback callback = {});
    // The given tweens, registered or not, as one group.
    void PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback = {});

    // True while any group remains.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
    bool IsPlaying() const { return m_tweener.Count() > 0; }
    bool IsTweenPlaying(std::string_view tweenId) const;
    bool IsTweensPlaying(std::span<const std::string> tweenIds) const;

    // Stops the grouped tweens with that id and takes them out of their groups; a group left empty calls
    // back on the next update.
    void StopTween(std::string_view tweenId);
    // Every grouped tween stops, or jumps to its end, and every group is dropped, without callbacks.
    void Stop() { m_tweener.Stop(); }
    void FastForward() { m_tweener.FastForward(); }
    // Drops every group and leaves its tweens as they are.
    void Clear() { m_tweener.Clear(); }
    // Unregisters the tween and takes it out of every group, without touching it: it is being freed.
    void Remove(const ITween& tween);

    ITween* GetExistingTween(std::string_view tweenId) const;
    std::vector<ITween*> GetExistingTweens(std::string_view tweenId) const;
    const std::vector<ITween*>& Registered() const { return m_tweens; }
    std::size_t GroupCount() const { return m_tweener.Count(); }

private:
    // The registered tweens with these ids that are not playing, each once.
    std::vector<ITween*> Idle(std::span<const std::string> tweenIds) const;

    TweenPlayer m_tweener;
    std::vector<ITween*> m_tweens;
};

}  // namespace Vantry::Tween
