#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/Sprite.h"

namespace Vantry::Platform {
class Node;
}

namespace CrossPromo {

class ICrossPromoView;

// One picture of the catalogue on screen; pressing it opens its link (through the parental gate).
class CrossPromoIcon : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(CrossPromoIcon)

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        v.Field("m_image", m_image);
        v.Field("m_placeHolder", m_placeHolder);
    }

    virtual void InitCrossPromoIcon(ICrossPromoView& controller, float scaleSize);
    // The icon keeps the sprite as long as it shows it.
    void SetSpriteAndUrl(std::unique_ptr<Vantry::Platform::Sprite> sprite, std::string url);
    virtual void OnPress();
    void Hide();
    void Show();
    bool IsShown() const;
    float GetWidth() const;
    float GetHeight() const;
    float GetScaledWidth() const { return GetWidth() * m_scaleSize; }
    float GetScaledHeight() const { return GetHeight() * m_scaleSize; }
    void InitScaleSize(float scale) { m_scaleSize = scale; }
    const std::string& Url() const { return m_url; }
    const Vantry::Platform::Sprite* CurrentSprite() const { return m_sprite.get(); }

    // Scene data: the node whose image shows the picture (this node when none), and the node whose tweens
    // animate the icon.
    Vantry::Platform::Node* m_image = nullptr;
    Vantry::Platform::Node* m_placeHolder = nullptr;

protected:
    ICrossPromoView* m_controller = nullptr;
    Vantry::Platform::Node* m_rect = nullptr;
    float m_scaleSize = 1.0f;
    std::string m_url;

private:
    std::unique_ptr<Vantry::Platform::Sprite> m_sprite;
};

}  // namespace CrossPromo
