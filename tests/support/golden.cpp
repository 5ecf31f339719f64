/*
 * Compares pages, PNG files and texts with the files under tests/golden, or rewrites those files
 * when KAV_UPDATE_GOLDEN is on. A Page is rendered and a PNG is decoded into the same packed RGB
 * form, and both then go through one pixel comparison. A page that differs in a pixel, or has no
 * readable golden, is written to KAV_TEST_BIN_DIR to be looked at. Texts are compared as whole
 * strings first, and line by line just to find where they part.
 */
#include "tests/support/golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/game_directory.h"

namespace kav::test {

namespace fs = std::filesystem;

namespace {

// Unset, empty and "0" mean off; any other value turns updating on, even "no".
bool updating() {
  const char* v = std::getenv("KAV_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

// The name is used as it stands: the image check adds ".png" itself, while a text's caller passes
// the full file name.
fs::path goldenPath(const std::string& name) { return fs::path(KAV_SOURCE_DIR) / "tests" / "golden" / name; }

}  // namespace

// Returns false for a file that cannot be opened, that libpng rejects or that is not RGB after the
// conversions. The output arguments may already be changed by then, so use them just after true.
bool readPng(const std::string& path, RgbPage& rgb, int& width, int& height) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, which then returns non-zero, so a
  // broken file and a failed allocation share one clean-up. The null checks must come first,
  // because png_jmpbuf needs a valid png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // These conversions bring 16-bit, palette and alpha images to three 8-bit samples a pixel.
  // png_read_update_info has to follow them, so that the size and colour type read below describe
  // the converted rows.
  png_set_strip_16(png);
  png_set_palette_to_rgb(png);
  png_set_strip_alpha(png);
  png_read_update_info(png, info);
  width = static_cast<int>(png_get_image_width(png, info));
  height = static_cast<int>(png_get_image_height(png, info));
  // A grey image stays grey under the conversions above and is refused here, since the loop below
  // reads three bytes for every pixel.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < width; ++x) {
      std::size_t i = static_cast<std::size_t>(x) * 3;
      // Packs a pixel as 0xRRGGBB: the bytes 255, 128, 0 become 0xFF8000.
      rgb[static_cast<std::size_t>(y * width + x)] =
          (static_cast<std::uint32_t>(row[i]) << 16) | (static_cast<std::uint32_t>(row[i + 1]) << 8) | row[i + 2];
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

::testing::AssertionResult matchesGoldenImage(const RgbPage& rgb, int width, int height, const std::string& name) {
  fs::path path = goldenPath(name + ".png");
  // An update returns before any comparison, so success here says just that the file was written.
  if (updating()) {
    fs::create_directories(path.parent_path());
    if (!writePng(path.string(), rgb, width, height)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  RgbPage expected;
  int w = 0;
  int h = 0;
  fs::path actual = fs::path(KAV_TEST_BIN_DIR) / (name + ".actual.png");
  // A golden file that exists but cannot be decoded is reported in the same way as one that is not
  // there.
  if (!readPng(path.string(), expected, w, h)) {
    writePng(actual.string(), rgb, width, height);
    return ::testing::AssertionFailure() << "no golden image " << path << " (the page is in " << actual
                                         << "; run with KAV_UPDATE_GOLDEN=1 to create it)";
  }
  // The sizes must agree before the pixels are looked at, because one index serves both buffers
  // below.
  if (w != width || h != height)
    return ::testing::AssertionFailure() << name << ": golden is " << w << "x" << h << ", page " << width << "x" << height;
  // Goes row by row from the top and stops at the first difference: with (5, 0) and (2, 1) both
  // wrong, the message names (5, 0).
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::size_t i = static_cast<std::size_t>(y * width + x);
      if (rgb[i] != expected[i]) {
        writePng(actual.string(), rgb, width, height);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s: pixel (%d, %d) is %06X, golden %06X; the page is in ", name.c_str(), x, y,
                      rgb[i], expected[i]);
        // snprintf cuts the text to the buffer when the name is long; the path is streamed after
        // it and so stays whole.
        return ::testing::AssertionFailure() << buf << actual;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult matchesGoldenImage(const Page& page, const std::string& name) {
  RgbPage rgb;
  renderPage(page, rgb);
  return matchesGoldenImage(rgb, kPageWidth, kPageHeight, name);
}

::testing::AssertionResult pngMatchesGoldenImage(const fs::path& png, const std::string& name) {
  RgbPage rgb;
  int width = 0;
  int height = 0;
  if (!readPng(png.string(), rgb, width, height)) return ::testing::AssertionFailure() << "cannot read " << png;
  return matchesGoldenImage(rgb, width, height, name);
}

::testing::AssertionResult matchesGoldenText(const std::string& text, const std::string& name) {
  fs::path path = goldenPath(name);
  if (updating()) {
    writeFile(path, text);
    return ::testing::AssertionSuccess();
  }
  if (!fs::exists(path)) return ::testing::AssertionFailure() << "no golden text " << path;
  std::string expected = readFile(path);
  if (expected == text) return ::testing::AssertionSuccess();
  std::istringstream a(text);
  std::istringstream b(expected);
  std::string la;
  std::string lb;
  // Reads both texts in step. The two flags are compared as well as the lines, because the extra
  // line of a longer text may be empty and would otherwise look equal.
  for (int line = 1;; ++line) {
    bool ga = static_cast<bool>(std::getline(a, la));
    bool gb = static_cast<bool>(std::getline(b, lb));
    if (!ga && !gb) break;
    if (la != lb || ga != gb)
      return ::testing::AssertionFailure() << name << " line " << line << ":\n  got    [" << la << "]\n  golden [" << lb << "]";
  }
  // Reached when the lines agree but the bytes do not, as with "a" and "a" followed by a new line:
  // getline gives one line for both.
  return ::testing::AssertionFailure() << name << " differs";
}

}  // namespace kav::test
