/*
 * Keeps a list of layerables, moves the free ones under the layer group and orders them by their
 * pivot. RetainComponent fills the list, and OnStartGame and every later Sort end in SortExisting.
 * OnProcessedComponent only remembers a component; UpdateController then decides, call by call,
 * whether its object can be sorted yet. The list and the remembered component are bare pointers,
 * so OnNodeFreed has to clear them before the next update or sort.
 */
#include "pretend/spatial/PtdLayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Node.h"
#include "pretend/ControllerLists.h"
#include "pretend/PtdObject.h"
#include "pretend/spatial/ILayerable.h"

namespace Vantry::Pretend {

namespace {
// A layerable without an owner counts as not free, which lets OnStartGame use Owner() without a
// check of its own.
bool IsFree(const ILayerable& layerable) {
    return layerable.Owner() != nullptr && layerable.Owner()->Parent() == nullptr;
}
}  // namespace

PtdLayerController::PtdLayerController(Platform::Node* layerGroup) : m_layerGroup(layerGroup) {}

PtdLayerController::~PtdLayerController() = default;

void PtdLayerController::BeginInteraction(PtdObject& /*obj*/) {}
void PtdLayerController::ProcessInteraction(PtdObject& /*obj*/) {}
void PtdLayerController::OnExitGame() {}

void PtdLayerController::RetainComponent(IComponent& comp) {
    ControllerLists::AddOnce(m_layerables, dynamic_cast<ILayerable*>(&comp));
}

void PtdLayerController::OnProcessedComponent(IComponent& comp) {
    m_processedComponent = &comp;
}

void PtdLayerController::OnStartGame() {
    if (m_layerGroup != nullptr) {
        for (ILayerable* layerable : m_layerables) {
            // Local values: saved positions were written inside the layer group.
            if (IsFree(*layerable)) {
                layerable->Owner()->GetNode().SetParent(m_layerGroup, false);
            }
        }
    }
    SortExisting();
}

void PtdLayerController::UpdateController(float /*dt*/) {
    if (m_processedComponent == nullptr) {
        return;
    }
    PtdObject* owner = m_processedComponent->Owner();
    // The component stays remembered while its object is in action, so the next call asks again.
    if (owner != nullptr && owner->IsInAction()) {
        return;
    }
    // Cleared before the parent check: an object that came to rest under a parent is dropped, not
    // tried again on every update.
    m_processedComponent = nullptr;
    if (owner == nullptr || owner->Parent() != nullptr) {
        return;
    }
    if (auto* layerable = owner->ComponentSystem().GetComponent<ILayerable>()) {
        Sort(*layerable);
    }
}

void PtdLayerController::Sort(ILayerable& layerable) {
    if (m_layerGroup != nullptr && layerable.Owner() != nullptr) {
        // Where it is on the screen: a group with an offset must not make it jump, nor save the jump.
        layerable.Owner()->GetNode().SetParent(m_layerGroup, true);
    }
    SortExisting();
}

void PtdLayerController::SortExisting() {
    // Each foot line read once; a stable sort on a strict order keeps equal ones as they were.
    std::vector<std::pair<float, ILayerable*>> keyed;
    keyed.reserve(m_layerables.size());
    for (ILayerable* layerable : m_layerables) {
        const float pivot = layerable->Pivot();
        // NaN compares false with everything and would break the strict order the sort relies on.
        // As infinity it goes to the end of the list, behind the others.
        keyed.emplace_back(std::isnan(pivot) ? std::numeric_limits<float>::infinity() : pivot, layerable);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        m_layerables[i] = keyed[i].second;
    }
    // Runs backwards because PtdLayerable::SortLayer makes its node the last sibling, so the final
    // call ends up in front. With pivots 10, 50 and 90 the calls go 90, 50, 10, and 10 is drawn
    // over the rest.
    for (size_t i = m_layerables.size(); i-- > 0;) {
        if (IsFree(*m_layerables[i])) {
            m_layerables[i]->SortLayer();
        }
    }
    ++m_sortCount;
}

void PtdLayerController::OnNodeFreed(const Platform::Node& node) {
    if (m_layerGroup == &node) {
        m_layerGroup = nullptr;
    }
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        if (m_processedComponent != nullptr &&
            dynamic_cast<IComponent*>(node.BehaviourAt(i)) == m_processedComponent) {
            m_processedComponent = nullptr;
        }
    }
    ControllerLists::EraseBehavioursOf(node, m_layerables);
    ControllerLists::ForgetArea(m_layerables, node);
}

}  // namespace Vantry::Pretend
