#include "cli/fd_output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vantorel {

bool FdOutput::flushBuffer()
{
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && error_ == 0) {
        const auto written = ::write(fd_, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int FdOutput::sync()
{
    return flushBuffer() ? 0 : -1;
}

std::string outputFailure(const std::ostream& out)
{
    const auto* fd = dynamic_cast<const FdOutput*>(out.rdbuf());
    return fd != nullptr && fd->error() != 0 ? std::strerror(fd->error()) : "write error";
}

} // namespace vantorel
