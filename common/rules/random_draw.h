#pragma once
// The program's one random generator as the rules see it: each call is the next uniform draw in
// [0, 1). Rules take a draw and never the screen services, so a test can hand them a fixed
// sequence and a program hands them its own generator (drawsOf, random_generator.h).
#include <functional>

namespace kav {

using RandomDraw = std::function<float()>;

}  // namespace kav
