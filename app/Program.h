#pragma once
#include <string>
#include <vector>

namespace app {

// The whole program: options, engine, first scene, then a script or the interactive terminal.
int RunProgram(const std::vector<std::string>& args);

}  // namespace app
