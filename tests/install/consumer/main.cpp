// A host program built against an installed LXchart.
#include <lxchart/lxchart.h>

#include <cstdio>

int main() {
  InitLXchart();
  CString text;
  text.Format("LXchart %g", 1e6);
  std::puts(text);
  TermLXchart();
  return 0;
}
