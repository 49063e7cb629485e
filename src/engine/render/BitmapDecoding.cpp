// PNG and JPEG, read from bytes that may come from anyone. The size is taken from the header and checked before
// anything is allocated for the pixels, the libraries work within fixed limits, and their complaints are counted
// rather than printed.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>
#include <png.h>

#include <jpeglib.h>
// Needs what jpeglib.h declares.
#include <jerror.h>

#include "engine/render/Bitmap.h"

namespace kova {
namespace {

/// Ancillary chunks that are damaged, or JPEG data that is corrupt, are complained about once each; past this many
/// complaints the picture is taken as broken, whatever else it holds.
constexpr int kMaxComplaints = 64;
/// A progressive JPEG may send its pixels in any number of scans, each of which costs a pass over all of them.
constexpr int kMaxJpegScans = 64;
/// What a PNG chunk that is kept may take, and what libjpeg may allocate besides the pixels.
constexpr std::size_t kMaxChunkBytes = 8 << 20;
constexpr long kMaxJpegMemory = 160 << 20;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint16_t BigEndian16(std::string_view bytes, std::size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]));
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::optional<PictureHeader> SniffPng(std::string_view bytes) {
    // The signature, then IHDR: its length (13), its type, and the sides.
    if (bytes.size() < 33 || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 0x7FFF'FFFF || height > 0x7FFF'FFFF) return std::nullopt;
    return PictureHeader{PictureHeader::Format::Png, int(width), int(height)};
}

/// Walks the markers up to the frame header. Every marker segment but the entropy-coded data carries its length.
std::optional<PictureHeader> SniffJpeg(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (std::uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // Fill bytes may pad between markers.
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;   // The end, or pixels before any frame header.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // Markers that stand alone, without a length.
            at += 2;
            continue;
        }
        const std::uint16_t length = BigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;

        // SOF0 to SOF15, but for DHT, JPG and DAC, which share the range.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (length < 8 || at + 9 > bytes.size()) return std::nullopt;
            const int height = BigEndian16(bytes, at + 5);
            const int width = BigEndian16(bytes, at + 7);
            // A height of 0 would be given later by a DNL marker, which no decoder here supports.
            if (width == 0 || height == 0) return std::nullopt;
            return PictureHeader{PictureHeader::Format::Jpeg, width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Both libraries report a fatal error by calling back, and expect the callback never to return. It jumps back to
// the `setjmp` in the decoding function, whose locals are therefore all trivial: what needs freeing is owned by
// the caller.

struct PngSource {
    std::string_view bytes;
    std::size_t position = 0;
    int complaints = 0;
    char failure[160] = {};
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    // A short read must stop the decoder: passing back what was left in the buffer makes it loop on old bytes.
    if (count > source.bytes.size() - source.position) png_error(png, "the file is cut off");
    std::memcpy(out, source.bytes.data() + source.position, count);
    source.position += count;
}

void OnPngError(png_structp png, png_const_charp message) {
    auto& source = *static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source.failure, sizeof source.failure, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp) {
    auto& source = *static_cast<PngSource*>(png_get_error_ptr(png));
    if (++source.complaints > kMaxComplaints) png_error(png, "too many parts of it are damaged");
}

/// Chunks that say nothing about the pixels: they are passed over unread, so that none can cost work.
constexpr png_byte kIgnoredPngChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0"
    "sPLT\0sRGB\0tEXt\0tIME\0zTXt";

bool DecodePngRows(PngSource& source, png_structp png, png_infop info, Bitmap& bitmap, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &source, ReadPngBytes);
    png_set_user_limits(png, Bitmap::kMaxSide, Bitmap::kMaxSide);
    png_set_chunk_cache_max(png, 128);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredPngChunks, sizeof kIgnoredPngChunks / 5);
    png_read_info(png, info);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    if (int(width) != bitmap.width || int(height) != bitmap.height) png_error(png, "the header changed its size");

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(bitmap.width) * sizeof(Color32)) {
        png_error(png, "its pixels cannot be made into RGBA");
    }

    png_read_image(png, rows);
    return true;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, const PictureHeader& header, std::string& why) {
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        why = "out of memory";
        return std::nullopt;
    }

    Bitmap bitmap = Bitmap::Filled(header.width, header.height);
    // PNG rows run from the top, the bitmap's from the bottom.
    std::vector<png_bytep> rows(header.height);
    for (int y = 0; y < header.height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(&bitmap.at(0, header.height - 1 - y));
    }
    const bool isRead = DecodePngRows(source, png, info, bitmap, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    if (!isRead) {
        why = source.failure;
        return std::nullopt;
    }
    return bitmap;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int complaints = 0;
    char failure[JMSG_LENGTH_MAX] = {};
};

JpegErrors& ErrorsOf(j_common_ptr jpeg) { return *reinterpret_cast<JpegErrors*>(jpeg->err); }

void OnJpegError(j_common_ptr jpeg) {
    JpegErrors& errors = ErrorsOf(jpeg);
    if (errors.failure[0] == 0) jpeg->err->format_message(jpeg, errors.failure);
    std::longjmp(errors.jump, 1);
}

/// Level -1 is a warning about corrupt data; the others are traces, which are off. A file that ends early would be
/// drawn grey below the cut, so it is refused.
void OnJpegMessage(j_common_ptr jpeg, int level) {
    JpegErrors& errors = ErrorsOf(jpeg);
    if (level >= 0) return;
    if (jpeg->err->msg_code == JWRN_JPEG_EOF) {
        std::snprintf(errors.failure, sizeof errors.failure, "the file is cut off");
    } else if (++errors.complaints > kMaxComplaints) {
        std::snprintf(errors.failure, sizeof errors.failure, "too many parts of it are damaged");
    } else {
        return;
    }
    std::longjmp(errors.jump, 1);
}

void OnJpegProgress(j_common_ptr jpeg) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
    if (decompress->input_scan_number <= kMaxJpegScans) return;
    JpegErrors& errors = ErrorsOf(jpeg);
    std::snprintf(errors.failure, sizeof errors.failure, "it has more than %d scans", kMaxJpegScans);
    std::longjmp(errors.jump, 1);
}

bool DecodeJpegRows(jpeg_decompress_struct& jpeg, JpegErrors& errors, jpeg_progress_mgr& progress,
                    std::string_view bytes, Bitmap& bitmap) {
    if (setjmp(errors.jump)) return false;

    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_read_header(&jpeg, TRUE);
    if (int(jpeg.image_width) != bitmap.width || int(jpeg.image_height) != bitmap.height) {
        std::snprintf(errors.failure, sizeof errors.failure, "the header changed its size");
        return false;
    }

    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, bitmap.height - 1 - int(jpeg.output_scanline)));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, const PictureHeader& header, std::string& why) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnJpegProgress;

    Bitmap bitmap = Bitmap::Filled(header.width, header.height);
    const bool isRead = DecodeJpegRows(jpeg, errors, progress, bytes, bitmap);
    jpeg_destroy_decompress(&jpeg);
    if (!isRead) {
        why = errors.failure;
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Sniff(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return SniffPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return SniffJpeg(bytes);
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string* why) {
    std::string reason;
    std::optional<Bitmap> bitmap = [&]() -> std::optional<Bitmap> {
        const std::optional<PictureHeader> header = PictureHeader::Sniff(bytes);
        if (!header) {
            reason = "it is neither PNG nor JPEG";
            return std::nullopt;
        }
        if (std::max(header->width, header->height) > kMaxSide ||
            std::int64_t(header->width) * header->height > kMaxPixels) {
            reason = fmt::format("it claims to be {} by {} pixels", header->width, header->height);
            return std::nullopt;
        }
        return header->format == PictureHeader::Format::Png ? DecodePng(bytes, *header, reason)
                                                            : DecodeJpeg(bytes, *header, reason);
    }();
    if (why) *why = std::move(reason);
    return bitmap;
}

}  // namespace kova
