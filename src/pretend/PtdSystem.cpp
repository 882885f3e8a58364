/*
 * Lets the optional condition decide; an empty std::function would throw when called, so it is
 * tested first.
 */
#include "pretend/PtdSystem.h"

namespace Vantry::Pretend {

bool PtdSystem::CanOpenScene(const std::string& id) {
    return OpenSceneConditions ? OpenSceneConditions(id) : true;
}

}  // namespace Vantry::Pretend
