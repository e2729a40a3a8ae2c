#include "wordserver/zip_archive.h"

#include "wordserver/deflated_source.h"
#include "wordserver/entry_name.h"

#include <algorithm>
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
    data.reserve(stat.size); // no more than the limit, which it passed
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

// A new archive packed into memory.
class ArchiveWriter {
public:
    ArchiveWriter() {
        zip_error_t error;
        zip_error_init(&error);
        buffer_.reset(zip_source_buffer_create(nullptr, 0, 0, &error));
        if (!buffer_) {
            Fail("cannot pack the document: " + Describe(&error));
        }
        zip_source_keep(buffer_.get()); // outlives the archive, which frees its own reference
        archive_.reset(zip_open_from_source(buffer_.get(), ZIP_TRUNCATE, &error));
        if (!archive_) {
            zip_source_free(buffer_.get());
            Fail("cannot pack the document: " + Describe(&error));
        }
    }

    void AddDeflated(const ArchiveEntry& entry, zip_uint32_t level) {
        zip_source_t* data =
            zip_source_buffer(archive_.get(), entry.data.data(), entry.data.size(), 0);
        const zip_uint64_t index = Add(entry.name, data);
        zip_set_file_compression(archive_.get(), index, ZIP_CM_DEFLATE, level);
    }

    // The part that changes is written often: packed at the fastest level, nearly as small.
    void AddFastDeflated(const ArchiveEntry& entry) {
        Add(entry.name, DeflatedSource(archive_.get(), entry.data));
    }

    // The entry's stored bytes as they are, still compressed.
    void AddCopy(const std::string& name, zip_t* from, zip_uint64_t at) {
        Add(name, zip_source_zip(archive_.get(), from, at, 0, 0, -1));
    }

    std::string Finish() {
        if (zip_close(archive_.get()) != 0) {
            Fail(std::string("cannot pack the document: ") + zip_strerror(archive_.get()));
        }
        archive_.release();
        zip_stat_t stat;
        if (zip_source_stat(buffer_.get(), &stat) != 0 || zip_source_open(buffer_.get()) != 0) {
            Fail("cannot pack the document: the packed archive cannot be read back");
        }
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t got = zip_source_read(buffer_.get(), bytes.data(), bytes.size());
        zip_source_close(buffer_.get());
        if (got != static_cast<zip_int64_t>(bytes.size())) {
            Fail("cannot pack the document: the packed archive cannot be read back");
        }
        return bytes;
    }

private:
    zip_uint64_t Add(const std::string& name, zip_source_t* data) {
        const zip_int64_t index =
            data ? zip_file_add(archive_.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(data);
            Fail("cannot pack the entry \"" + name + "\": " + zip_strerror(archive_.get()));
        }
        return static_cast<zip_uint64_t>(index);
    }

    SourcePtr buffer_;
    Archive archive_;
};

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
    ArchiveWriter writer;
    for (const ArchiveEntry& entry : entries) {
        writer.AddDeflated(entry, 0);
    }
    return writer.Finish();
}

std::string RepackZip(const std::string& original, const ArchiveEntry& changed) {
    Archive source = OpenReadOnly(original);
    ArchiveWriter writer;
    const zip_int64_t count = zip_get_num_entries(source.get(), 0);
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(std::max<zip_int64_t>(count, 0)); ++i) {
        const char* raw = zip_get_name(source.get(), i, ZIP_FL_ENC_GUESS);
        const std::string name = raw ? raw : "";
        if (name == changed.name) {
            writer.AddFastDeflated(changed);
        } else if (!name.empty() && name.back() != '/') {
            writer.AddCopy(name, source.get(), i);
        }
    }
    return writer.Finish();
}

} // namespace tarvin::wordserver
