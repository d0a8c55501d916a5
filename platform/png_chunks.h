// A look at a PNG's chunk lengths before it is decoded: the decoder reserves
// what a chunk claims, so a small file could otherwise ask for gigabytes.
#ifndef KALVORA_PLATFORM_PNG_CHUNKS_H
#define KALVORA_PLATFORM_PNG_CHUNKS_H

#include <cstddef>

namespace plat {

// False when a PNG's chunk claims more bytes than the file holds after it (a
// damaged or cut-short file). Anything else, bytes that are no PNG
// included, is left to the decoder.
bool PngChunksFit(const unsigned char *bytes, size_t size);

}  // namespace plat

#endif  // KALVORA_PLATFORM_PNG_CHUNKS_H
