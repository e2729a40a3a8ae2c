#pragma once

#include "platform/file_failure.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace tarvin::platform {

// Replaces the file's content at once: the bytes go to a temporary file beside it, which is
// flushed and renamed over the original, so a reader never sees half a file and a failure
// leaves the old one as it was; the folder is flushed after the rename. The original's
// permissions are kept; a file that did not exist is made readable by its owner only.
// Fails at Write, Replace or SyncFolder.
[[nodiscard]] std::optional<FileFailure> WriteFileAtomically(const std::filesystem::path& path,
                                                             std::string_view bytes);

// A new file holding bytes, with the permissions a new file gets from the user's settings. It
// never replaces anything that has the name, not even a link. Fails at Create (file_exists when
// the name is taken) or Write; a file that could not be written is removed again.
[[nodiscard]] std::optional<FileFailure> CreateNewFile(const std::filesystem::path& path,
                                                       std::string_view bytes);

// Renames from to to in one step, replacing what has that name.
[[nodiscard]] std::error_code MoveReplacing(const std::filesystem::path& from,
                                            const std::filesystem::path& to);

// Renames from to to in one step unless something has that name: file_exists then.
[[nodiscard]] std::error_code MoveWithoutReplacing(const std::filesystem::path& from,
                                                   const std::filesystem::path& to);

// A rename is durable only once its folder is; a file system that cannot flush a folder leaves
// the rename as durable as it gets, which is no failure.
[[nodiscard]] std::error_code SyncFolder(const std::filesystem::path& folder);

} // namespace tarvin::platform
