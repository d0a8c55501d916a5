/*
 * Writes an animated GIF one frame at a time. Open writes the header, the fixed palette and the
 * looping extension, and remembers the file and the frame size. Each AddFrame maps every pixel to
 * a palette index and writes the indices as plain LZW literals, with a clear code at regular
 * intervals. Close writes the trailer. Frames of another size, or frames added while no file is
 * open, are dropped.
 */
#include "gif_writer.h"

#include <iterator>

namespace plat {
namespace {

// The palette holds 6 x 7 x 6 = 252 colours, so indices 252 to 255 are written as black and never
// used.
constexpr int RED_LEVELS = 6;
constexpr int GREEN_LEVELS = 7;
constexpr int BLUE_LEVELS = 6;
// With an 8-bit minimum code size, the clear code is 256, the end code is 257, and every code
// starts 9 bits wide.
constexpr int MIN_CODE_SIZE = 8;
constexpr int CLEAR_CODE = 1 << MIN_CODE_SIZE;
constexpr int END_CODE = CLEAR_CODE + 1;
// Clearing the code table this often keeps every code 9 bits wide.
constexpr int LITERALS_PER_CLEAR = CLEAR_CODE - 2;

// GIF stores 16-bit fields low byte first, so 320 becomes 0x40 then 0x01.
void Put16(std::vector<unsigned char> &out, int value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// Rounds to the nearest of `levels` steps from 0 to levels - 1. With 6 levels, 128 gives (640 +
// 127) / 255 = 3 and 255 gives 5.
int Quantise(unsigned char value, int levels) { return (value * (levels - 1) + 127) / 255; }

// Packs 9-bit codes, least significant bit first, into 255-byte sub-blocks.
class CodeStream {
public:
    explicit CodeStream(std::vector<unsigned char> &out) : out_(out) {}
    // Each code goes above the bits still pending. At most 7 bits are left over, so bits_ never
    // holds more than 16.
    void Put(int code) {
        bits_ |= static_cast<unsigned int>(code) << count_;
        count_ += MIN_CODE_SIZE + 1;
        while (count_ >= 8) {
            Byte(static_cast<unsigned char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits, flushes the block, then writes the zero-length
    // block that ends the image data.
    void Finish() {
        if (count_ > 0) Byte(static_cast<unsigned char>(bits_ & 0xFF));
        FlushBlock();
        out_.push_back(0);
    }

private:
    // A data sub-block holds at most 255 bytes and is preceded by its length byte.
    void Byte(unsigned char value) {
        block_.push_back(value);
        if (block_.size() == 255) FlushBlock();
    }
    void FlushBlock() {
        if (block_.empty()) return;
        out_.push_back(static_cast<unsigned char>(block_.size()));
        out_.insert(out_.end(), block_.begin(), block_.end());
        block_.clear();
    }

    std::vector<unsigned char> &out_;
    std::vector<unsigned char> block_;
    unsigned int bits_ = 0;
    int count_ = 0;
};

}  // namespace

// The index is (r * 7 + g) * 6 + b over the quantised levels. White gives (5 * 7 + 6) * 6 + 5 =
// 251, the highest index.
unsigned char GifPaletteIndex(unsigned char r, unsigned char g, unsigned char b) {
    const int redGreen = Quantise(r, RED_LEVELS) * GREEN_LEVELS + Quantise(g, GREEN_LEVELS);
    return static_cast<unsigned char>(redGreen * BLUE_LEVELS + Quantise(b, BLUE_LEVELS));
}

GifWriter::~GifWriter() { Close(); }

// Any file already open is finished and closed first, trailer included.
bool GifWriter::Open(const std::string &path, int width, int height) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return false;
    width_ = width;
    height_ = height;
    std::vector<unsigned char> head = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(head, width);
    Put16(head, height);
    head.insert(head.end(), {0xF7, 0, 0});  // global palette of 256 entries
    for (int i = 0; i < 256; ++i) {
        // Reverses GifPaletteIndex: i = 251 gives r 5, g 6, b 5, which scale to 255, 255, 255.
        // From i = 252 on, r would be 6, out of range.
        const int r = i / (GREEN_LEVELS * BLUE_LEVELS);
        const int g = i / BLUE_LEVELS % GREEN_LEVELS;
        const int b = i % BLUE_LEVELS;
        const bool used = r < RED_LEVELS;
        head.push_back(used ? static_cast<unsigned char>(r * 255 / (RED_LEVELS - 1)) : 0);
        head.push_back(used ? static_cast<unsigned char>(g * 255 / (GREEN_LEVELS - 1)) : 0);
        head.push_back(used ? static_cast<unsigned char>(b * 255 / (BLUE_LEVELS - 1)) : 0);
    }
    // Loops forever.
    const unsigned char loop[] = {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
    head.insert(head.end(), std::begin(loop), std::end(loop));
    WriteBytes(head);
    return true;
}

// Returns silently when no file is open or the size differs from the one given to Open.
void GifWriter::AddFrame(const unsigned char *rgba, int width, int height, int delay) {
    if (file_ == nullptr || width != width_ || height != height_) return;
    // Graphic control extension: packed byte 0 means no transparency, then the delay, transparent
    // index 0 and the block terminator. Then the image descriptor at origin 0, 0.
    std::vector<unsigned char> out = {0x21, 0xF9, 4, 0};
    Put16(out, delay);
    out.insert(out.end(), {0, 0, 0x2C});
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    // Packed byte 0 means no local palette and no interlacing. It is followed by the LZW minimum
    // code size.
    out.insert(out.end(), {0, MIN_CODE_SIZE});
    CodeStream codes(out);
    const size_t pixels = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < pixels; ++i) {
        // A clear code comes before the first pixel and before every 254 literals after that.
        if (i % LITERALS_PER_CLEAR == 0) codes.Put(CLEAR_CODE);
        codes.Put(GifPaletteIndex(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]));
    }
    codes.Put(END_CODE);
    codes.Finish();
    WriteBytes(out);
}

// Returns false when nothing is open; otherwise true only if fclose succeeds. The destructor also
// calls it.
bool GifWriter::Close() {
    if (file_ == nullptr) return false;
    std::fputc(0x3B, file_);
    const bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    return written;
}

void GifWriter::WriteBytes(const std::vector<unsigned char> &bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
}

}  // namespace plat
