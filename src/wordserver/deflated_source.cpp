#include "wordserver/deflated_source.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarvin::wordserver {
namespace {

constexpr int kFastestLevel = 1;

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// One compressor a thread: it is made once and reports may be packed side by side.
libdeflate_compressor& Compressor() {
    thread_local const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kFastestLevel));
    if (!compressor) {
        throw std::runtime_error("cannot pack the document: out of memory for the compressor");
    }
    return *compressor;
}

struct Deflated {
    std::string bytes; // the raw deflate stream
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    zip_uint64_t offset = 0; // of the next read
    zip_error_t error{};
};

zip_int64_t Stat(const Deflated& d, void* data, zip_uint64_t length) {
    if (length < sizeof(zip_stat_t)) {
        return -1;
    }
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                  ZIP_STAT_ENCRYPTION_METHOD;
    stat->size = d.size;
    stat->comp_size = d.bytes.size();
    stat->comp_method = ZIP_CM_DEFLATE;
    stat->crc = d.crc;
    stat->encryption_method = ZIP_EM_NONE;
    return sizeof(zip_stat_t);
}

zip_int64_t Read(Deflated& d, void* data, zip_uint64_t length) {
    const zip_uint64_t left = d.bytes.size() - d.offset;
    const zip_uint64_t count = std::min(length, left);
    std::memcpy(data, d.bytes.data() + d.offset, count);
    d.offset += count;
    return static_cast<zip_int64_t>(count);
}

zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& d = *static_cast<Deflated*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        d.offset = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return Read(d, data, length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT:
        return Stat(d, data, length);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&d.error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&d.error);
        std::unique_ptr<Deflated>{&d}; // the source owned its state from its creation on
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&d.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

std::unique_ptr<Deflated> Deflate(std::string_view data) {
    auto d = std::make_unique<Deflated>();
    libdeflate_compressor& compressor = Compressor();
    d->bytes.resize(libdeflate_deflate_compress_bound(&compressor, data.size()));
    const std::size_t packed = libdeflate_deflate_compress(&compressor, data.data(), data.size(),
                                                           d->bytes.data(), d->bytes.size());
    if (packed == 0) {
        throw std::runtime_error("cannot pack the document: the compressor ran out of room");
    }
    d->bytes.resize(packed);
    d->size = data.size();
    d->crc = static_cast<zip_uint32_t>(libdeflate_crc32(0, data.data(), data.size()));
    zip_error_init(&d->error);
    return d;
}

} // namespace

zip_source_t* DeflatedSource(zip_t* archive, std::string_view data) {
    std::unique_ptr<Deflated> deflated = Deflate(data);
    zip_source_t* source = zip_source_function(archive, Serve, deflated.get());
    if (!source) {
        throw std::runtime_error(std::string("cannot pack the document: ") + zip_strerror(archive));
    }
    deflated.release(); // freed by the source's ZIP_SOURCE_FREE
    return source;
}

} // namespace tarvin::wordserver
