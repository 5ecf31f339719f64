/*
 * Holds the services by reference, so they must outlive the draw.
 */
#include "common/random_draw.h"

#include "common/screen_services.h"

namespace kav {

RandomDraw programRandom(ScreenServices& s) {
  return [&s] { return s.randomUnit(); };
}

}  // namespace kav
