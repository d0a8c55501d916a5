/* The one translation unit that holds the stb implementations. */
/* The game's pictures are PNG files. The decoder reads any format it knows
   whatever the file's name, so the formats no picture of ours comes in, and
   whose header readers overflow on numbers a damaged file can hold (the
   text-based PNM headers among them), are left out. */
#define STBI_NO_PNM
#define STBI_NO_PSD
#define STBI_NO_PIC
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
