#include "catalogue/jet/stdio_mute.h"

namespace vantorel {

namespace {

std::mutex& muteMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Opened once and kept for the life of the process; null where /dev/null cannot be opened, and then
// nothing is muted.
std::FILE* nullStream()
{
    static std::FILE* const stream = std::fopen("/dev/null", "w");
    return stream;
}

} // namespace

// glibc's stdout and stderr are plain variables that may be assigned; libmdb reads them at every call.
StdioMute::StdioMute() : lock_(muteMutex()), savedOut_(stdout), savedErr_(stderr)
{
    if (std::FILE* const sink = nullStream()) {
        stdout = sink;
        stderr = sink;
    }
}

StdioMute::~StdioMute()
{
    stdout = savedOut_;
    stderr = savedErr_;
}

} // namespace vantorel
