/*
 * Read loads the whole file, walks its chunks to join the IDAT data into one zlib stream, unpacks
 * the stored blocks and drops the filter byte in front of each row. The first problem found ends
 * the reading with a text in Image::error, and size or pixels may then be missing, so look at
 * error before calling At.
 */
#pragma once
// Reads back the PNG files the desktop writes (8-bit RGBA, stored deflate blocks, no row
// filters), checking each chunk's CRC and the zlib checksum, so a test can look at pixels.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/sdl/PngWriter.h"

namespace pngtest {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;  // empty when the file read back whole

    struct Pixel {
        int r, g, b, a;
    };
    // Rows from the top, as the file stores them.
    Pixel At(int x, int y) const {
        // Four bytes a pixel, row after row: in an image 10 wide, (3, 2) starts at (2 * 10 + 3) *
        // 4 = 92. Nothing checks the range, so x and y must lie inside the image.
        size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// PNG numbers have their high byte first. The caller makes sure that four bytes are there.
inline uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

inline Image Read(const std::string& path) {
    Image img;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(sig, sig + 8, b.begin())) {
        img.error = "not a PNG file";
        return img;
    }
    std::vector<uint8_t> z;
    size_t pos = 8;
    // A chunk takes at least 12 bytes: length, type and CRC, 4 each.
    while (pos + 12 <= b.size()) {
        uint32_t len = U32(b, pos);
        std::string type(b.begin() + pos + 4, b.begin() + pos + 8);
        if (pos + 12 + len > b.size()) break;
        // The CRC covers the type and the data but not the length, hence the start at pos + 4 and
        // len + 4 bytes.
        if (eng::PngWriter::Crc32(b.data() + pos + 4, len + 4) != U32(b, pos + 8 + len)) {
            img.error = "bad CRC in " + type;
            return img;
        }
        const uint8_t* data = b.data() + pos + 8;
        if (type == "IHDR") {
            img.width = static_cast<int>(U32(b, pos + 8));
            img.height = static_cast<int>(U32(b, pos + 12));
            if (data[8] != 8 || data[9] != 6) {
                img.error = "not 8-bit RGBA";
                return img;
            }
        } else if (type == "IDAT") {
            // The image data may be split over several IDAT chunks, at any byte, so it is joined
            // before unpacking.
            z.insert(z.end(), data, data + len);
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + len;
    }
    // Two header bytes and four of checksum are the least possible. The header read as one number
    // must divide by 31: 0x7801 is 30721 = 31 * 991.
    if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0) {
        img.error = "bad zlib header";
        return img;
    }
    std::vector<uint8_t> raw;
    size_t p = 2;
    bool last = false;
    while (!last && p + 5 <= z.size()) {
        // Bit 0 marks the last block and the next two bits give its type, 0 for stored.
        last = z[p] & 1;
        if ((z[p] >> 1) != 0) {
            img.error = "compressed blocks are not read here";
            return img;
        }
        // Unlike the PNG numbers, the block length has its low byte first. Its complement follows:
        // 5 goes with 0xFFFA.
        size_t n = z[p + 1] | (z[p + 2] << 8);
        size_t nn = z[p + 3] | (z[p + 4] << 8);
        if ((n ^ 0xFFFF) != nn || p + 5 + n > z.size()) {
            img.error = "bad stored block";
            return img;
        }
        raw.insert(raw.end(), z.begin() + p + 5, z.begin() + p + 5 + n);
        p += 5 + n;
    }
    if (p + 4 > z.size() || eng::PngWriter::Adler32(raw.data(), raw.size()) != U32(z, p)) {
        img.error = "bad zlib checksum";
        return img;
    }
    size_t stride = static_cast<size_t>(img.width) * 4;
    // Each row has one filter byte before its pixels: 2 x 3 pixels make (8 + 1) * 3 = 27 bytes.
    if (raw.size() != (stride + 1) * img.height) {
        img.error = "wrong amount of image data";
        return img;
    }
    for (int y = 0; y < img.height; ++y) {
        if (raw[y * (stride + 1)] != 0) {
            img.error = "unexpected row filter";
            return img;
        }
        auto row = raw.begin() + y * (stride + 1) + 1;
        img.rgba.insert(img.rgba.end(), row, row + stride);
    }
    return img;
}

}  // namespace pngtest
