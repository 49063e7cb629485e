// Reading a picture of the size the server sends as news, with the game's own reader and, for comparison, with the
// general image library that the engine links for other reasons.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdlib>

#include "engine/render/Bitmap.h"

namespace kova {
namespace {

/// Smooth bands with some grain, which compress as a drawn picture does.
Bitmap NewsPicture() {
    Bitmap bitmap = Bitmap::Filled(800, 400);
    std::uint32_t grain = 1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            grain = grain * 1664525 + 1013904223;
            const auto noise = std::uint8_t(grain >> 29);
            bitmap.at(x, y) = {std::uint8_t(x / 4 + noise), std::uint8_t(y / 2), std::uint8_t(255 - x / 4), 255};
        }
    }
    return bitmap;
}

std::string Jpeg(const Bitmap& bitmap) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(&bitmap.at(0, int(jpeg.next_scanline))));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

const std::string& FileOf(bool isJpeg) {
    static const std::string png = NewsPicture().EncodePng();
    static const std::string jpeg = Jpeg(NewsPicture());
    return isJpeg ? jpeg : png;
}

/// Arguments: 0 for PNG, 1 for JPEG.
void DecodePicture(benchmark::State& state) {
    const std::string& file = FileOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Bitmap::Decode(file));
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(DecodePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The same files through the general library, converted to the same pixel layout.
void DecodePictureWithImageLibrary(benchmark::State& state) {
    const std::string& file = FileOf(state.range(0));
    for (auto _ : state) {
        SDL_RWops* source = SDL_RWFromConstMem(file.data(), int(file.size()));
        SDL_Surface* loaded = state.range(0) ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        benchmark::DoNotOptimize(converted->pixels);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(loaded);
        SDL_RWclose(source);
    }
}
BENCHMARK(DecodePictureWithImageLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kova
