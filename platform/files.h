// File queries on Windows paths.
#pragma once

namespace plat {

// True when FindFirstFile finds the path.
bool FileExists(const char* path);

// True when the file can be opened for reading.
bool CanOpenForReading(const char* path);

}  // namespace plat
