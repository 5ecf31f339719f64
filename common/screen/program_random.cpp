// The program's own generator handed to the rules as a draw. It lives with the screen services
// that own the generator, so the rules room builds without them.
#include "common/rules/random_draw.h"

#include "common/rules/random_generator.h"
#include "common/screen/screen_services.h"

namespace kav {

RandomDraw programRandom(ScreenServices& s) { return drawsOf(s.randomGenerator()); }

}  // namespace kav
