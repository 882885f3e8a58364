#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Scour::Bench {

// Keeps each benchmark's time per iteration so a ratio can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the benchmark; otherwise its single run.
        for (const Run& r : runs) {
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                m_times[name] = r.GetAdjustedRealTime();
                m_fromMedian.insert(name);
            } else if (r.run_type == Run::RT_Iteration && m_fromMedian.count(name) == 0) {
                m_times[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "time ratio <label>: <ours / base><note>" when both ran.
    void PrintRatio(const std::string& ours, const std::string& base, const char* label,
                    const char* note = "") const {
        const auto o = m_times.find(ours);
        const auto b = m_times.find(base);
        if (o != m_times.end() && b != m_times.end() && b->second > 0.0) {
            const double ratio = o->second / b->second;
            // Small ratios (update against render) need more than three decimals to say anything.
            std::printf(ratio < 0.01 ? "time ratio %s: %.6f%s\n" : "time ratio %s: %.3f%s\n", label, ratio,
                        note);
        }
    }

private:
    std::map<std::string, double> m_times;
    std::set<std::string> m_fromMedian;
};

}  // namespace Scour::Bench
