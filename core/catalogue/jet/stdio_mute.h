#pragma once

#include <cstdio>
#include <mutex>
#include <utility>

namespace vantorel {

// Points the process's stdout and stderr at /dev/null while it lives. libmdb prints its complaints
// about damaged files to stderr, and some dumps to stdout, with no switch to stop it; the core never
// prints. The streams belong to the whole process, so whatever another thread prints meanwhile is
// dropped too: mute only around libmdb calls. Mutes are serialised, so concurrent readers always
// restore the real streams.
class StdioMute {
public:
    StdioMute();
    ~StdioMute();
    StdioMute(const StdioMute&) = delete;
    StdioMute& operator=(const StdioMute&) = delete;

private:
    std::unique_lock<std::mutex> lock_;
    std::FILE* savedOut_;
    std::FILE* savedErr_;
};

// Runs call() with stdout and stderr muted and returns what it returns.
template <typename Call> decltype(auto) muted(Call&& call)
{
    const StdioMute mute;
    return std::forward<Call>(call)();
}

} // namespace vantorel
