/*
 * Turns a matching event into a sprite on a target image. The first pattern that matches ends the
 * search, and Load then takes either the fixed sprite or one looked up under the path PathFor
 * builds from the event id. Problems on the way are logged once per distinct text and do not stop
 * later events from being handled.
 */
#include "pretend/logic/PtdResourceLoadable.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace Vantry::Pretend {

void PtdResourceLoadable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            if (&n == m_targetImage) {
                m_targetImage = nullptr;
            }
        });
    }
    // The fallback is chosen only here. A target freed later leaves the pointer null, and Load
    // then logs and returns instead of drawing on its own node.
    if (m_targetImage == nullptr) {
        m_targetImage = &GetNode();
    }
}

bool PtdResourceLoadable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const BaseReceiverEv& pattern : m_onShouldLoadSpriteEv) {
        if (pattern.Matches(ev, scope, false)) {
            Load(pattern, ev);
            return true;
        }
    }
    return false;
}

// With folder "pets", prefix "img_", pattern "show_" and event "show_cat", the suffix is "cat" and
// the path "pets/img_cat". Any other comparison type leaves the suffix empty, giving "pets/img_".
std::string PtdResourceLoadable::PathFor(const BaseReceiverEv& pattern, const BaseSenderEv& ev) {
    std::string suffix;
    // The min keeps substr within the id, since a start past its end throws; an id shorter than
    // the pattern gives an empty suffix.
    if (pattern.m_compareEvType == ComparisonType::StartsWith) {
        // The pattern's bytes begin the event id: what follows them is the name.
        suffix = ev.m_eventId.substr(std::min(pattern.m_eventId.size(), ev.m_eventId.size()));
    } else {
        LogOnce("ptd resource loadable on " + GetNode().Name() + " takes no name from " + ev.m_eventId +
                ": only a starts-with pattern gives one");
    }
    const std::string file = m_fileNamePrefix + suffix;
    return m_folderName.empty() ? file : m_folderName + "/" + file;
}

void PtdResourceLoadable::Load(const BaseReceiverEv& pattern, const BaseSenderEv& ev) {
    const Platform::Sprite* sprite = m_selectedImage;
    if (!m_useSelectedImage) {
        const std::string path = PathFor(pattern, ev);
        Platform::Runtime* runtime = GetRuntime();
        sprite = runtime != nullptr ? runtime->GetResources().GetSprite(path) : nullptr;
        if (sprite == nullptr) {
            LogOnce("ptd resource loadable on " + GetNode().Name() + " finds no sprite " + path);
        }
    }
    Platform::Image* image = m_targetImage != nullptr ? m_targetImage->GetImage() : nullptr;
    if (image == nullptr) {
        LogOnce("ptd resource loadable on " + GetNode().Name() + " has no image to show a sprite in");
        return;
    }
    // A failed lookup gets this far too, so the image is then given a null sprite.
    image->SetSprite(sprite);
    // Nothing to size from without a sprite.
    if (m_nativeSizeRatio > 0.0f && sprite != nullptr) {
        // Going back to the native size first keeps the ratio from compounding over repeated
        // loads: a 100 by 50 sprite at ratio 0.5 ends at 50 by 25 each time.
        image->SetNativeSize();
        Platform::LayoutRect& rt = m_targetImage->Rect();
        rt.SetSize(rt.Size() * m_nativeSizeRatio);
    }
}

void PtdResourceLoadable::LogOnce(const std::string& line) {
    // The insert succeeds only for a text not seen before by this component, so a different path
    // or event id still gets its own line.
    if (m_logged.insert(line).second) {
        Platform::Log::Info(line);
    }
}

}  // namespace Vantry::Pretend
