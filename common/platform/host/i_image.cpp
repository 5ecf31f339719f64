/*
 * Turns packed 0xRRGGBB pixels into PNG bytes in memory, with one of two bodies of the same
 * function chosen at compile time. Both empty the output first and refuse a size the pixel vector
 * cannot fill. The web body passes the raw pixel address to JavaScript and copies the result out
 * of a heap buffer; the libpng body packs one row at a time, while a callback appends the encoded
 * bytes to the caller's string.
 */
#include "common/platform/host/i_image.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstdlib>
#else
#include <png.h>
#endif

namespace kav::host {

#if defined(__EMSCRIPTEN__)

namespace {

// The browser draws the picture on a canvas of its own and encodes it; the page waits for the
// encoder's answer (the program yields meanwhile). Returns a buffer of malloc'd bytes, its
// length in *size, or 0 when the browser fails.
// clang-format off
EM_ASYNC_JS(std::uint8_t*, browserEncodePng, (const std::uint32_t* rgb, int width, int height, int* size), {
  try {
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    // The pointer is a byte address and HEAPU32 counts 4-byte words, so address 4096 is index
    // 1024.
    const pixels = HEAPU32.subarray(rgb >> 2, (rgb >> 2) + width * height);
    for (let i = 0; i < width * height; ++i) {
      const c = pixels[i];
      image.data[i * 4] = (c >> 16) & 255;
      image.data[i * 4 + 1] = (c >> 8) & 255;
      image.data[i * 4 + 2] = c & 255;
      image.data[i * 4 + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    const blob = await canvas.convertToBlob({type: 'image/png'});
    const bytes = new Uint8Array(await blob.arrayBuffer());
    const out = _malloc(bytes.length);
    // HEAPU8 is read only after the malloc, which may replace the heap views by growing the
    // memory.
    HEAPU8.set(bytes, out);
    HEAP32[size >> 2] = bytes.length;
    return out;
  } catch (e) {
    console.error('the PNG encoder failed: ' + e);
    return 0;
  }
});
// clang-format on

}  // namespace

bool encodePng(const std::vector<std::uint32_t>& rgb, int width, int height, std::string& out) {
  out.clear();
  // The signs are tested first: a negative int cast to size_t would become a huge number.
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  int size = 0;
  std::uint8_t* bytes = browserEncodePng(rgb.data(), width, height, &size);
  if (bytes == nullptr) return false;
  out.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  std::free(bytes);
  return !out.empty();
}

#else

namespace {

void appendToPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would fall back to its stdio flush, which expects a FILE and
// not a string.
void flushNothing(png_structp) {}

}  // namespace

bool encodePng(const std::vector<std::uint32_t>& rgb, int width, int height, std::string& out) {
  out.clear();
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp gives 0 at first; a later libpng error jumps back here with non-zero, so it shares this
  // cleanup and the partial file is dropped.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return false;
  }
  png_set_write_fn(png, &out, appendToPng, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t c = rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      // The casts keep the low 8 bits: 0x123456 gives the bytes 0x12, 0x34, 0x56.
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(c >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(c >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

#endif

}  // namespace kav::host
