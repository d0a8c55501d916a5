#include "png_chunks.h"

#include <cstdint>
#include <cstring>

namespace plat {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kLengthSize = 4;
constexpr size_t kTypeSize = 4;
constexpr size_t kCrcSize = 4;
constexpr size_t kChunkFrame = kLengthSize + kTypeSize + kCrcSize;

uint32_t BigEndian32(const unsigned char *bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

bool PngChunksFit(const unsigned char *bytes, size_t size) {
    static const unsigned char kSignature[kSignatureSize] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < kSignatureSize || std::memcmp(bytes, kSignature, kSignatureSize) != 0) return true;
    size_t offset = kSignatureSize;
    while (size >= kChunkFrame && offset <= size - kChunkFrame) {
        const size_t length = BigEndian32(bytes + offset);
        if (length > size - offset - kChunkFrame) return false;
        const bool last = std::memcmp(bytes + offset + kLengthSize, "IEND", kTypeSize) == 0;
        if (last) return true;
        offset += kChunkFrame + length;
    }
    // Fewer bytes left than a chunk's frame: a chunk begun there is cut short.
    return offset >= size;
}

}  // namespace plat
