/*
 * Keeps free copies in m_items and shown ones in m_released, in the order they were shown. A clone
 * event stores a sprite and its size limits; ClonedOnTarget then uses them for a tap or for
 * AutoPlacement. Placing and loading both go through Show, which moves a copy from the free list
 * to the shown one, and undo moves the latest back. Remember rewrites the saved record after these
 * changes, and OnLoaded rebuilds the copies from it, which needs the sprites, pool and areas from
 * InitComponent.
 */
#include "pretend/logic/PtdTapCloneableCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "pretend/SaveObjectData.h"
#include "pretend/logic/PtdTapCloneable.h"
#include "util/MathExtensions.h"

namespace Vantry::Pretend {

using Platform::Node;
using Platform::Vector2;

PtdTapCloneableCore::PtdTapCloneableCore() : m_rand(Generic::MathExtensions::GetRandom()) {}

void PtdTapCloneableCore::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    // Nulls are dropped first because the loops below and in AreaIndex dereference each entry.
    // Saved area numbers are positions in this shortened list.
    std::erase(m_tapCloneable, nullptr);
    m_sprites = ClonePools::LoadSpriteTable(*this, m_spriteFolders);
    m_rectTransform = &GetNode();
    ClonePools::BuildPool(m_reference, m_rectTransform, m_maxCount, m_items);
    for (PtdTapCloneable* area : m_tapCloneable) {
        area->InitController(this);
    }
    m_selectedSprite = nullptr;
    m_activeIndexPlacement = m_rand.Next(0, static_cast<int>(m_tapCloneable.size()));
}

bool PtdTapCloneableCore::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const CloneableEv& pattern : m_cloneEvs) {
        if (pattern.Matches(ev, scope, false)) {
            // When no sprite is found the selection becomes null, and taps place nothing until a
            // later clone event finds one.
            m_selectedSprite = ClonePools::Find(m_sprites, ev.m_eventId);
            m_selectedMaxSize = pattern.m_maxSize;
            m_nativeSizeRatio = pattern.m_nativeSizeRatio;
            // Listeners hear of the selection before auto-placement shows a copy.
            BroadcastEvent(m_spriteSelectedEv);
            if (m_isAutoPlacement) {
                AutoPlacement();
            }
            return true;
        }
    }
    for (const BaseReceiverEv& pattern : m_undoEvs) {
        if (pattern.Matches(ev, scope, false)) {
            // An undo event with nothing shown still counts as handled, but no undone event is
            // sent.
            if (!m_released.empty()) {
                Node* copy = m_released.back();
                m_released.pop_back();
                copy->SetActive(false);
                // The copy returns to the end of the free list, so Show picks it first next time.
                m_items.push_back(copy);
                Remember();
                if (m_hasUndoneEv) {
                    BroadcastEvent(m_undoneEv);
                }
            }
            return true;
        }
    }
    return false;
}

void PtdTapCloneableCore::AutoPlacement() {
    if (m_tapCloneable.empty()) {
        return;
    }
    // Areas can be freed after the index was set: with index 2 and only two areas left, placement
    // starts again at 0.
    if (m_activeIndexPlacement < 0 || static_cast<size_t>(m_activeIndexPlacement) >= m_tapCloneable.size()) {
        m_activeIndexPlacement = 0;
    }
    Node* area = m_tapCloneable[static_cast<size_t>(m_activeIndexPlacement)]->GetClonedArea();
    if (area != nullptr) {
        const Vector2 size = area->Rect().Size();
        const float x = RandomPos(size.x);
        const float y = RandomPos(size.y);
        ClonedOnTarget(area, {x, y}, true);
    }
    // The areas take turns, 0, 1, 2, 0 for three of them, and the turn passes even if no copy
    // could be placed.
    m_activeIndexPlacement = (m_activeIndexPlacement + 1) % static_cast<std::int32_t>(m_tapCloneable.size());
}

float PtdTapCloneableCore::RandomPos(float size) {
    // The clamp turns a negative size into 0 and keeps a huge one within int range, so the cast
    // below is defined. A size of 101 gives 50.5, which the cast cuts to 50.
    const float half = std::clamp(size / 2.0f, 0.0f, static_cast<float>(std::numeric_limits<int>::max() / 2));
    const auto offset = static_cast<float>(m_rand.Next(0, static_cast<int>(half)));
    // A second draw picks the side: 1 gives the negative offset, any other value the positive one.
    return m_rand.Next(1, 3) == 1 ? -offset : offset;
}

void PtdTapCloneableCore::ClonedOnTarget(Node* area, Vector2 pos, bool isAutoPlace) {
    // Show takes the last free copy without checking, so an empty pool has to be caught here.
    if (m_items.empty() || m_selectedSprite == nullptr || area == nullptr) {
        return;
    }
    if (!isAutoPlace) {
        // The root canvas lays the world over the screen pixel for pixel: the tap is a world point.
        Vector2 local;
        if (area->Rect().WorldToLocal(pos, local)) {
            pos = local;
        }
    }
    Node* copy = Show(m_selectedSprite, area, pos);
    if (Platform::Image* image = copy->GetImage()) {
        // Sizing follows Show because the image must already hold the new sprite.
        ClonePools::SizeCopy(*image, m_nativeSizeRatio, m_selectedMaxSize);
    }
    // The record is written before the events go out, so listeners find it up to date.
    Remember();
    if (m_hasClonedEv) {
        BroadcastEvent(m_clonedEv);
    }
    // The last free copy is out: the pool may be smaller than the scene asked for.
    if (m_items.empty()) {
        BroadcastEvent(m_allReleasedEv);
    }
    // The events may have freed it: only a copy still shown moves the particles.
    if (m_particleController != nullptr && !m_released.empty() && m_released.back() == copy) {
        MoveParticleController(copy->Rect().WorldPosition());
    }
}

// Needs at least one free copy; both callers check for that.
Node* PtdTapCloneableCore::Show(const Platform::Sprite* sprite, Node* area, Vector2 pos) {
    Node* copy = m_items.back();
    m_items.pop_back();
    if (Platform::Image* image = copy->GetImage()) {
        image->SetSprite(sprite);
    }
    copy->SetActive(true);
    // The parent is set before scale and position, since `pos` is a point of the new area.
    copy->SetParent(area, true);
    copy->Rect().SetLocalScale({1, 1});
    copy->SetAsLastSibling();
    copy->Rect().SetAnchoredPosition(pos);
    m_released.push_back(copy);
    return copy;
}

int PtdTapCloneableCore::AreaIndex(const Node* area) const {
    for (size_t i = 0; i < m_tapCloneable.size(); ++i) {
        // If two areas share a receiving node, the first index is saved; loading through it still
        // reaches the same node.
        if (m_tapCloneable[i]->GetClonedArea() == area) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PtdTapCloneableCore::Remember() {
    if (Owner() == nullptr) {
        return;
    }
    std::vector<std::string> lines;
    // Saving in shown order lets undo after a load still hide the latest copy first.
    for (const Node* copy : m_released) {
        const Platform::Image* image = copy->GetImage();
        const int area = AreaIndex(copy->Parent());
        if (image == nullptr || image->GetSprite() == nullptr || area < 0) {
            continue;
        }
        const Vector2 pos = copy->Rect().AnchoredPosition();
        const Vector2 size = copy->Rect().Size();
        std::ostringstream line;
        // The line holds area, x, y, width, height and then the name, as in "0 12 -40 80 60 red
        // leaf". Places and sizes are rounded, so -39.6 is saved as -40. The name comes last so
        // that it may contain spaces.
        line << area << ' ' << std::lround(pos.x) << ' ' << std::lround(pos.y) << ' ' << std::lround(size.x)
             << ' ' << std::lround(size.y) << ' ' << image->GetSprite()->Name();
        lines.push_back(line.str());
    }
    Owner()->ObjectData().SetStrings(SaveKeys::TapClone + ComponentId(), lines);
}

void PtdTapCloneableCore::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    // Far beyond any room, yet safe to place and draw.
    constexpr long kMaxPlace = 100000;
    constexpr long kMaxSize = 4096;
    const std::vector<std::string> saved =
        Owner()->ObjectData().GetStrings(SaveKeys::TapClone + ComponentId());
    for (const std::string& text : saved) {
        std::istringstream line(text);
        long area = -1;
        long x = 0;
        long y = 0;
        long w = 0;
        long h = 0;
        std::string name;
        // Reads the five numbers and skips the blank after them; the rest of the line, spaces
        // included, is the sprite name.
        const bool parsed = static_cast<bool>(line >> area >> x >> y >> w >> h >> std::ws);
        std::getline(line, name);
        const Platform::Sprite* sprite = ClonePools::Find(m_sprites, name);
        // The area number is checked before it is used as an index, and a free copy must be left
        // because Show relies on it.
        const bool fits = parsed && area >= 0 && area < static_cast<long>(m_tapCloneable.size()) &&
                          std::labs(x) <= kMaxPlace && std::labs(y) <= kMaxPlace && w > 0 && w <= kMaxSize &&
                          h > 0 && h <= kMaxSize && sprite != nullptr && !m_items.empty();
        // Even a line that fits can end up without a target, when the receiving node of its area
        // has been freed.
        Node* target = fits ? m_tapCloneable[static_cast<size_t>(area)]->GetClonedArea() : nullptr;
        if (target == nullptr) {
            Platform::Log::Info("ptd tap cloneable core on " + GetNode().Name() +
                                " leaves out saved copy \"" + text + "\"");
            continue;
        }
        Node* copy = Show(sprite, target, {static_cast<float>(x), static_cast<float>(y)});
        // The saved size is set directly, as the size limits chosen by the original clone event
        // are not in the record.
        copy->Rect().SetSize({static_cast<float>(w), static_cast<float>(h)});
    }
    // Writing the record once more removes the lines that were left out.
    Remember();
}

void PtdTapCloneableCore::MoveParticleController(Vector2 worldPos) {
    if (m_particleController != nullptr) {
        m_particleController->Rect().SetWorldPosition(worldPos);
    }
}

void PtdTapCloneableCore::Forget(const Node& node) {
    if (&node == m_reference) {
        m_reference = nullptr;
    }
    if (&node == m_rectTransform) {
        m_rectTransform = nullptr;
    }
    if (&node == m_particleController) {
        m_particleController = nullptr;
    }
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        // The cast gives null for other kinds of behaviour; erasing null changes nothing, as
        // InitComponent has already removed such entries.
        std::erase(m_tapCloneable, dynamic_cast<PtdTapCloneable*>(node.BehaviourAt(i)));
    }
    ClonePools::Forget(m_items, node);
    // Erasing the freed copy keeps undo and Remember from touching a dead node.
    ClonePools::Forget(m_released, node);
}

}  // namespace Vantry::Pretend
