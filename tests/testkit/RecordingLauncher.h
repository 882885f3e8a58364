#pragma once

#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace Scour::Testing {

// Opens nothing: every link the game would open is written down in `opened`, in order.
class RecordingLauncher : public Vantry::Platform::ILinkLauncher {
public:
    explicit RecordingLauncher(std::vector<std::string>& opened) : m_opened(opened) {}
    bool Launch(const std::string& url) override {
        m_opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& m_opened;
};

}  // namespace Scour::Testing
