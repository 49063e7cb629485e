// Pictures from outside: whatever the bytes, reading them ends soon, costs little, and a bad one becomes the
// placeholder with one warning.
#include <jpeglib.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "engine/core/Reflection.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

using ::testing::HasSubstr;

// Reads in binary mode, so that no byte is translated. An absent file fails the test by EXPECT,
// since ASSERT cannot be used in a function that returns a value, and the result is then an empty
// string.
std::string Fixture(std::string_view name) {
    std::ifstream file(std::string(KOVA_FIXTURES "/") + std::string(name), std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Most significant byte first, as PNG stores its numbers: 33 becomes 0, 0, 0, 33. The braces build
// the string from four characters, so zero bytes are kept.
std::string BigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type and the data. An empty IEND
// thus has length 0 and takes 12 bytes.
std::string Chunk(std::string_view type, std::string_view data) {
    std::string body = std::string(type) + std::string(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return BigEndian(std::uint32_t(data.size())) + body + BigEndian(std::uint32_t(crc));
}

// Goes into the header as it is. With only a width and a height given, it describes 8-bit RGBA
// without interlacing.
struct PngShape {
    std::uint32_t width;
    std::uint32_t height;
    int depth = 8;
    int colorType = 6;
    int interlace = 0;
};

/// A PNG whose rows are given unfiltered, each without its filter byte. `extra` goes between the header and pixels.
std::string Png(const PngShape& shape, const std::vector<std::string>& rows, std::string_view extra = {}) {
    std::string raw;
    // Filter byte 0 means that the row is stored as it is.
    for (const std::string& row : rows) raw += '\0' + row;
    // Room for the worst case first; compress then puts the real size into packedSize, and the
    // string is cut to it so that the IDAT length is right.
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             uLong(raw.size()));
    packed.resize(packedSize);

    // Nothing compares the shape with the rows, so a test can claim 8192 by 4096 and give no
    // pixels at all.
    const std::string header = BigEndian(shape.width) + BigEndian(shape.height) +
                               std::string{char(shape.depth), char(shape.colorType), 0, 0, char(shape.interlace)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + std::string(extra) + Chunk("IDAT", packed) +
           Chunk("IEND", "");
}

/// A JPEG of an upright gradient: red grows to the right, green upwards.
std::string Jpeg(int width, int height, bool isProgressive, int components = 3) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, because creating it
    // can already report an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so that is set before; quality and
    // progression change the defaults, so they come after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    if (isProgressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(std::size_t(width) * components);
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the left to 255 at the right: for a width of 64, x = 63 gives 63 *
            // 255 / 63. Both sides must be above 1, or this divides by zero.
            row[x * components] = std::uint8_t(x * 255 / (width - 1));
            // Scanlines go from the top down, so the first gets green 255 and the last 0.
            if (components == 3) row[x * 3 + 1] = std::uint8_t((height - 1 - jpeg.next_scanline) * 255 / (height - 1));
            if (components == 3) row[x * 3 + 2] = 0;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    // The buffer and its size are final only after jpeg_finish_compress. The bytes are copied
    // before the buffer is freed, which jpeg_destroy_compress does not do.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

/// A bitmap with a different colour in each corner, and a see-through middle.
Bitmap Corners(int width, int height) {
    // Row 0 is the bottom one. The blue filling stays in the top left corner, beside red at the
    // bottom left, green at the bottom right and white at the top right, so a flip or a mirroring
    // moves some colour.
    Bitmap bitmap = Bitmap::Filled(width, height, {0, 0, 255, 255});
    bitmap.at(0, 0) = {255, 0, 0, 255};
    bitmap.at(width - 1, 0) = {0, 255, 0, 255};
    bitmap.at(width - 1, height - 1) = {255, 255, 255, 255};
    bitmap.at(width / 2, height / 2) = {10, 20, 30, 40};
    return bitmap;
}

// JPEG loses a little colour, hence the tolerance, but alpha has to match exactly.
MATCHER_P2(IsNearColor, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && arg.a == expected.a;
}

class PicturesTest : public EngineTest {};

TEST_F(PicturesTest, PngsOfEveryKindComeOutUprightInRgba) {
    const Bitmap corners = Corners(33, 17);
    const std::optional<Bitmap> back = Bitmap::Decode(corners.EncodePng());
    ASSERT_TRUE(back);
    // PNG is lossless, so every pixel has to come back the same, the half-clear one in the middle
    // included.
    EXPECT_EQ(back->pixels, corners.pixels);

    // The first row in a PNG is the top one.
    const struct {
        std::string_view name;
        PngShape shape;
        std::vector<std::string> rows;
        // Chunks to go before the pixels; the palette case needs them for its colours and its
        // alpha.
        std::string extra;
        // Bitmap rows count from the bottom, so the first PNG row is expected at y = 1 and the
        // second at y = 0.
        Color32 top;
        Color32 bottom;
    } cases[] = {
        {"grey, 16 bits",
         {1, 2, 16, 0},
         {"\xff\xff", std::string("\0\0", 2)},
         "",
         {255, 255, 255, 255},
         {0, 0, 0, 255}},
        {"palette with a clear entry",
         {1, 2, 8, 3},
         {"\x01", std::string(1, '\0')},
         Chunk("PLTE", std::string("\xff\0\0\0\xff\0", 6)) + Chunk("tRNS", std::string(1, '\0')),
         {0, 255, 0, 255},
         {255, 0, 0, 0}},
        {"interlaced RGB", {1, 2, 8, 2, 1}, {"\x01\x02\x03", "\x04\x05\x06"}, "", {1, 2, 3, 255}, {4, 5, 6, 255}},
        {"grey with alpha", {1, 2, 8, 4}, {"\x80\x40", "\x10\xff"}, "", {128, 128, 128, 64}, {16, 16, 16, 255}},
    };
    for (const auto& example : cases) {
        // In the palette case the first row holds index 1, the green entry, which stays opaque
        // because tRNS gives an alpha for entry 0 only. An interlaced picture of 1 by 2 has its
        // first pixel in the first pass and its second in the last, with nothing between, so plain
        // rows serve for it too.
        const std::optional<Bitmap> bitmap = Bitmap::Decode(Png(example.shape, example.rows, example.extra));
        ASSERT_TRUE(bitmap) << example.name;
        EXPECT_EQ(bitmap->at(0, 1), example.top) << example.name;
        EXPECT_EQ(bitmap->at(0, 0), example.bottom) << example.name;
    }
}

TEST_F(PicturesTest, JpegsComeOutUpright) {
    for (const bool isProgressive : {false, true}) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(Jpeg(64, 32, isProgressive));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 64);
        EXPECT_EQ(bitmap->height, 32);
        // The bottom left has neither red nor green; the top right has both in full and is yellow.
        EXPECT_THAT(bitmap->at(0, 0), IsNearColor(Color32{0, 0, 0, 255}, 12));
        EXPECT_THAT(bitmap->at(63, 31), IsNearColor(Color32{255, 255, 0, 255}, 12));
    }
    const std::optional<Bitmap> grey = Bitmap::Decode(Jpeg(16, 16, false, 1));
    ASSERT_TRUE(grey);
    // Grey grows to the right only, so the right end is white even in the bottom row.
    EXPECT_THAT(grey->at(15, 0), IsNearColor(Color32{255, 255, 255, 255}, 12));
}

TEST_F(PicturesTest, TheHeaderIsReadWithoutThePixels) {
    // Decoded to four bytes a pixel, this picture would take about 7.5 GB, so its size has to come
    // from the header alone.
    EXPECT_EQ(PictureHeader::Sniff(Fixture("jpeg-oom-290.jpg"))->width, 50178);
    EXPECT_EQ(PictureHeader::Sniff(Fixture("jpeg-oom-290.jpg"))->height, 37375);
    const std::string png = Corners(40, 30).EncodePng();
    EXPECT_EQ(PictureHeader::Sniff(png)->height, 30);
    // 33 bytes are just the signature of 8 and the IHDR chunk of 25. Cut to 20, the file ends
    // after the width and before the height.
    EXPECT_EQ(PictureHeader::Sniff(png.substr(0, 33))->width, 40);
    EXPECT_FALSE(PictureHeader::Sniff(png.substr(0, 20)));
    EXPECT_FALSE(PictureHeader::Sniff("<html>"));
    // A JPEG that ends right after its start has no frame header, and so no size.
    EXPECT_FALSE(PictureHeader::Sniff(std::string("\xff\xd8\xff\xd9", 4)));
}

/// Each of these once froze the game, ate its memory, or printed warnings without end.
TEST_F(PicturesTest, HostileFilesAreRefusedWithTheirReason) {
    const std::string png = Corners(64, 64).EncodePng();
    const std::string jpeg = Jpeg(64, 64, true);
    std::string badCrcs;
    // A text chunk of one byte, with XXXX in the place of its checksum. Such chunks are ancillary,
    // so a decoder could pass over each with a warning.
    for (int i = 0; i < 1000; ++i) badCrcs += BigEndian(1) + "tEXta" + "XXXX";
    const struct {
        std::string_view name;
        std::string bytes;
        // Part of the expected message, so that a file refused for some other reason fails the
        // test. The 9000 by 1 picture has all its 36000 bytes of pixels and only its width speaks
        // against it; the 8192 by 4096 one has none, so its size must be judged before its pixels.
        std::string_view reason;
    } cases[] = {
        {"a PNG cut off in an ancillary chunk", Fixture("png-hang-77.png"), "cut off"},
        {"a news picture cut off the same way", Fixture("png-hang-211.png"), "cut off"},
        {"a JPEG claiming 50178 by 37375", Fixture("jpeg-oom-290.jpg"), "50178 by 37375"},
        {"a PNG claiming 9000 by 1", Png({9000, 1}, {std::string(36000, '\0')}), "9000 by 1"},
        {"a PNG within the sides but over the pixels", Png({8192, 4096}, {}), "8192 by 4096"},
        {"a PNG cut off in its pixels", png.substr(0, png.size() / 2), "cut off"},
        {"a JPEG cut off in its pixels", jpeg.substr(0, jpeg.size() / 2), "cut off"},
        {"a PNG of a thousand damaged chunks", Png({1, 1}, {"\1\2\3\4"}, badCrcs), "damaged"},
        {"text", "<html>", "neither PNG nor JPEG"},
        {"nothing", "", "neither PNG nor JPEG"},
    };
    for (const auto& example : cases) {
        std::string why;
        EXPECT_FALSE(Bitmap::Decode(example.bytes, &why)) << example.name;
        EXPECT_THAT(why, HasSubstr(example.reason)) << example.name;
    }
}

TEST_F(PicturesTest, ABadPictureIsThePlaceholderAfterOneWarning) {
    const Asset<Texture> texture = Texture::Decode(Fixture("png-hang-211.png"));
    // Even from unreadable bytes the caller gets a texture it can use.
    EXPECT_EQ(texture->width(), Texture::kPlaceholderSide);
    EXPECT_EQ(texture->height(), Texture::kPlaceholderSide);
    EXPECT_EQ(CountLogged("Cannot read"), 1);
    EXPECT_TRUE(WasLogged("Cannot read a picture: the file is cut off."));
}

TEST_F(PicturesTest, LargePicturesAreReadAwayFromTheFrame) {
    // Large enough for a thread, and noisy, so that no encoder makes it small.
    Bitmap noise = Bitmap::Filled(1024, 512);
    std::uint32_t state = 1;
    for (Color32& pixel : noise.pixels) {
        // Starts from a fixed state, so the noise is the same in each run. The product wraps at 32
        // bits, and the colours use the upper three bytes, as the lowest bits of such a generator
        // repeat soon.
        state = state * 1664525 + 1013904223;
        pixel = {std::uint8_t(state >> 24), std::uint8_t(state >> 16), std::uint8_t(state >> 8), 255};
    }
    const PictureDecoding large(noise.EncodePng(), "the noise");
    const PictureDecoding small(Corners(8, 4).EncodePng(), "the corners");
    const PictureDecoding bad(Fixture("jpeg-oom-290.jpg"), "the poster");
    EXPECT_TRUE(small.isDone()) << "A small picture costs no thread";
    EXPECT_TRUE(bad.isDone()) << "Its header says at once that it is too large";
    // Frames run much faster than real time here, so the wait is in real time.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!large.isDone() && std::chrono::steady_clock::now() < deadline) Step();

    EXPECT_TRUE(large.isPicture());
    EXPECT_EQ(large.texture()->bitmap().pixels, noise.pixels);
    // Asking twice gives the same texture, not a second one.
    EXPECT_EQ(large.texture(), large.texture());
    EXPECT_EQ(small.texture()->width(), 8);
    EXPECT_FALSE(bad.isPicture());
    EXPECT_EQ(bad.texture()->width(), Texture::kPlaceholderSide);
    // The name given to the constructor ends up in the warning.
    EXPECT_TRUE(WasLogged("Cannot read the poster: it claims to be 50178 by 37375 pixels."));

    // Makes a large picture finish within its constructor. The setting is shared by all decodings,
    // so it is put back afterwards.
    PictureDecoding::SetWaitedFor(true);
    EXPECT_TRUE(PictureDecoding(noise.EncodePng(), "the noise again").isDone());
    PictureDecoding::SetWaitedFor(false);

    // A large texture from a pack, and a copy of it, which shares the work.
    Texture packed = FromValue<Texture>(Value::Map({{"file", noise.EncodePng()}}));
    packed.OnLoaded();
    // Copied before anyone has asked for the pixels, yet both must show the whole picture.
    const Texture copy = packed;
    EXPECT_EQ(packed.bitmap().pixels, noise.pixels);
    EXPECT_EQ(copy.bitmap().pixels, noise.pixels);

    // One let go of at once finishes unseen.
    {
        const PictureDecoding dropped(noise.EncodePng(), "nobody's");
    }
}

}  // namespace
}  // namespace kova
