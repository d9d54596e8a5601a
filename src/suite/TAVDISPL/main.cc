/*
 * Runs the report viewer as a program of its own.
 */
#include "suite/TAVDISPL/report_viewer.h"

int main() { return estimating::Main<estimating::tavdispl::ReportViewer>(); }
