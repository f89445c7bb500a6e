// One designation decode, per kind of input, each held to 50 µs.
// `vantorel-bench-designation` plus Google Benchmark's own flags.
#include "designation/designation_decoder.h"

#include <benchmark/benchmark.h>

namespace {

using vantorel::designation::decodeDesignation;

constexpr double kLimitMs = 0.05;

void decode(benchmark::State& state, const char* text)
{
    // The facts load on the first decode of a process; that is start-up, not a decode.
    benchmark::DoNotOptimize(decodeDesignation(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeDesignation(text));
    state.counters["limit_ms"] = kLimitMs;
}

// LABEL names the input in the table.
#define DECODE(label, text)                                                                                            \
    BENCHMARK_CAPTURE(decode, label, text)                                                                             \
        ->Name("case12 designation decode of " label ", under 50 us/ours")                                             \
        ->Unit(benchmark::kMicrosecond)

DECODE("6204 (plain)", "6204");
DECODE("6204-2RSH/C3 (maker's suffixes)", "6204-2RSH/C3");
DECODE("HR30204J (maker's prefix and suffix)", "HR30204J");
DECODE("22210EAKE4C3 (many codes)", "22210EAKE4C3");
DECODE("180204 (old system)", "180204");
DECODE("LM11949/LM11910 (inch set)", "LM11949/LM11910");
DECODE("XQ-ABC/123/ZZZZ (junk)", "XQ-ABC/123/ZZZZ");
DECODE("6204-2RS and 18 times /C3 (longest accepted)",
       "6204-2RS/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3");

} // namespace

BENCHMARK_MAIN();
