/*
 * Sorts the given nodes into a row once, in the constructor, and hands each one a glide to its
 * slot; Arrange then just advances those glides.
 */
#include "pretend/spatial/CAlligner.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"

namespace Vantry::Pretend {

using Platform::Node;
using Platform::Vector2;

namespace {
// A position that is no number sorts as 0, so the order stays a strict weak one.
float SortX(const Node* n) {
    const float x = n->Rect().AnchoredPosition().x;
    return std::isnan(x) ? 0.0f : x;
}
}  // namespace

CAlligner::CAlligner(std::span<Node* const> rTransforms, float time, float spacing) {
    std::vector<Node*> nodes;
    for (Node* n : rTransforms) {
        if (n != nullptr) {
            nodes.push_back(n);
        }
    }
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node* a, const Node* b) { return SortX(a) < SortX(b); });
    float total = 0.0f;
    for (const Node* n : nodes) {
        total += n->Rect().Size().x;
    }
    // The guard keeps the unsigned size() - 1 from wrapping to a huge count when there are no
    // nodes.
    if (!nodes.empty()) {
        total += spacing * static_cast<float>(nodes.size() - 1);
    }
    // Widths 100 and 50 with spacing 10 total 160, so left starts at -80 and the slots are centred
    // at -30 and 55.
    float left = -total / 2.0f;
    m_units.reserve(nodes.size());
    for (Node* n : nodes) {
        const float w = n->Rect().Size().x;
        m_units.emplace_back(*n, Vector2(left + w / 2.0f, GetY(*n)), time);
        left += w + spacing;
    }
}

float CAlligner::GetY(const Node& rt) {
    return rt.Rect().Size().y / 2.0f;
}

void CAlligner::Arrange(float dt) {
    for (CAllignable& u : m_units) {
        u.Arrange(dt);
    }
}

}  // namespace Vantry::Pretend
