#pragma once
// The chart document: one embedded chart, archived as the document, and
// the chart commands that arrive as notifications from a linked document.
#include <cstddef>

#include "lxchart/model/qvgraph.h"
#include "lxchart/views/zekcomdoc.h"

enum GraphDocCommand {
  GDC_SET_DATA_TEXT = 1,
  GDC_SET_VALUE = 2,
  GDC_SET_GROUP_TEXT = 4,
  GDC_HIGHLIGHT_ITEM = 6,
  GDC_UNHIGHLIGHT_ITEM = 7,
  GDC_SET_DISPLAY_MIN_GROUP = 8,
  GDC_SET_DISPLAY_MAX_GROUP = 9,
  GDC_SET_DISPLAY_MIN_INDEX = 10,
  GDC_SET_DISPLAY_MAX_INDEX = 11,
  // Sent upward by the chart views with 1-based group and index.
  GDC_VALUE_DRAGGED = 256,
};

// The record a command points at. Its layout is part of the message
// interface: the value form uses value (and nullFlag for GDC_SET_VALUE);
// the text form holds NUL-terminated characters from byte 12 instead.
struct GraphDocCommandData {
  int group;
  int index;
  double value;
  int nullFlag;

  const char* GetText() const { return reinterpret_cast<const char*>(this) + kTextOffset; }
  static constexpr size_t kTextOffset = 12;
};
static_assert(offsetof(GraphDocCommandData, value) == 8 && offsetof(GraphDocCommandData, nullFlag) == 16);

// Packs the data of the highlight codes (index low, group high) and of the
// display codes (display number high, value low).
inline LPARAM GraphDocPack(int high, int low) { return (LPARAM)(DWORD)(((DWORD)(WORD)high << 16) | (WORD)low); }

// The largest group or index a command may create: a command from another
// document must not make the chart allocate without limit.
#define GDC_MAX_ITEM 0xFFFF
// The longest text a command may carry.
inline constexpr auto GDC_MAX_TEXT = 65536;

class LXAPI CGraphDoc : public ZEKComDoc {
  DECLARE_DYNCREATE(CGraphDoc)
public:
  CGraphDoc();
  ~CGraphDoc() override;

  void Serialize(CArchive& ar) override;
  BOOL OnNewDocument() override;
  int OnComNotify(int code, LPARAM data) override;
  // A template name is read first, then the handle's data text, so that a
  // template and its data can travel in one message.
  int OnComData(const char* name, HGLOBAL handle) override;

  QVGraph m_graph;

protected:
  DECLARE_MESSAGE_MAP()
};

// The chart document as the host application sees it; it keeps nothing in archives.
class LXAPI CTBWGraphDoc : public CGraphDoc {
  DECLARE_DYNCREATE(CTBWGraphDoc)
public:
  CTBWGraphDoc();
  ~CTBWGraphDoc() override;

  void Serialize(CArchive& ar) override;
  BOOL OnNewDocument() override;

protected:
  DECLARE_MESSAGE_MAP()
};
