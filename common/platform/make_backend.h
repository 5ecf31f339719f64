#pragma once
#include <memory>

#include "common/platform/backend.h"
#include "common/screen/screen_services.h"

namespace kav {

std::unique_ptr<Backend> makeBackendFromEnvironment();

// A program's main: the backend from the environment, then the body under the harness rules.
int runGameProgram(int argc, char** argv, const ProgramBody& body);

}  // namespace kav
