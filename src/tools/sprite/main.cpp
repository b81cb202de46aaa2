// korvane2-sprite: lets artists and modders turn the game's pictures into indexed PNGs and back.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sprite/sprite_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return kv::RunSpriteTool(args, std::cout, std::cerr);
}
