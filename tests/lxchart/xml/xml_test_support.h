#pragma once
// Helpers of the XML tests: documents as text, the names of an element's
// direct children, and loads that must fail cleanly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lxchart/lxchart.h"
#include "lxcore/xml/xmlarchive.h"

using quorvane::plinth::CXMLArchive;
using quorvane::plinth::CXMLArchiveException;
using quorvane::plinth::IXMLArchive;
using quorvane::plinth::IXMLSerialize;

inline std::string SaveText(QVGraph& chart) { return std::string((const char*)chart.SaveXMLText()); }

inline void LoadText(QVGraph& chart, const std::string& text) { chart.LoadXMLText(text.data(), text.size()); }

// The name attributes of the direct children of the first line that starts
// (after its indentation) with `open`, in document order. The archive writes
// one element per line, indented by two blanks a level.
inline std::vector<std::string> ChildNames(const std::string& document, const std::string& open, size_t from = 0) {
  std::vector<std::string> names;
  size_t at = document.find(open, from);
  if (at == std::string::npos) return names;
  size_t lineStart = document.rfind('\n', at) + 1;
  const size_t indent = at - lineStart;
  size_t pos = document.find('\n', at);
  while (pos != std::string::npos) {
    size_t start = pos + 1;
    size_t end = document.find('\n', start);
    std::string line = document.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t blanks = line.find_first_not_of(' ');
    if (blanks == std::string::npos || blanks <= indent) break;
    if (blanks == indent + 2 && line[blanks] == '<' && line[blanks + 1] != '/') {
      size_t n = line.find("name=\"");
      if (n != std::string::npos) names.push_back(line.substr(n + 6, line.find('"', n + 6) - n - 6));
    }
    pos = end;
  }
  return names;
}

// Runs the load; it must either succeed or raise a CException (which is
// deleted). Answers whether it raised.
inline bool RaisesCleanly(const std::function<void()>& load) {
  try {
    load();
  } catch (CException* e) {
    e->Delete();
    return true;
  }
  return false;
}

// An archive with a document already loaded.
inline std::unique_ptr<CXMLArchive> LoadedArchive(const std::string& text) {
  auto archive = std::make_unique<CXMLArchive>(CXMLArchive::load);
  archive->LoadFromText(text.data(), text.size());
  return archive;
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
