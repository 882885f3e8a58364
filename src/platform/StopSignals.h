#pragma once

#include <csignal>

namespace Vantry::Platform {

// While it lives, SIGTERM and SIGINT ask the run to stop instead of ending the process: the handler only
// sets a flag, which the frame loop reads on the main thread (where saving is safe). The handlers that were
// there before come back when it ends. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether a stop signal came since the last call; reading clears it.
    bool TakeRequest();

private:
    struct sigaction m_oldTerm {};
    struct sigaction m_oldInt {};
};

}  // namespace Vantry::Platform
