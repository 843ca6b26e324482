/*
 * Hands the command line to app::start and returns its result as the exit code.
 */
#include "Startup.h"

int main(int argc, char* argv[]) {
    return app::start(argc, argv);
}
