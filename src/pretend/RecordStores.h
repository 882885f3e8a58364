#pragma once

namespace Vantry::Core {
class ISceneStarter;
}

namespace Vantry::Pretend {

class PtdPersister;
class SaveObjectData;

// Where records and trackers find the stores.
class RecordStores {
public:
    // The pretend-play persister of the engine's persister system; none (logged) when there is none.
    static PtdPersister* FindPersister(Core::ISceneStarter& sceneStarter, const char* who);
    // The temporary store when `isTemporary`, the persistent store "rec" otherwise.
    static SaveObjectData& Choose(PtdPersister& persister, bool isTemporary);
};

}  // namespace Vantry::Pretend
