// Reads back what a KAVALLO window shows, to compare it with the page dump.
//
//   window_grab grab WINDOW_ID OUT.png   the window scaled back to 640 x 350: each page pixel
//                                        read at the middle of the window pixels that show it
//                                        (where the smoothing between sharp pixels does not
//                                        reach); fails when the bars around the 4:3 box are
//                                        not black
//   window_grab compare A.png B.png      fails when two 640 x 350 images differ in any pixel
//   window_grab readable DUMP.png OUT.png  a dump (in the game's colours) in the readable
//                                        palette, cell by cell as the window shows it after F11
//
// Exit 0 on success, 1 on a difference, 2 on an error.
// The game's palettes before the X11 headers, whose macros (None) would clash with the key names.
#include "common/screen/readable_palette.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 350;

// The window pixel that shows the middle of page pixel p on an axis of the box: the page is
// taken up by the whole multiple, then smoothed into the box.
int middleOf(int p, int multiple, int box, int page) {
  double scaled = multiple * (p + 0.5);  // in the scaled-up page
  return static_cast<int>(scaled * box / (static_cast<double>(page) * multiple));
}

}  // namespace

bool readPage(const char* path, std::vector<unsigned char>& rgb) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return false;
  png.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(png));
  if (png.width != kWidth || png.height != kHeight) return false;
  return png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) != 0;
}

int compare(const char* a, const char* b) {
  std::vector<unsigned char> pa, pb;
  if (!readPage(a, pa) || !readPage(b, pb)) {
    std::fprintf(stderr, "cannot read %s and %s as 640 x 350 images\n", a, b);
    return 2;
  }
  long wrong = 0;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const unsigned char* x = &pa[static_cast<std::size_t>(i * 3)];
    const unsigned char* y = &pb[static_cast<std::size_t>(i * 3)];
    if (std::memcmp(x, y, 3) == 0) continue;
    if (wrong < 5)
      std::printf("pixel %d,%d: %02x%02x%02x against %02x%02x%02x\n", i % kWidth, i / kWidth, x[0], x[1], x[2], y[0], y[1], y[2]);
    ++wrong;
  }
  std::printf("%ld of %d pixels differ\n", wrong, kWidth * kHeight);
  return wrong == 0 ? 0 : 1;
}

int grab(const char* id, const char* out) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  Window window = std::strtoul(id, nullptr, 0);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) {
    std::fprintf(stderr, "no window %s\n", id);
    return 2;
  }
  int w = attributes.width;
  int h = attributes.height;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "cannot read the window\n");
    return 2;
  }
  // The 4:3 box in the window and the whole multiple of the sharp pixels.
  int boxW = w;
  int boxH = w * 3 / 4;
  if (boxH > h) {
    boxH = h;
    boxW = h * 4 / 3;
  }
  int boxX = (w - boxW) / 2;
  int boxY = (h - boxH) / 2;
  int multiple = (boxH + kHeight / 2) / kHeight;
  if (multiple < 1) multiple = 1;
  if (multiple > 8) multiple = 8;
  std::printf("window %d x %d, box %d x %d at %d,%d, sharp multiple %d\n", w, h, boxW, boxH, boxX, boxY, multiple);
  auto channel = [](unsigned long pixel, unsigned long mask) {
    return static_cast<unsigned char>((pixel & mask) >> __builtin_ctzl(mask));
  };
  std::vector<unsigned char> back(static_cast<std::size_t>(kWidth * kHeight * 3));
  for (int y = 0; y < kHeight; ++y) {
    int wy = boxY + middleOf(y, multiple, boxH, kHeight);
    for (int x = 0; x < kWidth; ++x) {
      int wx = boxX + middleOf(x, multiple, boxW, kWidth);
      unsigned long pixel = XGetPixel(image, wx, wy);
      unsigned char* to = &back[static_cast<std::size_t>((y * kWidth + x) * 3)];
      to[0] = channel(pixel, image->red_mask);
      to[1] = channel(pixel, image->green_mask);
      to[2] = channel(pixel, image->blue_mask);
    }
  }
  long bars = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool inBox = x >= boxX && x < boxX + boxW && y >= boxY && y < boxY + boxH;
      if (!inBox && (XGetPixel(image, x, y) & (image->red_mask | image->green_mask | image->blue_mask)) != 0) ++bars;
    }
  XDestroyImage(image);
  XCloseDisplay(display);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kWidth;
  png.height = kHeight;
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, out, 0, back.data(), 0, nullptr)) {
    std::fprintf(stderr, "cannot write %s\n", out);
    return 2;
  }
  if (bars != 0) std::printf("%ld pixels around the box are not black\n", bars);
  return bars == 0 ? 0 : 1;
}

int readable(const char* in, const char* out) {
  std::vector<unsigned char> rgb;
  if (!readPage(in, rgb)) {
    std::fprintf(stderr, "cannot read %s as a 640 x 350 image\n", in);
    return 2;
  }
  // The dump's colours as the game's colour numbers, then cell by cell as the window shows them.
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(kWidth * kHeight), 0);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t colour =
        (std::uint32_t{rgb[i * 3]} << 16) | (std::uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    bool known = false;
    for (std::size_t c = 0; c < kav::kPalette.size() && !known; ++c) {
      if (kav::kPalette[c] != colour) continue;
      colours[i] = static_cast<std::uint8_t>(c);
      known = true;
    }
    if (!known) {
      std::fprintf(stderr, "%s holds a colour the game does not show\n", in);
      return 2;
    }
  }
  std::vector<std::uint32_t> shown;
  kav::readableImage(colours, shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(shown[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(shown[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(shown[i]);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kWidth;
  png.height = kHeight;
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, out, 0, rgb.data(), 0, nullptr) ? 0 : 2;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "grab") == 0) return grab(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "readable") == 0) return readable(argv[2], argv[3]);
  std::fprintf(stderr, "usage: window_grab grab WINDOW_ID OUT.png | compare A.png B.png | readable DUMP.png OUT.png\n");
  return 2;
}
