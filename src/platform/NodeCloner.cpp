/*
 * Copies a node subtree in two passes. CopyShape first builds all nodes with empty behaviours and
 * records in the context which copy stands for which original. Clone then goes through the
 * recorded pairs and copies the fields of layout, elements and behaviours with that complete map
 * at hand. The result belongs to no stage until the caller adds it to one.
 */
#include "platform/NodeCloner.h"

#include <vector>

#include "platform/CanvasScaler.h"
#include "platform/FieldCopyContext.h"
#include "platform/Fields.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Text.h"

namespace Vantry::Platform {

namespace {

// Neither pointer owns its node. The copy's address stays good while ownership moves up the
// recursion, since only the unique_ptr moves.
struct Pair {
    const Node* from;
    Node* to;
};

// Builds the bare structure and records every node and behaviour pair.
std::unique_ptr<Node> CopyShape(const Node& src, FieldCopyContext& ctx, std::vector<Pair>& pairs) {
    // The new node has no stage, so adding behaviours and children here wakes nothing before its
    // fields are filled.
    auto dst = std::make_unique<Node>(src.Name());
    dst->SetLocalId(src.LocalId());
    dst->SetActive(src.IsActiveSelf());
    dst->SetMayOverlap(src.MayOverlap());
    ctx.MapNode(&src, dst.get());
    pairs.push_back({&src, dst.get()});
    // Behaviours are added in source order, so index i means the same behaviour in both nodes; the
    // field pass in Clone relies on this.
    for (size_t i = 0; i < src.BehaviourCount(); ++i) {
        const Behaviour* b = src.BehaviourAt(i);
        Behaviour& copy = dst->AddBehaviour(b->CreateEmpty());
        ctx.MapBehaviour(b, &copy);
    }
    for (const auto& child : src.Children()) {
        dst->AddChild(CopyShape(*child, ctx, pairs));
    }
    return dst;
}

template <class T>
void CopyFields(T& dst, const T& src, FieldCopyContext& ctx) {
    FieldTypeOf<T>().copy(&dst, &src, ctx);
}

// The void pointer must have been made from a Behaviour pointer, as BehaviourAt returns, or the
// cast back would be wrong.
void WalkBehaviour(void* b, FieldVisitor& v) {
    static_cast<Behaviour*>(b)->Fields(v);
}

}  // namespace

std::unique_ptr<Node> NodeCloner::Clone(const Node& source) {
    FieldCopyContext ctx;
    std::vector<Pair> pairs;
    std::unique_ptr<Node> root = CopyShape(source, ctx, pairs);
    // Runs only after the whole shape is mapped, so a reference from the first child to the last
    // one already has a copy to point at.
    for (const auto& [from, to] : pairs) {
        FieldTypes::CopyRecord(
            &to->Rect(), &from->Rect(),
            [](void* r, FieldVisitor& v) { static_cast<LayoutRect*>(r)->Fields(v); }, ctx);
        // An element is created on the copy only where the source has one, so absent elements stay
        // absent.
        if (from->GetImage() != nullptr) {
            CopyFields(to->AddImage(), *from->GetImage(), ctx);
        }
        if (from->GetText() != nullptr) {
            CopyFields(to->AddText(), *from->GetText(), ctx);
        }
        if (from->GetGroupAlpha() != nullptr) {
            CopyFields(to->AddGroupAlpha(), *from->GetGroupAlpha(), ctx);
        }
        if (from->GetMask() != nullptr) {
            CopyFields(to->AddMask(), *from->GetMask(), ctx);
        }
        if (from->GetScaler() != nullptr) {
            CopyFields(to->AddScaler(), *from->GetScaler(), ctx);
        }
        for (size_t i = 0; i < from->BehaviourCount(); ++i) {
            FieldTypes::CopyRecord(to->BehaviourAt(i), from->BehaviourAt(i), &WalkBehaviour, ctx);
        }
    }
    return root;
}

}  // namespace Vantry::Platform
