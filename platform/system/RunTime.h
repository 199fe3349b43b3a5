#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Decimal text of a signed 32-bit number: "-" when negative, no leading zeros, no grouping.
std::string IntToStr(std::int32_t value);

// An optional sign followed by decimal digits, within the signed 32-bit range;
// anything else raises ConvertError quoting the text.
std::int32_t StrToInt(const std::string& text);

// Removes blanks and control characters (bytes up to 32) from both ends.
std::string Trim(const std::string& text);

bool FileExists(const std::string& fileName);

// Sounds the desktop's default event sound.
void Beep();

// Sounds the desktop's soft chime, which is not the default event sound.
void SoftBeep();

// Tests replace the sounds with handlers of their own; an empty handler restores a sound.
void SetBeepHandler(std::function<void()> handler);
void SetSoftBeepHandler(std::function<void()> handler);
