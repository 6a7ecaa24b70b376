// The fuzz targets' entry functions, shared by the libFuzzer programs and the test suite,
// which replays the inputs kept under fuzz/. Each returns the fault found, "" when sound.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The bytes as a form field's text, read by the decimal reader.
std::string fuzzdecimalreader(const std::uint8_t* data, std::size_t size);

// The bytes as a build file, read, written and read again.
std::string fuzzbuildtext(const std::uint8_t* data, std::size_t size);

// The bytes as a formsession script, played through WinMain on the in-memory dialog.
std::string fuzzsession(const std::uint8_t* data, std::size_t size);

// The bytes as a resource script, read with the program's own includes.
std::string fuzzresourcescript(const std::uint8_t* data, std::size_t size);
