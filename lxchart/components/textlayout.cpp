#include "lxchart/components/textlayout.h"

namespace {

bool IsBreak(char ch) { return ch == '\r' || ch == '\n'; }

// Past one line break at p; CR LF counts as one.
int SkipBreak(const char* text, int length, int p) {
  if (p < length && text[p] == '\r') {
    ++p;
    if (p < length && text[p] == '\n') ++p;
  } else if (p < length && text[p] == '\n') {
    ++p;
  }
  return p;
}

}  // namespace

int QVGWalkTextLines(const char* text, int length, bool wrap, int limit, const QVGTextExtentFn& extent,
                     const std::function<bool(const QVGTextLine&)>& visit) {
  if (text == nullptr || length <= 0) return 0;
  int count = 0;
  int s = 0;
  for (;;) {
    int p = s;
    int words = 0;
    int wordStart = s;
    int next = -1;  // start of the following line, -1 at the end of the text
    QVGTextLine line{s, 0, 0};
    for (;;) {
      // A word: a run of blanks, then characters up to a blank or a break.
      // Blanks, CR and LF are single bytes, so a multi-byte character is never
      // split by either run.
      wordStart = p;
      while (p < length && text[p] == ' ') ++p;
      while (p < length && text[p] != ' ' && !IsBreak(text[p])) ++p;
      const int wordEnd = p;
      ++words;
      while (p < length && text[p] == ' ') ++p;
      const bool atEnd = p >= length;
      const bool atBreak = !atEnd && IsBreak(text[p]);
      // Without wrap only the finished line needs measuring.
      if (!wrap && !atEnd && !atBreak) continue;
      const int wordExtent = extent(s, wordEnd);
      if (wrap && wordExtent > limit) {
        if (words > 1) {
          line.length = wordStart - s;
          line.width = extent(s, wordStart);
          next = wordStart;
        } else {
          line.length = p - s;
          line.width = wordExtent;
          next = SkipBreak(text, length, p);
        }
        break;
      }
      if (atEnd || atBreak) {
        line.length = p - s;
        line.width = wordExtent;
        if (atBreak) next = SkipBreak(text, length, p);
        break;
      }
    }
    ++count;
    if (!visit(line)) return count;
    if (next < 0) return count;
    if (next >= length) {
      // The text ends with a line break: one more, empty line.
      if (IsBreak(text[next - 1])) {
        ++count;
        visit(QVGTextLine{length, 0, 0});
      }
      return count;
    }
    s = next;
  }
}
