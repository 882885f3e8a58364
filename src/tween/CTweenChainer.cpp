/*
 * Keeps a list of registered tweens and turns requests by id into groups for a player. Add fills
 * the list, Idle picks the matching tweens that are free, and the play methods wrap a set in a
 * TweenChunk and hand it to m_tweener, which Update then advances. Both the list and the groups
 * hold plain pointers, so a tween has to be passed to Remove before it is freed.
 */
#include "tween/CTweenChainer.h"

#include <algorithm>
#include <memory>

#include "platform/Node.h"
#include "util/StringExt.h"

namespace Vantry::Tween {

using Generic::StringExt;

namespace {
// Keeps the order of first insertion, so a tween appears once in a set however often it was found.
void AddOnce(std::vector<ITween*>& set, ITween* tween) {
    if (std::find(set.begin(), set.end(), tween) == set.end()) {
        set.push_back(tween);
    }
}
}  // namespace

CTweenChainer& CTweenChainer::Add(ITween& node) {
    node.Setup();
    AddOnce(m_tweens, &node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(std::span<ITween* const> nodes) {
    for (ITween* n : nodes) {
        if (n != nullptr) {
            Add(*n);
        }
    }
    return *this;
}

CTweenChainer& CTweenChainer::Add(Platform::Node& object, bool includeChildren) {
    const std::vector<ITween*> found =
        includeChildren ? object.GetBehavioursInSubtree<ITween>(true) : object.GetBehaviours<ITween>();
    return Add(std::span<ITween* const>(found));
}

CTweenChainer& CTweenChainer::Add(std::span<Platform::Node* const> objects) {
    for (Platform::Node* o : objects) {
        if (o != nullptr) {
            Add(*o, false);
        }
    }
    return *this;
}

// Each tween is asked for its own state, so one started outside this chainer is left out too. The
// result follows the order of the ids, then that of registration; an id given twice adds its
// tweens once.
std::vector<ITween*> CTweenChainer::Idle(std::span<const std::string> tweenIds) const {
    std::vector<ITween*> set;
    for (const std::string& id : tweenIds) {
        for (ITween* t : m_tweens) {
            if (StringExt::IsEqual(t->TweenId(), id) && !t->IsPlaying()) {
                AddOnce(set, t);
            }
        }
    }
    return set;
}

bool CTweenChainer::PlayExistingTween(std::span<const std::string> tweenIds, OnCompleteCallback callback) {
    std::vector<ITween*> set = Idle(tweenIds);
    if (set.empty()) {
        return false;
    }
    m_tweener.Add(std::make_unique<TweenChunk>(std::move(set), std::move(callback)));
    return true;
}

bool CTweenChainer::PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback) {
    const std::string ids[] = {std::string(tweenId)};
    return PlayExistingTween(std::span<const std::string>(ids), std::move(callback));
}

bool CTweenChainer::JumpExistingTween(std::string_view tweenId) {
    const std::string ids[] = {std::string(tweenId)};
    TweenChunk group(Idle(ids), {});
    if (group.Count() == 0) {
        return false;
    }
    // The group stays local and never enters m_tweener, so the running groups are not affected.
    // Start has to come first, because FastForward does nothing on a tween that has no run.
    group.Start();
    group.FastForward();
    return true;
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
    // Unlike PlayExistingTween, this adds a group even when no tween is registered.
    m_tweener.Add(std::make_unique<TweenChunk>(m_tweens, std::move(callback)));
}

// Setup is not called here, so a tween that needs it and never went through Add has to be set up
// by the caller. Null entries and repeats are dropped.
void CTweenChainer::PlayOnly(std::span<ITween* const> tweens, OnCompleteCallback callback) {
    std::vector<ITween*> set;
    for (ITween* t : tweens) {
        if (t != nullptr) {
            AddOnce(set, t);
        }
    }
    m_tweener.Add(std::make_unique<TweenChunk>(std::move(set), std::move(callback)));
}

bool CTweenChainer::IsTweenPlaying(std::string_view tweenId) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](ITween* t) {
        return t->IsPlaying() && StringExt::IsEqual(t->TweenId(), tweenId);
    });
}

bool CTweenChainer::IsTweensPlaying(std::span<const std::string> tweenIds) const {
    return std::any_of(tweenIds.begin(), tweenIds.end(),
                       [&](const std::string& id) { return IsTweenPlaying(id); });
}

void CTweenChainer::StopTween(std::string_view tweenId) {
    // Touches the groups only; the tween stays registered and can be played by id again.
    m_tweener.Remove(tweenId);
}

void CTweenChainer::Remove(const ITween& tween) {
    // Compares addresses, not ids, so other tweens with the same id stay registered.
    std::erase(m_tweens, &tween);
    m_tweener.Forget(&tween);
}

ITween* CTweenChainer::GetExistingTween(std::string_view tweenId) const {
    // Ids need not be unique: the tween registered first wins.
    for (ITween* t : m_tweens) {
        if (StringExt::IsEqual(t->TweenId(), tweenId)) {
            return t;
        }
    }
    return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view tweenId) const {
    std::vector<ITween*> out;
    for (ITween* t : m_tweens) {
        if (StringExt::IsEqual(t->TweenId(), tweenId)) {
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace Vantry::Tween
