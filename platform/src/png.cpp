/*
 * Writes and reads RGBA pictures of 8 bits a channel, with rows packed without padding, through
 * libpng. Writing goes row by row into the stream of an AtomicFile, which is committed only after
 * libpng has ended the picture. Reading uses libpng's simplified image calls, which convert what
 * the file holds to RGBA. Both return false on failure and fill error when it is given.
 */
#include "meru/png.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>

#include "meru/atomic_file.h"

namespace meru::png {
namespace {}  // namespace

bool write(const std::filesystem::path& file, int width, int height, const uint8_t* rgba, std::string* error) {
    fs::AtomicFile out(file);
    std::FILE* f = out.stream();
    if (!f) {
        if (error) *error = out.error().empty() ? "cannot open " + file.string() : out.error();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Null in both cases: when png itself could not be made, and when only its info struct is
    // missing.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        if (error) *error = "libpng init failed";
        return false;
    }
    // libpng reports an error in the calls below by jumping back here, so this must come before
    // them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (error) *error = "libpng write failed";
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The cast makes the offset size_t arithmetic: at width 800, row 2 starts at byte 6400.
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (!out.commit()) {
        if (error) *error = out.error();
        return false;
    }
    return true;
}

bool read(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        if (error) *error = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // The size depends on the format set above: 3 by 2 pixels take 24 bytes.
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace meru::png
