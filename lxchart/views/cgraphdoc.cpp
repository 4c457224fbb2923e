#include "lxchart/views/cgraphdoc.h"

#include <cstring>

#include "lxchart/model/qvgraphcomponent.h"
#include "lxchart/model/qvgraphdata.h"

IMPLEMENT_DYNCREATE(CGraphDoc, ZEKComDoc)
IMPLEMENT_DYNCREATE(CTBWGraphDoc, CGraphDoc)

BEGIN_MESSAGE_MAP(CGraphDoc, ZEKComDoc)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTBWGraphDoc, CGraphDoc)
END_MESSAGE_MAP()

namespace {

// Another program names the item: one far beyond any chart would make the
// chart create every group and item up to it. A negative one is the chart's
// to refuse, with the exception that tells the sender why.
BOOL ItemInBounds(int index, int group) { return index <= GDC_MAX_ITEM && group <= GDC_MAX_ITEM; }

CString BoundedText(const GraphDocCommandData* record) {
  const char* text = record->GetText();
  return CString(text, (int)strnlen(text, GDC_MAX_TEXT));
}

}  // namespace

CGraphDoc::CGraphDoc() = default;

CGraphDoc::~CGraphDoc() = default;

void CGraphDoc::Serialize(CArchive& ar) { m_graph.Serialize(ar); }

BOOL CGraphDoc::OnNewDocument() { return ZEKComDoc::OnNewDocument() ? TRUE : FALSE; }

int CGraphDoc::OnComNotify(int code, LPARAM data) {
  const auto* record = reinterpret_cast<const GraphDocCommandData*>(data);
  switch (code) {
    case GDC_SET_DATA_TEXT:
    case GDC_SET_GROUP_TEXT:
    case GDC_SET_VALUE: {
      if (!record) return 0;
      int index = code == GDC_SET_GROUP_TEXT ? 0 : record->index;
      if (!ItemInBounds(index, record->group)) return 0;
      if (code == GDC_SET_DATA_TEXT) {
        m_graph.SetDataText(record->index, record->group, BoundedText(record));
      } else if (code == GDC_SET_GROUP_TEXT) {
        m_graph.SetGroupText(record->group, BoundedText(record), TRUE);
      } else if (record->nullFlag) {
        if (QVGraphData* item = m_graph.GetDataItem(record->index, record->group)) item->SetNull(TRUE);
      } else {
        m_graph.SetValue(record->index, record->group, record->value, 0);
        if (QVGraphData* item = m_graph.GetDataItem(record->index, record->group)) item->SetNull(FALSE);
      }
      break;
    }
    case GDC_HIGHLIGHT_ITEM:
    case GDC_UNHIGHLIGHT_ITEM: {
      int index = (int)LOWORD((DWORD)data);
      int group = (int)(short)HIWORD((DWORD)data);
      // A negative group (the high half is signed) passes the test, and the
      // chart's look-up refuses it.
      if (group < m_graph.GetGroupCount() && index < m_graph.GetIndexCount()) {
        if (QVGraphData* item = m_graph.GetDataItem(index, group))
          item->GetStyle()->SetHighlight(code == GDC_HIGHLIGHT_ITEM ? 0x100u : 0u);
      }
      break;
    }
    case GDC_SET_DISPLAY_MIN_GROUP:
    case GDC_SET_DISPLAY_MAX_GROUP:
    case GDC_SET_DISPLAY_MIN_INDEX:
    case GDC_SET_DISPLAY_MAX_INDEX: {
      int n = (int)HIWORD((DWORD)data);
      int value = (int)(short)LOWORD((DWORD)data);
      if (code == GDC_SET_DISPLAY_MIN_GROUP) m_graph.SetComponentMinGroup(n, value, QVG_DISPLAY);
      if (code == GDC_SET_DISPLAY_MAX_GROUP) m_graph.SetComponentMaxGroup(n, value, QVG_DISPLAY);
      if (code == GDC_SET_DISPLAY_MIN_INDEX) m_graph.SetComponentMinIndex(n, value, QVG_DISPLAY);
      if (code == GDC_SET_DISPLAY_MAX_INDEX) m_graph.SetComponentMaxIndex(n, value, QVG_DISPLAY);
      return TRUE;
    }
    default:
      return 0;
  }
  UpdateAllViews(nullptr, 0, nullptr);
  return TRUE;
}

int CGraphDoc::OnComData(const char* name, HGLOBAL handle) {
  // The handle is the receiver's whatever happens next, and its text need
  // not end in NUL: it is copied no further than the block and freed first.
  CString data;
  if (handle) {
    if (const char* text = static_cast<const char*>(GlobalLock(handle))) {
      data = CString(text, (int)strnlen(text, GlobalSize(handle)));
      GlobalUnlock(handle);
    }
    GlobalFree(handle);
  }
  if (name) m_graph.ReadTemplate(name);
  if (handle) m_graph.ParseData(data);
  return TRUE;
}

CTBWGraphDoc::CTBWGraphDoc() = default;

CTBWGraphDoc::~CTBWGraphDoc() = default;

void CTBWGraphDoc::Serialize(CArchive&) {}

BOOL CTBWGraphDoc::OnNewDocument() { return CGraphDoc::OnNewDocument() ? TRUE : FALSE; }
