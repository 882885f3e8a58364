/*
 * Sends each log line to the newest live LogSink, or straight to stderr when there is none. Sinks
 * form a stack linked through m_previous with Log::s_sink as its top: a constructor pushes its
 * sink and a destructor unlinks it, so sinks may end in any order. Contains and Count search the
 * lines a sink has kept.
 */
#include "platform/Log.h"

#include <cstdio>

namespace Vantry::Platform {

LogSink* Log::s_sink = nullptr;

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            break;
    }
    return "info";
}
}  // namespace

// The initializer list reads s_sink before the body overwrites it, so m_previous is the sink that
// was on top until now.
LogSink::LogSink(bool echoToStderr, bool debug)
    : m_echo(echoToStderr), m_debug(debug), m_previous(Log::s_sink) {
    Log::s_sink = this;
}

LogSink::~LogSink() {
    if (Log::s_sink == this) {
        Log::s_sink = m_previous;
        return;
    }
    // Not the newest: unlink it, or a newer sink would hand the log back to it once that one ends.
    for (LogSink* s = Log::s_sink; s != nullptr; s = s->m_previous) {
        if (s->m_previous == this) {
            s->m_previous = m_previous;
            break;
        }
    }
}

void LogSink::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Debug && !m_debug) {
        return;
    }
    // Bounded so a log line per frame cannot eat the memory of a long session.
    constexpr size_t kMaxLines = 4096;
    // The oldest 2048 lines go at once, so the cost of shifting the vector comes once per 2048
    // writes and not on each one.
    if (m_lines.size() >= kMaxLines) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + kMaxLines / 2);
    }
    m_lines.push_back({level, std::string(text)});
    if (m_echo) {
        // The length goes in as a precision because a string_view need not end in a null byte.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

bool LogSink::Contains(std::string_view fragment, LogLevel level) const {
    for (const auto& line : m_lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogSink::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : m_lines) {
        if (line.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (s_sink != nullptr) {
        s_sink->Write(level, text);
        return;
    }
    if (level == LogLevel::Debug) {
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

std::string Log::Printable(std::string_view text, size_t maxLength) {
    std::string out;
    const size_t n = text.size() < maxLength ? text.size() : maxLength;
    out.reserve(n + 3);
    for (size_t i = 0; i < n; ++i) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20 and UTF-8 text would
        // turn into spaces.
        const auto c = static_cast<unsigned char>(text[i]);
        out.push_back(c < 0x20 || c == 0x7f ? ' ' : static_cast<char>(c));
    }
    if (n < text.size()) {
        out += "...";
    }
    return out;
}

}  // namespace Vantry::Platform
