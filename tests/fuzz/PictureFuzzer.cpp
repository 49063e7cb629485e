// Feeds the picture reader what a hostile server might send as news, a poster or a portrait. It must give a bitmap
// of the size its header claims, or none, within bounded time and memory.
//
//     ninja -C build kova-fuzz-picture && build/bin/kova-fuzz-picture -max_len=65536 -rss_limit_mb=1024 -timeout=5
#include <jpeglib.h>

#include <cstdlib>

#include "engine/render/Bitmap.h"
#include "fuzz/Seeds.h"

namespace kova {
namespace {

// Each channel wraps at 256: x = 15 gives red 240 and x = 16 gives 0 again, so the 17-wide seed
// has a hard edge in its last column.
Bitmap Gradient(int width, int height) {
    Bitmap bitmap = Bitmap::Filled(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = {std::uint8_t(x * 16), std::uint8_t(y * 16), 99, 200};
    }
    return bitmap;
}

std::string Jpeg(const Bitmap& bitmap, bool isProgressive) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and a zero size the library allocates the output itself and may replace
    // it as it grows, so the caller frees it.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults are derived from the input colour space, so that is set first. Progression
    // comes after, since the defaults clear any scan script.
    jpeg_set_defaults(&jpeg);
    if (isProgressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(&bitmap.at(0, int(jpeg.next_scanline))));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Finishing writes out what is still buffered and settles `buffer` and `size`, so the copy has
    // to come after it.
    jpeg_finish_compress(&jpeg);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

const std::vector<std::string>& Seeds() {
    static const std::vector<std::string> seeds{
        Gradient(9, 7).EncodePng(),
        Jpeg(Gradient(16, 9), false),
        Jpeg(Gradient(17, 8), true),
    };
    return seeds;
}

}  // namespace
}  // namespace kova

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    return kova::fuzz::GrowIntoSeed(kova::Seeds(), data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;

    const std::string_view bytes = fuzz::Text(data, size);
    const std::optional<PictureHeader> header = PictureHeader::Sniff(bytes);
    std::string why;
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, &why);
    if (!bitmap) {
        // A refusal has to give its reason, so a failed decode without a message counts as a
        // failure too.
        if (why.empty()) std::abort();
        return 0;
    }
    // The products are taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass the
    // limit.
    if (!header || bitmap->width != header->width || bitmap->height != header->height ||
        std::int64_t(bitmap->width) * bitmap->height > Bitmap::kMaxPixels ||
        bitmap->pixels.size() != std::size_t(bitmap->width) * bitmap->height) {
        std::abort();
    }
    return 0;
}
