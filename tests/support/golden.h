#pragma once
// Golden files: a test compares a page (as shown, pixel for pixel) or a text with the file
// committed under tests/golden. Running the tests with KAV_UPDATE_GOLDEN=1 rewrites the files
// instead; look at every rewritten PNG before committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/screen/screen_dump.h"
#include "common/screen_types.h"

namespace kav::test {

// True when the page shows exactly what tests/golden/NAME.png shows; otherwise the test gets a
// failure naming the first differing pixel and the page is written beside the test binary as
// NAME.actual.png.
::testing::AssertionResult matchesGoldenImage(const Page& page, const std::string& name);
::testing::AssertionResult matchesGoldenImage(const RgbPage& rgb, int width, int height, const std::string& name);
// The same for a PNG file, such as the picture of a <shot> in a run's dumps; a file that cannot
// be read fails.
::testing::AssertionResult pngMatchesGoldenImage(const std::filesystem::path& png, const std::string& name);
// The same for a text (a dump, a list of lines).
::testing::AssertionResult matchesGoldenText(const std::string& text, const std::string& name);

bool readPng(const std::string& path, RgbPage& rgb, int& width, int& height);

}  // namespace kav::test
