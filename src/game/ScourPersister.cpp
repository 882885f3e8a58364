/*
 * Loads the data through the serializer in Init and writes it back in Save, both under the same
 * bare file name.
 */
#include "game/ScourPersister.h"

#include "platform/Runtime.h"
#include "platform/Storage.h"

namespace Ostrel::Cleaning {

std::filesystem::path ScourPersister::GetPath() const {
    if (Vantry::Platform::Runtime* rt = GetRuntime()) {
        return rt->GetStorage().PathOf(filename);
    }
    return filename;
}

void ScourPersister::Init(Vantry::Core::IDataSerializer& serializer) {
    // Replaces all of m_data, so a name set before Init is lost.
    m_data = LoadOrCreate<ScourPersisterData>(serializer, filename, kCreateMessage);
}

void ScourPersister::Save(Vantry::Core::IDataSerializer& serializer) {
    serializer.Save(m_data, filename);
}

}  // namespace Ostrel::Cleaning
