#pragma once

#include <string>

#include "core/IDataSerializer.h"

namespace Ostrel::Cleaning {

// Everything "cleaning.txt" holds: the room the child cleaned last.
struct ScourPersisterData {
    void Keys(Vantry::Core::SaveVisitor& v) { v.Key("m_lastCleanedScene", m_lastCleanedScene); }

    std::string m_lastCleanedScene;
};

}  // namespace Ostrel::Cleaning
