/*
 * Runs the estimating module's task menu as a program of its own.
 */
#include "suite/KRMENU/main_menu.h"

int main() { return estimating::Main<estimating::krmenu::MainMenu>(); }
