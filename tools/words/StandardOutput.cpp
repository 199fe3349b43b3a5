/*
 * Collects characters in a fixed buffer and hands them to the standard output when it is full or
 * flushed.
 */
#include "tools/words/StandardOutput.h"

#include <cerrno>

#include <unistd.h>

StandardOutput::StandardOutput()
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::int_type StandardOutput::overflow(int_type c)
{
    // Draining empties the buffer, so the character that found no room fits its first place.
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync()
{
    return Drain() ? 0 : -1;
}

bool StandardOutput::Drain()
{
    const char* from = pbase();
    bool written = true;
    while (from < pptr()) {
        const ssize_t count = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(pptr() - from));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in.
            if (firstError_ == 0)
                firstError_ = count < 0 ? errno : EIO;
            written = false;
            break;
        }
        from += count;
    }
    // Reset even after a failure: unwritten characters are dropped, not retried.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}
