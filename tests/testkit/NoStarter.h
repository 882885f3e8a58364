#pragma once

#include <vector>

#include "core/ISceneStarter.h"

namespace Scour::Testing {

// A scene starter without an engine or scene controllers, for driving pretend objects and components by
// hand.
class NoStarter : public Vantry::Core::ISceneStarter {
public:
    Vantry::Core::VantryEngine* Engine() const override { return nullptr; }

protected:
    const std::vector<Vantry::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Vantry::Core::ISceneController*> m_none;
};

}  // namespace Scour::Testing
