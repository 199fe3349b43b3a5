#pragma once

#include <array>
#include <streambuf>

// The standard output as a stream buffer that keeps the system's reason for the first write that
// failed: by the time the program ends and looks, errno may hold the reason of another call.
class StandardOutput : public std::streambuf {
public:
    StandardOutput();

    // The errno of the first failed write, or 0.
    int FirstError() const { return firstError_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes out what the buffer holds; false when the output takes it not.
    bool Drain();

    std::array<char, 4096> buffer_;
    int firstError_ = 0;
};
