#pragma once
// The host's image encoder: an RGB picture as the bytes of a PNG file. On a desktop it is
// libpng; in the web page it is the browser's own encoder.
#include <cstdint>
#include <string>
#include <vector>

namespace kav::host {

// The PNG file of a width x height picture of 0xRRGGBB pixels, row by row, made in memory;
// false when the encoder fails (then `out` is empty).
bool encodePng(const std::vector<std::uint32_t>& rgb, int width, int height, std::string& out);

}  // namespace kav::host
