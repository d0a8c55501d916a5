#include "gif_writer.h"

#include <iterator>

namespace plat {
namespace {

constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;
constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
// Clearing the code table this often keeps every code 9 bits wide.
constexpr int kLiteralsPerClear = kClearCode - 2;

void Put16(std::vector<unsigned char> &out, int value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

int Quantise(unsigned char value, int levels) { return (value * (levels - 1) + 127) / 255; }

// Packs 9-bit codes, least significant bit first, into 255-byte sub-blocks.
class CodeStream {
public:
    explicit CodeStream(std::vector<unsigned char> &out) : out_(out) {}
    void Put(int code) {
        bits_ |= static_cast<unsigned int>(code) << count_;
        count_ += kMinCodeSize + 1;
        while (count_ >= 8) {
            Byte(static_cast<unsigned char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) Byte(static_cast<unsigned char>(bits_ & 0xFF));
        FlushBlock();
        out_.push_back(0);
    }

private:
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

unsigned char GifPaletteIndex(unsigned char r, unsigned char g, unsigned char b) {
    const int redGreen = Quantise(r, kRedLevels) * kGreenLevels + Quantise(g, kGreenLevels);
    return static_cast<unsigned char>(redGreen * kBlueLevels + Quantise(b, kBlueLevels));
}

GifWriter::~GifWriter() { Close(); }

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
        const int r = i / (kGreenLevels * kBlueLevels);
        const int g = i / kBlueLevels % kGreenLevels;
        const int b = i % kBlueLevels;
        const bool used = r < kRedLevels;
        head.push_back(used ? static_cast<unsigned char>(r * 255 / (kRedLevels - 1)) : 0);
        head.push_back(used ? static_cast<unsigned char>(g * 255 / (kGreenLevels - 1)) : 0);
        head.push_back(used ? static_cast<unsigned char>(b * 255 / (kBlueLevels - 1)) : 0);
    }
    // Loops forever.
    const unsigned char loop[] = {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
    head.insert(head.end(), std::begin(loop), std::end(loop));
    WriteBytes(head);
    return true;
}

void GifWriter::AddFrame(const unsigned char *rgba, int width, int height, int delay) {
    if (file_ == nullptr || width != width_ || height != height_) return;
    std::vector<unsigned char> out = {0x21, 0xF9, 4, 0};
    Put16(out, delay);
    out.insert(out.end(), {0, 0, 0x2C});
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    out.insert(out.end(), {0, kMinCodeSize});
    CodeStream codes(out);
    const size_t pixels = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < pixels; ++i) {
        if (i % kLiteralsPerClear == 0) codes.Put(kClearCode);
        codes.Put(GifPaletteIndex(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]));
    }
    codes.Put(kEndCode);
    codes.Finish();
    WriteBytes(out);
}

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
