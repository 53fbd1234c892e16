/*
 * Hands the command line to app::Main and returns its result as the exit code.
 */
#include "app/lib/App.h"

int main(int argc, char** argv) { return app::Main(argc, argv); }
