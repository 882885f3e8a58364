#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantry::Platform {

// Debug comes last so that the numbers of the others stay as they were.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Debug = 3 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Receives every log line while installed. The runtime installs one for its lifetime, tests read it back.
// Debug lines (the chatty ones, such as every end of a burst of particles) are dropped unless asked for.
class LogSink {
public:
    explicit LogSink(bool echoToStderr = true, bool debug = false);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Write(LogLevel level, std::string_view text);
    const std::vector<LogLine>& Lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }
    void SetDebug(bool on) { m_debug = on; }
    bool IsDebug() const { return m_debug; }
    bool Contains(std::string_view fragment, LogLevel level) const;
    int Count(std::string_view fragment) const;

private:
    bool m_echo;
    bool m_debug;
    LogSink* m_previous;
    std::vector<LogLine> m_lines;
};

// The engine's log: plain text lines at three levels, and debug lines for whoever asks for them.
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
    // Text from outside (a server, a file) made fit for a log line: control characters become spaces and
    // the text is cut to `maxLength` bytes, with "..." when it was longer.
    static std::string Printable(std::string_view text, size_t maxLength = 200);

private:
    friend class LogSink;
    static LogSink* s_sink;
};

}  // namespace Vantry::Platform
