/*
 * Walks a PNG's chunks from just after the signature, checking each declared length against the
 * bytes left and stopping at IEND. Input without the signature is passed as fitting.
 */
#include "png_chunks.h"

#include <cstdint>
#include <cstring>

namespace plat {
namespace {

constexpr size_t SIGNATURE_SIZE = 8;
constexpr size_t LENGTH_SIZE = 4;
constexpr size_t TYPE_SIZE = 4;
constexpr size_t CRC_SIZE = 4;
constexpr size_t CHUNK_FRAME = LENGTH_SIZE + TYPE_SIZE + CRC_SIZE;

uint32_t BigEndian32(const unsigned char *bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

bool PngChunksFit(const unsigned char *bytes, size_t size) {
    static const unsigned char SIGNATURE[SIGNATURE_SIZE] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < SIGNATURE_SIZE || std::memcmp(bytes, SIGNATURE, SIGNATURE_SIZE) != 0) return true;
    size_t offset = SIGNATURE_SIZE;
    while (size >= CHUNK_FRAME && offset <= size - CHUNK_FRAME) {
        const size_t length = BigEndian32(bytes + offset);
        // The loop guard keeps offset at most size minus a frame, so this subtraction cannot wrap:
        // with size 33 at offset 8, a length of up to 13 fits.
        if (length > size - offset - CHUNK_FRAME) return false;
        const bool last = std::memcmp(bytes + offset + LENGTH_SIZE, "IEND", TYPE_SIZE) == 0;
        if (last) return true;
        offset += CHUNK_FRAME + length;
    }
    // Fewer bytes left than a chunk's frame: a chunk begun there is cut short.
    return offset >= size;
}

}  // namespace plat
