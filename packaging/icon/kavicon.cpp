// kavicon: draws the game's icon, a red cricket ball with its white-stitched seam, in the colours
// of the game's 16-colour page, as a square PNG of the size asked for. Each pixel is a colour of
// the page's palette (the one most of its sixteen samples fall on); the samples that fall off the
// ball make the edge transparent, so the round ball sits smoothly on any background.
//
//   kavicon SIZE OUT.png
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/screen_types.h"

namespace {

// The ball is drawn in the page's own colours, by their names (common/screen_types.h).
using kav::kBlack;
using kav::kLightGrey;
using kav::kLightRed;
using kav::kRed;
using kav::kWhite;
constexpr int kNone = -1;  // off the ball

constexpr double kPi = 3.14159265358979323846;

// The colour of the point (x, y) of the unit square (y down), or kNone off the ball. `pixel` is
// the size of one pixel in the unit square, so that the thin parts stay at least a pixel wide.
int colourAt(double x, double y, double pixel) {
  const double cx = 0.5, cy = 0.5, radius = 0.47;
  const double dx = x - cx, dy = y - cy;
  const double r = std::sqrt(dx * dx + dy * dy);
  if (r > radius) return kNone;
  // The rim: a dark outline of the ball.
  const double rim = std::max(0.035, 1.0 * pixel);
  if (r > radius - rim) return kBlack;

  // The seam: an arc across the ball from lower left to upper right, bowed towards the light.
  const double sx = 1.18, sy = 1.18, seamRadius = 0.99;
  const double fromSeam = std::hypot(x - sx, y - sy) - seamRadius;
  const double along = std::atan2(y - sy, x - sx);
  const double stitchRow = std::max(0.045, 1.2 * pixel);
  const double groove = std::max(0.012, 0.5 * pixel);
  const double stitchWidth = std::max(0.03, 1.0 * pixel);
  if (std::fabs(fromSeam) < groove) return kLightGrey;
  const double row = std::fabs(std::fabs(fromSeam) - stitchRow);
  if (row < stitchWidth / 2) {
    // Stitches: short dashes along the seam, each row slanted the other way, as the seam is sewn.
    const double side = fromSeam > 0 ? 1.0 : -1.0;
    const double period = std::max(0.06, 3.5 * pixel);
    const double phase = (along * seamRadius + 0.8 * side * (std::fabs(fromSeam) - stitchRow)) / period;
    if (phase - std::floor(phase) < 0.5) return kWhite;
  }

  // Light from the upper left: a bright crescent on the lit side, the leather red elsewhere.
  const double nz = std::sqrt(std::max(0.0, 1.0 - (r / radius) * (r / radius)));
  const double lit = (-dx / radius) * 0.55 + (-dy / radius) * 0.55 + nz * 0.62;
  if (lit > 0.985) return kWhite;  // the shine
  if (lit > 0.72) return kLightRed;
  return kRed;
}

bool writeIcon(const std::string& path, int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const int samples = 4;
  const double pixel = 1.0 / size;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      std::array<int, 16> votes{};
      int off = 0;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          const double x = (px + (i + 0.5) / samples) * pixel;
          const double y = (py + (j + 0.5) / samples) * pixel;
          const int c = colourAt(x, y, pixel);
          if (c == kNone) {
            ++off;
          } else {
            ++votes[static_cast<std::size_t>(c)];
          }
        }
      }
      int best = kRed;
      for (int c = 0; c < 16; ++c) {
        if (votes[static_cast<std::size_t>(c)] > votes[static_cast<std::size_t>(best)]) best = c;
      }
      const std::uint32_t rgb = kav::kPalette[static_cast<std::size_t>(best)];
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) * 4];
      out[0] = static_cast<std::uint8_t>(rgb >> 16);
      out[1] = static_cast<std::uint8_t>(rgb >> 8);
      out[2] = static_cast<std::uint8_t>(rgb);
      out[3] = static_cast<std::uint8_t>(255 * (samples * samples - off) / (samples * samples));
    }
  }

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) {
    png_write_row(png, &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) * 4]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: kavicon SIZE OUT.png\n", stderr);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) {
    std::fputs("kavicon: SIZE is 16 to 1024\n", stderr);
    return 2;
  }
  if (!writeIcon(argv[2], size)) {
    std::fprintf(stderr, "kavicon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
