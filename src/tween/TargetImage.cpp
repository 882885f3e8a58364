/*
 * Lets tweens read and write the image of one node. Placement goes through the static helpers of
 * TargetRectTransform on the image's node rectangle, while alpha and colour go to the image
 * itself. Every method first checks the pointer set in the constructor: without an image, a getter
 * hands back the record it was given and a setter does nothing.
 */
#include "tween/TargetImage.h"

#include "platform/Image.h"
#include "platform/Node.h"
#include "tween/TargetRectTransform.h"
#include "util/ImageExtensions.h"

namespace Vantry::Tween {

using Generic::ImageExtensions;

TargetImage::TargetImage(Platform::Node& go) : m_image(go.GetImage()) {}

// Fills the caller's record in place and returns that same reference; no new record is made.
TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::ReadMove(m_image->GetNode().Rect(), data.TargetData);
    }
    return data;
}

void TargetImage::SetTargetData(const TweenMoveData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::WriteMove(m_image->GetNode().Rect(), data.TargetData);
    }
}

TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::ReadRotation(m_image->GetNode().Rect(), data.TargetData);
    }
    return data;
}

void TargetImage::SetTargetData(const TweenRotationData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::WriteRotation(m_image->GetNode().Rect(), data.TargetData);
    }
}

TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::ReadScale(m_image->GetNode().Rect(), data.TargetData);
    }
    return data;
}

void TargetImage::SetTargetData(const TweenScaleData& data) {
    if (m_image != nullptr) {
        TargetRectTransform::WriteScale(m_image->GetNode().Rect(), data.TargetData);
    }
}

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    if (m_image != nullptr) {
        data.TargetData = TweenValues{ImageExtensions::Alpha(*m_image)};
    }
    return data;
}

void TargetImage::SetTargetData(const TweenFadeData& data) {
    // The rotation and scale helpers check the length themselves; here index 0 is read directly,
    // so an empty list is turned away first.
    if (m_image != nullptr && !data.TargetData.Empty()) {
        ImageExtensions::SetAlpha(*m_image, data.TargetData[0]);
    }
}

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    if (m_image != nullptr) {
        const Platform::Color c = m_image->GetColor();
        data.TargetData = TweenValues{c.r, c.g, c.b, c.a};
    }
    return data;
}

void TargetImage::SetTargetData(const TweenColorData& data) {
    if (m_image != nullptr) {
        // The whole list is handed over, so its length is left to SetColor.
        ImageExtensions::SetColor(*m_image, data.TargetData.Span());
    }
}

}  // namespace Vantry::Tween
