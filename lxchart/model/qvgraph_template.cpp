// The chart's template reader: one component per line, each parsing its own
// parameters.
#include <cstring>
#include <string>
#include <vector>

#include "lxchart/components/qvgraphbackground.h"
#include "lxchart/components/qvgraphlabelblock.h"
#include "lxchart/components/qvgraphlegend.h"
#include "lxchart/components/qvgraphtitle.h"
#include "lxchart/components/qvgtextpanel.h"
#include "lxchart/model/qvgraph.h"
#include "lxchart/model/qvgraphexception.h"
#include "lxchart/model/templatetext.h"
#include "platform/core/msgbox.h"
#include "platform/core/resources.h"
#include "platform/core/scan.h"

namespace {

enum TemplateKeyword {
  KW_SURFACE,
  KW_BACKGROUND,
  KW_TITLE,
  KW_LEGEND,
  KW_DATA,
  KW_RECT,
  KW_FONT,
  KW_STYLE,
  KW_LABEL,
  KW_LABELBLOCK,
  KW_ANNOTATION,
  KW_ENDBLOCK,
  KW_TEXTPANEL,
  KW_DATAWATCHER,
  KW_UNKNOWN
};

constexpr const char* kKeywords[] = {"surface", "background", "title",      "legend",  "data",
                                     "rect",    "font",       "style",      "label",   "labelblock",
                                     "annotation", "endblock", "textpanel", "datawatcher"};

TemplateKeyword FindKeyword(const char* word) {
  for (int i = 0; i < (int)(sizeof kKeywords / sizeof kKeywords[0]); ++i)
    if (std::strcmp(word, kKeywords[i]) == 0) return (TemplateKeyword)i;
  return KW_UNKNOWN;
}

// Components of kinds built elsewhere in the library are made through their
// run-time classes, so that the reader needs none of their headers.
QVGraphComponent* CreateByClassName(const char* className) {
  CRuntimeClass* cls = CRuntimeClass::FromName(className);
  if (cls == nullptr || !cls->IsDerivedFrom(RUNTIME_CLASS(QVGraphComponent))) ThrowGraphException(13);
  return static_cast<QVGraphComponent*>(cls->CreateObject());
}

QVGraphComponent* CreateForKeyword(TemplateKeyword keyword) {
  switch (keyword) {
    case KW_BACKGROUND: return new QVGraphBackground;
    case KW_TITLE: return new QVGraphTitle;
    case KW_LEGEND: return new QVGraphLegend;
    case KW_DATA: return CreateByClassName("QVGraphDisplay");
    case KW_LABEL: return new QVGraphLabel;
    case KW_LABELBLOCK: return new QVGraphLabelBlock;
    case KW_TEXTPANEL: return new QVGTextPanel;
    case KW_DATAWATCHER: return CreateByClassName("QVGDataWatcher");
    default: return nullptr;
  }
}

// Splits the template into lines at CR, LF and CR LF. A line is kept whole
// however long it is; the text ends at its first NUL.
std::vector<std::string> SplitLines(const std::vector<BYTE>& data) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  const size_t n = data.size();
  bool open = false;
  for (; i < n && data[i] != 0; ++i) {
    const char ch = (char)data[i];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (ch == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
    } else {
      line += ch;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

class TemplateReader {
public:
  explicit TemplateReader(QVGraph* chart) : m_chart(chart) {}

  // Reads one line; raises the chart exception on a line it cannot take.
  void ReadLine(const std::string& line) {
    if (line.empty() || line.compare(0, 2, "//") == 0) return;
    std::vector<char> word(line.size() + 1, '\0');
    int used = 0;
    if (LxScan(line.c_str(), "%s%n", word.data(), &used) < 1) ThrowGraphException(13);
    const char* rest = line.c_str() + used;
    const TemplateKeyword keyword = FindKeyword(word.data());
    switch (keyword) {
      case KW_SURFACE:
        return;
      case KW_BACKGROUND:
      case KW_TITLE:
      case KW_LEGEND:
      case KW_DATA:
      case KW_TEXTPANEL:
      case KW_DATAWATCHER: {
        if (keyword == KW_TEXTPANEL || keyword == KW_DATAWATCHER) CloseBlock();
        QVGraphComponent* component = ReadComponent(keyword, rest);
        m_chart->AddComponent(component);
        m_last = component;
        m_lastKind = component->GetType();
        return;
      }
      case KW_LABEL: {
        auto* label = static_cast<QVGraphLabel*>(ReadComponent(keyword, rest));
        if (m_block)
          m_block->AddExistingLabel(label, FALSE);
        else
          m_chart->AddComponent(label);
        m_last = label;
        m_lastKind = QVG_LABEL;
        return;
      }
      case KW_LABELBLOCK: {
        auto* block = static_cast<QVGraphLabelBlock*>(ReadComponent(keyword, rest));
        m_chart->AddComponent(block);
        m_block = block;
        m_last = block;
        m_lastKind = QVG_LABEL;
        return;
      }
      case KW_ANNOTATION: {
        if (m_lastKind != QVG_LABEL || m_last == nullptr) ThrowGraphException(13);
        int code = 0, skip = 0;
        if (LxScan(rest, "%d %n", &code, &skip) < 1) ThrowGraphException(13);
        static_cast<QVGraphLabel*>(m_last)->SetTextForCountry(code, QVGUnescapeTemplateText(rest + skip));
        return;
      }
      case KW_ENDBLOCK:
        CloseBlock();
        m_last = nullptr;
        return;
      default:
        ThrowGraphException(13);
    }
  }

private:
  // A new component with its line read; it is deleted again when the line
  // is bad, so that only complete components reach the chart.
  QVGraphComponent* ReadComponent(TemplateKeyword keyword, const char* text) {
    QVGraphComponent* component = CreateForKeyword(keyword);
    try {
      const int base = component->ReadTemplateBase(text);
      // The margins were set with the measurement while the base part was
      // read; setting them again here would undo what the extra part read.
      component->ReadTemplateExtra(text + base);
    } catch (...) {
      delete component;
      throw;
    }
    return component;
  }

  void CloseBlock() { m_block = nullptr; }

  QVGraph* m_chart;
  QVGraphLabelBlock* m_block = nullptr;
  QVGraphComponent* m_last = nullptr;
  int m_lastKind = 0;
};

}  // namespace

void QVGraph::ReadTemplate(const char* name) {
  std::vector<BYTE> data;
  if (!LxLoadResourceOrFile(name, "QVGRAPH_TEMPLATE", data)) {
    CString message;
    message.LoadString(21602);
    message += ": ";
    message += name;
    AfxMessageBox(message, MB_ICONHAND);
    return;
  }
  TemplateReader reader(this);
  for (const std::string& line : SplitLines(data)) {
    try {
      reader.ReadLine(line);
    } catch (QVGraphException* e) {
      const int code = e->GetErrorCode();
      if (code == 13 && ReadCustomTemplateCommand(line.c_str()) != 0) {
        e->Delete();
        continue;
      }
      e->ShowErrorMessage();
      e->Delete();
      ReportSyntaxError(line.c_str());
      return;
    }
  }
}

void QVGraph::ReportSyntaxError(const char* line) {
  // The line is appended as text, never used as a format.
  CString message;
  message.LoadString(21601);
  message += line;
  AfxMessageBox(message, MB_ICONEXCLAMATION);
}

int QVGraph::ReadCustomTemplateCommand(const char*) { return 0; }
