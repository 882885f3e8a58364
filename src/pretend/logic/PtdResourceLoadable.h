#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Vantry::Platform {
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// Changes a picture to a sprite loaded by path when an event asks: the folder, the prefix and the part of
// the event id after a starts-with pattern's own id make the path.
class PtdResourceLoadable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdResourceLoadable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onShouldLoadSpriteEv", m_onShouldLoadSpriteEv);
        v.Field("m_targetImage", m_targetImage);
        v.Field("m_folderName", m_folderName);
        v.Field("m_fileNamePrefix", m_fileNamePrefix);
        v.Field("m_useSelectedImage", m_useSelectedImage);
        v.Field("m_selectedImage", m_selectedImage);
        v.Field("m_nativeSizeRatio", m_nativeSizeRatio);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // The resource path a matching event names.
    std::string PathFor(const BaseReceiverEv& pattern, const BaseSenderEv& ev);

    std::vector<BaseReceiverEv> m_onShouldLoadSpriteEv;
    // A node with an image; its own node when left out.
    Platform::Node* m_targetImage = nullptr;
    std::string m_folderName;
    std::string m_fileNamePrefix;
    bool m_useSelectedImage = false;
    const Platform::Sprite* m_selectedImage = nullptr;
    float m_nativeSizeRatio = 0.0f;

private:
    void Load(const BaseReceiverEv& pattern, const BaseSenderEv& ev);
    // Logs a line the first time only.
    void LogOnce(const std::string& line);

    std::set<std::string> m_logged;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
