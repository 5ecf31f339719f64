#pragma once
// The SDL2 window a player sees: the page at 4:3, keyboard, square-wave tones.
#include <memory>

#include "common/platform/backend.h"

namespace kav {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace kav
