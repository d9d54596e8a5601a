/*
 * Starts the administration menu as a program of its own.
 */
#include "suite/VXMENU/suite_menu.h"

int main() { return estimating::Main<estimating::vxmenu::SuiteMenu>(); }
