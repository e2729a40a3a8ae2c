#pragma once

#include <string>

namespace tarvin::wordserver {

// Reads the whole file; throws std::runtime_error naming the reason (missing, unreadable, ...).
std::string ReadWholeFile(const std::string& path);

// Replaces the file's content at once: the bytes go to a temporary file beside it, which is
// flushed and renamed over the original, so a reader never sees half a document and a failure
// leaves the old file as it was. The original's permissions are kept.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace tarvin::wordserver
