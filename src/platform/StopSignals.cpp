#include "platform/StopSignals.h"

namespace Vantry::Platform {

namespace {
// A signal handler can safely touch nothing but a flag of this type.
volatile std::sig_atomic_t s_stopRequested = 0;

void OnStopSignal(int /*signal*/) {
    s_stopRequested = 1;
}
}  // namespace

StopSignals::StopSignals() {
    s_stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &m_oldTerm);
    sigaction(SIGINT, &action, &m_oldInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &m_oldTerm, nullptr);
    sigaction(SIGINT, &m_oldInt, nullptr);
}

bool StopSignals::TakeRequest() {
    if (s_stopRequested == 0) {
        return false;
    }
    s_stopRequested = 0;
    return true;
}

}  // namespace Vantry::Platform
