#pragma once
// One group of data: the items by index (the element at position i is the
// item of index i), the group's own style and texts, and a cursor that makes
// access in ascending or descending index order one list step per call.
// A dynamic list instead holds one QVGraphDynamicData that stands for the
// whole group. The list owns its items.
#include <memory>

#include "lxchart/model/qvgraphdata.h"

class QVGraphDynamicData;
class QVGDynamicElement;

class LXAPI QVGraphDataList : public CObList {
  DECLARE_SERIAL(QVGraphDataList)
  friend class QVGraphDataListFTR;
public:
  QVGraphDataList();
  // The group text for the code; the style kind stays 0.
  QVGraphDataList(const char* text, int code);
  ~QVGraphDataList() override;
  QVGraphDataList(const QVGraphDataList&) = delete;
  QVGraphDataList& operator=(const QVGraphDataList&) = delete;

  // Items (each with its class), texts, style, dynamic flag. Loading
  // replaces the items the list held.
  void Serialize(CArchive& ar) override;
  // Items of the group; for a dynamic list, the buffer's count (code 6
  // without a buffer).
  virtual INT_PTR GetCount() const;
  virtual QVGraphData* CreateItem();
  // -2 inserts at the head, -1 appends; an index in the list replaces (and
  // deletes) the item there; beyond the list, new items pad the gap. The list
  // owns the item once stored; code 3 for any other index, and the item
  // stays the caller's.
  virtual void SetItem(QVGraphData* item, int index);
  // Scrolls the group by one item: the value enters at the head (the tail
  // item leaves) or at the tail (the head item leaves).
  virtual void ShiftValue(double value, BOOL atHead);
  virtual QVGraphAnnotationList* GetAnnotationList() { return &AnnotationList; }
  virtual QVGraphStyle* GetStyle() { return &GraphStyle; }
  virtual void SetDynamic(int dynamic);
  virtual const CString& GetAnnotation(int code) { return AnnotationList.GetAnnotation(code); }
  // -1 is the last item and -2 the first. Without create, code 3 for an index
  // outside the list; with it, new items are appended up to the index.
  // A dynamic list answers a view of its buffer's element at the index (null
  // where nothing was written); such a view stays valid for the next seven
  // look-ups in the list.
  virtual QVGraphData* GetItem(int index, BOOL create = FALSE);
  virtual void ResetCursor();
  virtual int IsDynamic() const { return Dynamic_Data; }

  void SetAnnotation(int code, const char* text) { AnnotationList.SetAnnotation(code, text); }
  void SetAnnotationText(const char* text, BOOL clearFirst, int code);
  // The buffer of a dynamic list; NULL when the list holds none.
  QVGraphDynamicData* GetDynamicBuffer() const;
  // GetItem without create that answers NULL instead of raising code 3.
  QVGraphData* FindItem(int index) {
    // Charts read a group index after index: the item after the cursor is
    // one step, taken here without a call.
    if (CursorPos && !Dynamic_Data && index >= 1 && (UINT)index == CursorIndex + 1) {
      POSITION next = CursorPos;
      GetNext(next);
      if (next) {
        CursorPos = next;
        CursorIndex = (UINT)index;
        return static_cast<QVGraphData*>(GetAt(next));
      }
    }
    return LookUpItem(index);
  }
  // Deletes every item.
  void RemoveAll();

private:
  QVGraphData* LookUpItem(int index);
  // Position of item index (< item count), walking from the nearest of head,
  // cursor and tail; the cursor then names it.
  POSITION Seek(UINT index);
  QVGraphData* ElementAt(int index);
  void AppendItems(UINT count);

  QVGraphStyle GraphStyle;
  QVGraphAnnotationList AnnotationList;
  UINT CursorIndex = 0;
  POSITION CursorPos = nullptr;
  int Dynamic_Data = 0;
  // Views handed out by a dynamic list, reused in turn.
  std::unique_ptr<QVGDynamicElement[]> ElementViews;
  UINT NextView = 0;
};
