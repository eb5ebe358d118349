/*
 * Hands the command line to program_entry and returns its exit status.
 */
#include "main/entry.h"

int main(int argc, char** argv) { return lumbra::program_entry(argc, argv); }
