/*
 * Passes the command line to bundlepack::Main and returns its exit code.
 */
#include "tools/bundlepack/BundlePacker.h"

int main(int argc, char** argv) { return bundlepack::Main(argc, argv); }
