#pragma once
// Writes a file whole or not at all: a regular file through a temporary beside it
// and a rename, so a solver killed mid-write leaves the old file; anything else
// (a device, a pipe) directly. Failure throws, naming the file and the reason.
#include <filesystem>
#include <string>

void writeWholeFile(const std::filesystem::path& file, const std::string& text);
