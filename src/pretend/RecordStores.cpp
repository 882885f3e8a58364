/*
 * Follows the path from scene starter to engine to persister system to pretend-play persister, and
 * picks one of that persister's stores. A missing link gives null, which recorders and trackers
 * keep and test before they call Choose.
 */
#include "pretend/RecordStores.h"

#include <string>

#include "core/GamePersisters.h"
#include "core/ISceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/Log.h"
#include "pretend/PtdPersister.h"

namespace Vantry::Pretend {

PtdPersister* RecordStores::FindPersister(Core::ISceneStarter& sceneStarter, const char* who) {
    Core::VantryEngine* engine = sceneStarter.Engine();
    // Each step tolerates a null from the one before, so the single error below also covers a
    // missing engine or persister system.
    auto* persisters = engine != nullptr ? engine->GetSystem<Core::GamePersisters>() : nullptr;
    PtdPersister* persister = persisters != nullptr ? persisters->GetPersister<PtdPersister>() : nullptr;
    if (persister == nullptr) {
        Platform::Log::Error(std::string(who) + " found no ptd persister: records are not kept");
    }
    return persister;
}

SaveObjectData& RecordStores::Choose(PtdPersister& persister, bool isTemporary) {
    return isTemporary ? persister.GetTemp() : persister.GetRecord();
}

}  // namespace Vantry::Pretend
