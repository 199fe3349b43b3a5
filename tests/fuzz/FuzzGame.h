#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TForm1;

// A fresh temporary directory as the current directory, so that the files a target writes by
// bare name are its own; made on the first call, kept for the life of the fuzzing process.
void EnterFuzzDirectory();

// The game as the start-up makes it, all its windows, in the fuzz directory: made on the first
// call, kept for the life of the fuzzing process. Reports go nowhere instead of to a message box.
TForm1& FuzzGame();

// Between inputs: clears the quit request and runs what the windows had queued.
void ResetFuzzGame();

// A target's property does not hold: says which and aborts, so that libFuzzer keeps the input.
[[noreturn]] void PropertyFailed(const char* property, const char* file, int line);

#define FUZZ_ASSERT(property) ((property) ? void(0) : PropertyFailed(#property, __FILE__, __LINE__))

inline std::string BytesOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
