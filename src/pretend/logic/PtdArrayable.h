#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/logic/ArrayImageData.h"
#include "tween/CTween.h"
#include "tween/ITweenTarget.h"
#include "tween/TweenAnimData.h"

namespace Vantry::Platform {
class Node;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// Shows one picture of a two-level table: a key chooses a set, a value a picture in it. Events change the
// key and the value, step through lists of keys, and play the current set as a frame animation. The choice
// is saved with the object under "array_key", "array_value" and "select_key" + component id.
class PtdArrayable : public PtdComponentActive,
                     public IUpdateableComponent,
                     public Tween::ITweenTarget<Tween::TweenAnimData> {
public:
    VANTRY_BEHAVIOUR(PtdArrayable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_keyEvs", m_keyEvs);
        v.Field("m_valueEvs", m_valueEvs);
        v.Field("m_selectKeyEvs", m_selectKeyEvs);
        v.Field("m_animEvs", m_animEvs);
        v.Field("m_target", m_target);
        v.Field("m_keyData", m_keyData);
        v.Field("m_maxSize", m_maxSize);
        v.Field("m_defaultKeyId", m_defaultKeyId);
        v.Field("m_defaultValueId", m_defaultValueId);
        v.Field("m_onAppearAlpha", m_onAppearAlpha);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void Reinit() override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;

    // Shows the picture of the current key and value, when the table has it.
    void Render(bool isInit);
    const std::string& Key() const { return m_key; }
    const std::string& Value() const { return m_value; }
    bool IsAnimating() const { return m_animTween != nullptr; }

    Tween::TweenAnimData& GetTargetData(Tween::TweenAnimData& data) override;
    void SetTargetData(const Tween::TweenAnimData& data) override;
    bool HasElement() const override { return true; }

    std::vector<ArrayableEv> m_keyEvs;
    std::vector<ArrayableEv> m_valueEvs;
    std::vector<SelectArrayEv> m_selectKeyEvs;
    std::vector<ArrayableAnimEv> m_animEvs;
    // A node with an image.
    Platform::Node* m_target = nullptr;
    std::vector<ArrayImageData> m_keyData;
    float m_maxSize = 0.0f;
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    float m_onAppearAlpha = 1.0f;

private:
    void BuildCollections();
    void SetKey(const std::string& key);
    void SetValue(const std::string& value);
    void PlayAnimation(float duration);

    std::map<std::string, std::map<std::string, const Platform::Sprite*>> m_collections;
    Platform::Vector2 m_originScale{1, 1};
    float m_originAlpha = 1.0f;
    // The pictures of the current key, in frame order; none before a key with a set was chosen.
    const std::vector<Generic::SpriteData>* m_curValueData = nullptr;
    std::unique_ptr<Tween::CTween<Tween::TweenAnimData>> m_animTween;
    std::string m_key;
    std::string m_value;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
