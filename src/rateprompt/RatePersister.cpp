#include "rateprompt/RatePersister.h"

#include "platform/Runtime.h"

namespace RateGameSystem {

void RatePersister::Init(Vantry::Core::IDataSerializer& serializer) {
    m_data = LoadOrCreate<RatePersisterData>(serializer, kFileName, kCreateMessage);
    // A count below zero in the file would only delay the prompt for ever.
    SetRateGameCount(m_data.m_counter);
}

void RatePersister::Save(Vantry::Core::IDataSerializer& serializer) {
    serializer.Save(m_data, kFileName);
}

std::filesystem::path RatePersister::GetPath() const {
    if (Vantry::Platform::Runtime* rt = GetRuntime()) {
        return rt->GetStorage().PathOf(kFileName);
    }
    return kFileName;
}

}  // namespace RateGameSystem
