/*
 * Shows one picture on a target image, chosen by a key that names a set and a value that names a
 * picture in it. Events change the key or the value, store it in the owner's save data and call
 * Render; OnLoaded reads the stored ones back and renders again. Render relies on the lookup maps
 * built in InitComponent and notes the current set, which another kind of event plays as an
 * animation: UpdateComponent advances the tween, and SetTargetData shows the picture of its
 * current step.
 */
#include "pretend/logic/PtdArrayable.h"

#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "util/ImageExtensions.h"

namespace Vantry::Pretend {

namespace {
// Null for a missing node as well as for a node without an image, so callers need only one check.
Platform::Image* ImageOf(Platform::Node* node) {
    return node != nullptr ? node->GetImage() : nullptr;
}
}  // namespace

void PtdArrayable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    BuildCollections();
    if (Platform::Image* image = ImageOf(m_target)) {
        m_originAlpha = image->Alpha();
        m_originScale = m_target->Rect().LocalScale();
    } else {
        Platform::Log::Info("ptd arrayable on " + GetNode().Name() +
                            " has no target image: it shows nothing");
    }
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            if (&n == m_target) {
                m_target = nullptr;
            }
        });
    }
    // Rendered as initial, so the target keeps its present alpha and is not held to m_maxSize.
    Render(true);
}

// The current set points into m_keyData and is cleared along with the maps; the next Render with a
// known key finds it again.
void PtdArrayable::BuildCollections() {
    m_collections.clear();
    m_curValueData = nullptr;
    for (const ArrayImageData& set : m_keyData) {
        const auto [it, added] = m_collections.try_emplace(set.m_id);
        if (!added) {
            Platform::Log::Info("ptd arrayable on " + GetNode().Name() + " has the key " + set.m_id +
                                " twice: the first set is kept");
            continue;
        }
        for (const Generic::SpriteData& picture : set.m_valueData) {
            if (!it->second.try_emplace(picture.m_id, picture.m_sprite).second) {
                Platform::Log::Info("ptd arrayable on " + GetNode().Name() + " has the picture " +
                                    picture.m_id + " twice in the set " + set.m_id + ": the first is kept");
            }
        }
    }
}

// An unknown key leaves the picture and the current set as they were. A known key with an unknown
// value keeps the old picture but still changes the set that animations use.
void PtdArrayable::Render(bool isInit) {
    const auto set = m_collections.find(m_key);
    if (set == m_collections.end()) {
        return;
    }
    const auto picture = set->second.find(m_value);
    Platform::Image* image = ImageOf(m_target);
    if (picture != set->second.end() && image != nullptr) {
        image->SetSprite(picture->second);
        if (!isInit) {
            if (m_maxSize > 0.0f) {
                Generic::ImageExtensions::SetMaxSize(*image, m_maxSize);
            }
            image->SetAlpha(m_onAppearAlpha);
        }
    }
    // The first set with the key is taken, the same one that BuildCollections kept.
    for (const ArrayImageData& data : m_keyData) {
        if (data.m_id == m_key) {
            m_curValueData = &data.m_valueData;
            break;
        }
    }
}

// Stores the key without drawing it: the caller has to call Render.
void PtdArrayable::SetKey(const std::string& key) {
    m_key = key;
    if (Owner() != nullptr) {
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::ArrayableKey + ComponentId(), m_key));
    }
}

void PtdArrayable::SetValue(const std::string& value) {
    m_value = value;
    if (Owner() != nullptr) {
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::ArrayableValue + ComponentId(), m_value));
    }
}

bool PtdArrayable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    // The received event's own id becomes the key, so a set is chosen by sending an event named
    // after it.
    for (const ArrayableEv& pattern : m_keyEvs) {
        if (pattern.Matches(ev, scope, false)) {
            SetKey(ev.m_eventId);
            Render(false);
            return true;
        }
    }
    for (const ArrayableEv& pattern : m_valueEvs) {
        if (pattern.Matches(ev, scope, false)) {
            SetValue(ev.m_eventId);
            Render(false);
            return true;
        }
    }
    for (std::size_t i = 0; i < m_selectKeyEvs.size(); ++i) {
        if (m_selectKeyEvs[i].Matches(ev, scope, false)) {
            SetKey(m_selectKeyEvs[i].GetSelected());
            if (Owner() != nullptr) {
                // The list's index is saved next to the key, so that OnLoaded knows which list to
                // bring in line.
                Owner()->ObjectData().InsertPair(
                    KVData(SaveKeys::ArrayableSelectKey + ComponentId(), static_cast<int>(i)));
            }
            Render(false);
            return true;
        }
    }
    // A set without pictures animates nothing, as if there were no set.
    if (m_curValueData != nullptr && !m_curValueData->empty()) {
        for (const ArrayableAnimEv& pattern : m_animEvs) {
            if (pattern.Matches(ev, scope, false)) {
                PlayAnimation(pattern.m_duration);
                return true;
            }
        }
    }
    return false;
}

// The duration counts per picture: 4 pictures at 0.5 give four steps of 0.5 each. A tween still
// running is replaced. The current set must not be null, which OnReceiveEvent checks before the
// call.
void PtdArrayable::PlayAnimation(float duration) {
    std::vector<Tween::TweenLerpData> steps;
    steps.reserve(m_curValueData->size());
    for (std::size_t i = 0; i < m_curValueData->size(); ++i) {
        steps.emplace_back(0.0f, 1.0f, duration, 0.0f);
    }
    m_animTween = std::make_unique<Tween::CTween<Tween::TweenAnimData>>(*this, GetNode().Name());
    m_animTween->Play(std::move(steps), Tween::LoopData(0, Tween::Loop::Restart));
}

void PtdArrayable::UpdateComponent(float dt) {
    if (m_animTween != nullptr && !m_animTween->UpdateTween(dt)) {
        m_animTween.reset();
    }
}

Tween::TweenAnimData& PtdArrayable::GetTargetData(Tween::TweenAnimData& data) {
    // The tweened number itself is not used, as SetTargetData picks the picture by step index.
    data.TargetData = Tween::TweenValues{0.0f};
    return data;
}

void PtdArrayable::SetTargetData(const Tween::TweenAnimData& data) {
    Platform::Image* image = ImageOf(m_target);
    // A new key can bring in a shorter set while the tween runs: with 5 steps made and 3 pictures
    // in the new set, indexes 3 and 4 change nothing.
    if (image == nullptr || m_curValueData == nullptr || data.CurIdx < 0 ||
        static_cast<std::size_t>(data.CurIdx) >= m_curValueData->size()) {
        return;
    }
    image->SetSprite((*m_curValueData)[static_cast<std::size_t>(data.CurIdx)].m_sprite);
}

// Only alpha and scale are put back here; key, value and sprite are left alone.
void PtdArrayable::Reinit() {
    PtdComponentActive::Reinit();
    if (Platform::Image* image = ImageOf(m_target)) {
        image->SetAlpha(m_originAlpha);
        m_target->Rect().SetLocalScale(m_originScale);
    }
}

void PtdArrayable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    const SaveObjectData& data = Owner()->ObjectData();
    std::string saved;
    if (data.TryGetString(SaveKeys::ArrayableKey + ComponentId(), saved)) {
        // Assigned directly rather than through SetKey, since the key is already in the save data.
        m_key = saved;
        Render(false);
    }
    if (data.TryGetString(SaveKeys::ArrayableValue + ComponentId(), saved)) {
        m_value = saved;
        Render(false);
    }
    int select = 0;
    if (data.TryGetInt(SaveKeys::ArrayableSelectKey + ComponentId(), select)) {
        // The index is checked because the save may name a list that the component does not have.
        // The key has to be restored before this step, as the list is set to it.
        if (select >= 0 && static_cast<std::size_t>(select) < m_selectKeyEvs.size()) {
            m_selectKeyEvs[static_cast<std::size_t>(select)].SetSelected(m_key);
        } else {
            Platform::Log::Info("ptd arrayable on " + GetNode().Name() + " ignores saved select list " +
                                std::to_string(select) + ": it has " + std::to_string(m_selectKeyEvs.size()));
        }
    }
}

}  // namespace Vantry::Pretend
