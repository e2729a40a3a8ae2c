#include "wordserver/zip_archive.h"

#include "wordserver/entry_name.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <zip.h>

namespace tarvin::wordserver {

namespace {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ZipDiscard>;
using SourcePtr = std::unique_ptr<zip_source_t, ZipSourceFree>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::string Describe(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

Archive OpenReadOnly(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        Fail("cannot read the archive: " + Describe(&error));
    }
    // No consistency check against the local headers: archives written by streaming zippers
    // carry their sizes in data descriptors, and the unpacked bytes are counted anyway.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip_source_free(source);
        const bool notZip = zip_error_code_zip(&error) == ZIP_ER_NOZIP;
        const std::string reason = Describe(&error);
        Fail(notZip ? "it is not a zip archive" : "the zip archive is damaged: " + reason);
    }
    return Archive(archive);
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = 1u << 20;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                             : std::to_string(bytes) + " bytes";
}

[[noreturn]] void FailTooLarge(const std::string& name, std::size_t limit) {
    Fail("the entry \"" + name + "\" unpacks to more than " + SizeText(limit));
}

// A declared size over the limit is refused at once. The declaration is not trusted either way:
// unpacking stops as soon as the bytes actually produced pass it or the limit.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& name,
                      std::size_t limit) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        Fail("the entry \"" + name + "\" does not declare its size");
    }
    if (stat.size > limit) {
        FailTooLarge(name, limit);
    }
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
    if (!file) {
        Fail("cannot unpack the entry \"" + name + "\": " + zip_strerror(archive));
    }
    std::string data;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            Fail("the entry \"" + name + "\" is damaged: " + zip_file_strerror(file.get()));
        }
        if (got == 0) {
            return data;
        }
        data.append(chunk, static_cast<std::size_t>(got));
        if (data.size() > stat.size) {
            Fail("the entry \"" + name + "\" unpacks to more than it declares");
        }
    }
}

} // namespace

std::vector<ArchiveEntry> UnpackZip(const std::string& bytes, const ArchiveLimits& limits) {
    Archive archive = OpenReadOnly(bytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > limits.maxEntries) {
        Fail("the archive has more than " + std::to_string(limits.maxEntries) + " entries");
    }
    std::vector<ArchiveEntry> entries;
    std::set<std::string> seen;
    std::size_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(archive.get(), i, ZIP_FL_ENC_GUESS);
        const std::string name = raw ? raw : "";
        if (std::string fault = EntryNameFault(name); !fault.empty()) {
            Fail(fault);
        }
        if (name.back() == '/') {
            continue;
        }
        if (!seen.insert(FoldedEntryName(name)).second) {
            Fail("the entry \"" + name + "\" appears twice");
        }
        std::string data = ReadEntry(archive.get(), i, name, limits.maxEntryBytes);
        total += data.size();
        if (total > limits.maxTotalBytes) {
            Fail("the archive unpacks to more than " + SizeText(limits.maxTotalBytes));
        }
        entries.push_back({name, std::move(data)});
    }
    return entries;
}

std::string PackZip(const std::vector<ArchiveEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        Fail("cannot pack the document: " + Describe(&error));
    }
    zip_source_keep(buffer.get()); // outlives the archive, which frees its own reference
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer.get());
        Fail("cannot pack the document: " + Describe(&error));
    }
    Archive guard(archive);
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(data);
            Fail("cannot pack the entry \"" + entry.name + "\": " + zip_strerror(archive));
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) {
        Fail(std::string("cannot pack the document: ") + zip_strerror(archive));
    }
    guard.release();

    zip_stat_t stat;
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0) {
        Fail("cannot pack the document: the packed archive cannot be read back");
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t got = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        Fail("cannot pack the document: the packed archive cannot be read back");
    }
    return bytes;
}

} // namespace tarvin::wordserver
