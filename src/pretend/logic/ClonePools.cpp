/*
 * Loads sprites by name, builds stacks of hidden copies and sizes the pictures they show. Nothing
 * is kept between calls: tables and stacks belong to the caller and hold plain pointers, so Forget
 * has to run on a stack when a node in it is freed.
 */
#include "pretend/logic/ClonePools.h"

#include <algorithm>
#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "pretend/PtdComponentBase.h"

namespace Vantry::Pretend {

using Platform::Node;

// An owner without a runtime yields an empty table, in which every Find returns null.
SpriteTable ClonePools::LoadSpriteTable(const PtdComponentBase& owner, std::span<const std::string> folders) {
    SpriteTable table;
    Platform::Runtime* runtime = owner.GetRuntime();
    if (runtime == nullptr) {
        return table;
    }
    for (const std::string& folder : folders) {
        for (const Platform::Sprite* sprite : runtime->GetResources().GetSprites(folder)) {
            if (!table.try_emplace(sprite->Name(), sprite).second) {
                Platform::Log::Info("sprites of " + owner.GetNode().Name() + " name " + sprite->Name() +
                                    " twice: " + sprite->Path() + " is left out");
            }
        }
    }
    return table;
}

const Platform::Sprite* ClonePools::Find(const SpriteTable& table, const std::string& name) {
    const auto it = table.find(name);
    return it != table.end() ? it->second : nullptr;
}

// With count 3 and a reference named Star the stack is Star, Star1, Star2, and Star2 at the back
// is used first. A count of 0 or less leaves the reference as it was and out of the stack.
void ClonePools::BuildPool(Node* reference, Node* container, int count, std::vector<Node*>& freeStack) {
    if (reference == nullptr || count <= 0) {
        return;
    }
    if (count > kMaxCopies) {
        Platform::Log::Info("pool of " + reference->Name() + " asks for " + std::to_string(count) +
                            " copies: it gets " + std::to_string(kMaxCopies));
        count = kMaxCopies;
    }
    // Inside the reference every new copy would copy all the copies made before it.
    if (container != nullptr && (container == reference || reference->IsAncestorOf(container))) {
        Platform::Log::Info("copies of " + reference->Name() + " cannot go inside it: they go beside it");
        container = nullptr;
    }
    Platform::Stage* stage = reference->GetStage();
    freeStack.push_back(reference);
    reference->SetActive(false);
    // A failed copy ends the loop and leaves a shorter pool; without a stage the pool is the
    // reference alone.
    for (int i = 1; i < count && stage != nullptr; ++i) {
        Node* copy = stage->Instantiate(*reference, container != nullptr ? container : reference->Parent());
        if (copy == nullptr) {
            break;
        }
        copy->SetName(reference->Name() + std::to_string(i));
        copy->SetActive(false);
        freeStack.push_back(copy);
    }
}

// A 200x100 sprite with ratio 0.5 and maxSize 80 becomes 100x50, then 80x40; with ratio 0.3 it
// stays at 60x30. With ratio 0 and maxSize 400 it grows to 400x200.
void ClonePools::SizeCopy(Platform::Image& image, float ratio, float maxSize) {
    if ((ratio <= 0.0f && maxSize <= 0.0f) || image.GetSprite() == nullptr) {
        return;
    }
    const Platform::Vector2 native = image.GetSprite()->NativeSize();
    // Rules out a division by zero in the scaling below.
    if (native.x <= 0.0f || native.y <= 0.0f) {
        return;
    }
    Platform::Vector2 size = native;
    float larger = std::max(size.x, size.y);
    if (ratio > 0.0f) {
        size = size * ratio;
        larger = std::max(size.x, size.y);
    }
    if (maxSize > 0.0f && !(ratio > 0.0f && larger < maxSize)) {
        size = size * (maxSize / larger);
    }
    image.GetNode().Rect().SetSize(size);
}

// Unlike SizeCopy this never enlarges: 200x100 with maxSize 50 becomes 50x25, with 400 it keeps
// its native size.
void ClonePools::FitNative(Platform::Image& image, float maxSize) {
    if (image.GetSprite() == nullptr) {
        return;
    }
    image.SetNativeSize();
    Platform::LayoutRect& rt = image.GetNode().Rect();
    const Platform::Vector2 s = rt.Size();
    const float larger = std::max(s.x, s.y);
    if (maxSize > 0.0f && larger > maxSize) {
        rt.SetSize(s * (maxSize / larger));
    }
}

// Compares addresses only; the remaining nodes keep their order.
void ClonePools::Forget(std::vector<Node*>& nodes, const Node& node) {
    std::erase(nodes, &node);
}

}  // namespace Vantry::Pretend
