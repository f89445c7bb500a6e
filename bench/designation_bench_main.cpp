// One designation decode, per kind of input; the goal is under 50 µs each.
// `vantorel-bench-designation` plus Google Benchmark's own flags.
#include "designation/designation_decoder.h"

#include <benchmark/benchmark.h>

namespace {

using vantorel::designation::decodeDesignation;

void decode(benchmark::State& state, const char* text)
{
    // The facts load on the first decode of a process; that is start-up, not a decode.
    benchmark::DoNotOptimize(decodeDesignation(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeDesignation(text));
}

BENCHMARK_CAPTURE(decode, current_plain, "6204")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, current_makers_suffixes, "6204-2RSH/C3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, makers_prefix_and_suffixes, "HR30204J")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, spherical_roller_many_codes, "22210EAKE4C3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, old_system, "180204")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, inch_set, "LM11949/LM11910")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, junk, "XQ-ABC/123/ZZZZ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decode, longest_accepted, "6204-2RS/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3")
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
