/*
 * Builds a PNG in memory and hands it to AtomicFile in one piece. Encode lays the pixels out as
 * filtered rows, wraps them in a zlib stream of stored blocks and frames that stream as chunks.
 * Two checksums are involved: Adler-32 covers the raw rows inside the stream, CRC-32 covers each
 * chunk around it.
 */
#include "engine/backend/sdl/PngWriter.h"

#include <array>
#include <cstring>
#include <exception>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace eng {

namespace {

// Built on the first call and shared afterwards; entry n is the CRC remainder of the single byte
// n, so Crc32 can take a byte per step instead of a bit.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// PNG and zlib store numbers with the high byte first: 640 becomes 00 00 02 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // An index, not a pointer, because the inserts below may move the vector's storage.
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the four type bytes and the data but not the length, hence the + 4. An empty
    // chunk such as IEND still gets a CRC over its type.
    PutU32(out, PngWriter::Crc32(out.data() + typeAt, data.size() + 4));
}

}  // namespace

// Inverting on entry and exit lets a caller pass an earlier result as `crc` to continue over the
// next piece; the default 0 starts a new sum.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& t = CrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = t[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t PngWriter::Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result. Empty input gives 1.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const uint8_t* rgba) {
    // Each row is preceded by its filter type (0: none).
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = rgba + stride * static_cast<size_t>(y);
        raw.insert(raw.end(), row, row + stride);
    }

    std::vector<uint8_t> z;
    // Five header bytes per full block; the 16 covers the last block's header, the two zlib bytes
    // and the checksum.
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    z.push_back(0x78);  // deflate, 32 KiB window
    z.push_back(0x01);  // no preset dictionary, fastest level; (0x78 << 8 | 0x01) % 31 == 0
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 100000 raw bytes become blocks of 65535 and
    // 34465. Running the body before the test gives even empty data its final block.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        // The length goes low byte first, then its complement: a 1x1 image has 5 raw bytes,
        // written 05 00 FA FF.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(width));
    PutU32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(),
                {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height, const uint8_t* rgba,
                      std::string* error) {
    // Encode does not check its arguments, so empty or missing images are turned away here.
    if (width <= 0 || height <= 0 || !rgba) {
        if (error) *error = "empty image";
        return false;
    }
    std::vector<uint8_t> bytes = Encode(width, height, rgba);
    try {
        AtomicFile::WriteAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            false);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace eng
