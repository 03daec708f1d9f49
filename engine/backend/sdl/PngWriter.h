#pragma once
// Writes RGBA pixels as a PNG file without any compression library: the image data goes into
// stored (uncompressed) deflate blocks, which every PNG reader accepts. Screenshots only, so
// size does not matter.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class PngWriter {
  public:
    // `rgba` holds width*height pixels, 4 bytes each, rows top to bottom. The file is written
    // atomically (temporary file, then rename). False, with `error` filled, when it cannot be.
    static bool Write(const std::string& path, int width, int height, const uint8_t* rgba,
                      std::string* error = nullptr);
    // The whole file's bytes.
    static std::vector<uint8_t> Encode(int width, int height, const uint8_t* rgba);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace eng
