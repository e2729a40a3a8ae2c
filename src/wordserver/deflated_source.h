#pragma once

#include <string_view>
#include <zip.h>

namespace tarvin::wordserver {

// The data as a zip source already deflated, at libdeflate's fastest level: several times
// faster than zlib's and as small. The source states its method, sizes and checksum, so the
// archive stores its bytes as they are, as it does for entries copied compressed. The data is
// compressed at once and need not outlive the call. Throws std::runtime_error when the source
// cannot be made; adding it to the archive hands the archive its reference.
zip_source_t* DeflatedSource(zip_t* archive, std::string_view data);

} // namespace tarvin::wordserver
