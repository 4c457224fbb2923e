// Starts and stops the library the way a host does.
#include <cstdio>

#include "lxchart/lxchart.h"

int main() {
  InitLXchart();
  CString text;
  text.Format("LXchart started: %g", 1e6);
  std::puts(text);
  TermLXchart();
  return 0;
}
