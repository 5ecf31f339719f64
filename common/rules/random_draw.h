#pragma once
// The program's one random generator as the rules see it: each call is the next uniform draw in
// [0, 1). Rules take a draw and never the screen services, so a test can hand them a fixed
// sequence and a program hands them its own generator.
#include <functional>

namespace kav {

class ScreenServices;

using RandomDraw = std::function<float()>;

// The draw of the program's generator in the services.
RandomDraw programRandom(ScreenServices& s);

}  // namespace kav
