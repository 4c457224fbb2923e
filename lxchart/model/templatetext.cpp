#include "lxchart/model/templatetext.h"

CString QVGEscapeTemplateText(const char* text) {
  CString out;
  for (const char* p = text ? text : ""; *p; ++p) {
    switch (*p) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += *p; break;
    }
  }
  return out;
}

CString QVGUnescapeTemplateText(const char* text) {
  CString out;
  for (const char* p = text ? text : ""; *p; ++p) {
    if (*p == '\\') {
      const char next = p[1];
      if (next == 'n') { out += '\n'; ++p; continue; }
      if (next == 'r') { out += '\r'; ++p; continue; }
      if (next == '\\') { out += '\\'; ++p; continue; }
    }
    out += *p;
  }
  return out;
}
