#pragma once

// The program's start, from main() to its event loop, step by step in the one order that works.
namespace app {

int start(int argc, char* argv[]);

} // namespace app
