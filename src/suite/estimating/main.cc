/*
 * Passes the command line on and returns its exit status.
 */
#include "suite/estimating/command_line.h"

int main(int argc, char** argv) { return estimating::command::RunCommand(argc, argv); }
