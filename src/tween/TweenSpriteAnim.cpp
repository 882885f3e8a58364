/*
 * Plays a flip-book by giving an inner tween one node per clip and acting as that tween's target.
 * Setup finds the image and creates the inner tween, so Play, Stop and FastForward do nothing
 * before it. The tween reports its progress through SetTargetData, where the node index alone
 * selects the clip to show.
 */
#include "tween/TweenSpriteAnim.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "util/ImageExtensions.h"

namespace Vantry::Tween {

void TweenSpriteAnim::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_clips", m_clips);
    v.Field("m_clipPositions", m_clipPositions);
    v.Field("m_loopData", m_loopData);
}

void TweenSpriteAnim::Setup() {
    Platform::Node* object = m_tweenData.GetTweenObject(&GetNode());
    m_image = object != nullptr ? object->GetImage() : nullptr;
    if (m_image == nullptr) {
        Platform::Log::Info("Tween \"" + m_tweenData.m_id + "\" on '" + GetNode().Path() +
                            "': the animated object has no image; the flip-book will not play");
    }
    m_tween = std::make_unique<CTween<TweenAnimData>>(*this, m_tweenData.m_id);
    // The image may sit on another object; once that is freed, the tween is stopped and the
    // pointer cleared so that no later frame touches it.
    m_tweenData.WatchOtherTarget(m_otherFreed, GetNode(), [this] {
        Stop();
        m_image = nullptr;
    });
}

void TweenSpriteAnim::Play() {
    if (m_tween == nullptr) {
        return;
    }
    std::vector<TweenLerpData>& nodes = m_tween->BeginNodes();
    if (m_image != nullptr) {
        for (const SpriteAnimData& clip : m_clips) {
            // The 0 to 1 range only fills the node's time; SetTargetData never reads the value. A
            // clip's duration is how long its frame stays, with no delay between frames.
            nodes.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
        }
    }
    m_tween->PlayNodes(m_loopData);
}

void TweenSpriteAnim::Stop() {
    if (m_tween != nullptr) {
        m_tween->Stop();
    }
}

void TweenSpriteAnim::FastForward() {
    if (m_tween != nullptr) {
        m_tween->FastForward();
    }
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    data.TargetData = TweenValues{0.0f};
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    // The index comes from the running nodes while m_clips is a public list, so it is checked
    // against the list's present size.
    if (m_image == nullptr || data.CurIdx < 0 || static_cast<std::size_t>(data.CurIdx) >= m_clips.size()) {
        return;
    }
    const auto idx = static_cast<std::size_t>(data.CurIdx);
    const SpriteAnimData& clip = m_clips[idx];
    m_image->SetSprite(clip.m_sprite);
    // A maximum of zero or less leaves the image's size as it is.
    if (clip.m_maxSize > 0.0f) {
        Generic::ImageExtensions::SetMaxSize(*m_image, clip.m_maxSize);
    }
    // Positions may be fewer than clips: with five clips and two positions, frames 2 to 4 set none
    // and stay where frame 1 put the image.
    if (idx < m_clipPositions.size()) {
        m_image->GetNode().Rect().SetAnchoredPosition(m_clipPositions[idx]);
    }
}

}  // namespace Vantry::Tween
