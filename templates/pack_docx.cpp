// pack_docx: assembles a .docx package from its parts.
//   pack_docx OUTPUT FOLDER PART...
// Each PART is a path inside FOLDER and becomes the entry of that name, compressed, with a fixed
// time stamp so that the package does not depend on when the parts were checked out.

#include <cstdio>
#include <ctime>
#include <string>
#include <zip.h>

namespace {

constexpr std::time_t kEntryTime = 1767225600; // 2026-01-01 00:00:00 UTC

int Fail(const std::string& what, zip_t* archive) {
    std::fprintf(stderr, "pack_docx: %s: %s\n", what.c_str(),
                 archive ? zip_strerror(archive) : "cannot create the package");
    if (archive) {
        zip_discard(archive);
    }
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: pack_docx OUTPUT FOLDER PART...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string folder = argv[2];
    int error = 0;
    zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return Fail(output, nullptr);
    }
    for (int i = 3; i < argc; ++i) {
        const std::string part = argv[i];
        zip_source_t* source = zip_source_file(archive, (folder + "/" + part).c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, part.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return Fail(part, archive);
        }
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_mtime(archive, index, kEntryTime, 0) != 0) {
            return Fail(part, archive);
        }
    }
    if (zip_close(archive) != 0) {
        return Fail(output, archive);
    }
    return 0;
}
