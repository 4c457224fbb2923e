#pragma once
// The chart's data store: one data list per group, the chart-level texts,
// the default style for new values and a cursor over the groups. Values are
// addressed by (index, group) in setters, item access and value queries;
// text getters and range statistics take the group first.
#include <cstddef>

#include "lxchart/model/qvgraphdatalist.h"
#include "lxchart/model/qvgraphdummydata.h"

class LXAPI QVGDataManager : public CObject {
  DECLARE_SERIAL(QVGDataManager)
  friend class QVGDataManagerFTR;
public:
  QVGDataManager();
  ~QVGDataManager() override;
  QVGDataManager(const QVGDataManager&) = delete;
  QVGDataManager& operator=(const QVGDataManager&) = delete;

  // The chart-level texts, the group count, then each group. Loading
  // replaces what the manager held.
  void Serialize(CArchive& ar) override;

  virtual QVGraphDataList* CreateDataList();
  // Deletes the chart-level texts and every group.
  virtual void RemoveAll();
  // Creates the group and item as needed; with useDefaultStyle the item
  // takes the default style.
  virtual void SetValue(int index, int group, double value, BOOL useDefaultStyle);
  virtual void SetItemAnnotation(int index, int group, const char* text);
  virtual void SetGroupAnnotation(int group, const char* text, BOOL replaceAll);
  // Code 2 for a negative, missing (without create) or hidden group.
  virtual QVGraphDataList* GetGroup(int group, BOOL create);
  // The range of every item of every group, hidden ones too, null ones with
  // their stored value; with hiLo, the items' hi/lo ranges.
  virtual CScale* GetScale(CScale* out, BOOL hiLo);
  // The largest group.
  virtual int GetIndexCount();
  virtual int GetGroupCount() const { return (int)Groups.GetCount(); }
  virtual double GetRangeTotal(int firstGroup, int firstIndex, int lastGroup, int lastIndex);
  virtual int GetItemCount(int group, BOOL create);
  virtual void SetAnnotation(const char* text, int code) { GraphAnnotationList.SetAnnotation(code, text); }
  virtual double GetIndexRangeAverage(int firstIndex, int lastIndex, int group);
  virtual double GetGroupAverage(int group);
  // firstGroup = lastGroup = 0 totals every group.
  virtual double GetIndexTotal(int index, int firstGroup, int lastGroup);
  virtual double GetGrandTotal();
  virtual double GetValue(int index, int group) { return ReadItem(index, group)->GetValue(FALSE); }
  virtual CPtrList* GetGroupList() { return &Groups; }
  virtual POSITION GetFirstGroupPosition() const { return Groups.GetHeadPosition(); }
  virtual QVGraphDataList* GetNextGroup(POSITION& pos) { return static_cast<QVGraphDataList*>(Groups.GetNext(pos)); }
  virtual QVGraphAnnotationList* GetAnnotationList() { return &GraphAnnotationList; }
  // Copies the style into the items (and with groupStyleToo the groups) of
  // the range; -1 opens a bound. Missing and hidden groups are passed over.
  virtual void ApplyStyle(int firstGroup, int lastGroup, int firstIndex, int lastIndex, const QVGraphStyle* style,
                          BOOL groupStyleToo);
  virtual void ShiftValue(int group, double value, BOOL atHead);
  virtual QVGraphData* GetOrCreateItem(int index, int group);
  // Never creates: a missing group or index answers the manager's dummy item.
  virtual QVGraphData* GetItem(int index, int group);
  // GetItem for one read made at once: a plain item answers a view of it
  // (valid for the next views of its group), not an object of its own.
  QVGraphData* ReadItem(int index, int group);
  virtual void ResetGroupCursor();
  virtual CString GetItemAnnotation(int group, int index, int code);

  // Statistics over one group; -1 is the default group. A group beyond the
  // data totals 0.0 and is not created; averages of groups without values
  // are 0.0.
  double GetGroupTotal(int group);
  CString GetAnnotation(int code) { return GraphAnnotationList.GetAnnotation(code); }
  CString GetGroupAnnotation(int group, int code);
  QVGraphStyle* GetDefaultStyle() { return &DefaultStyle; }
  void SetDefaultStyle(const QVGraphStyle& style) { DefaultStyle.Copy(style); }
  int GetDefaultGroup() const { return DefaultGroup; }
  void SetDefaultGroup(int group) { DefaultGroup = group; }

  // Replaces the data with a tab- or comma-separated table. A first row
  // and column of labels become index and group texts, and a top left label
  // the chart-level text; without labels, groups are numbered and indexes
  // lettered ("A" ... "Z", "BA" ...). Cells are numbers, dates or labels;
  // a label or empty cell makes its item null. Malformed text never fails.
  void ParseData(const char* text);
  void ParseData(const char* text, size_t length);

  // The group when it exists and is visible, else NULL; never raises.
  QVGraphDataList* FindGroup(int group);

protected:
  int ResolveGroup(int group) const { return group == -1 ? DefaultGroup : group; }
  static BOOL IsHidden(QVGraphDataList* list) { return (list->GetStyle()->StyleA & QVG_A_HIDDEN_NO_Z_LABELS) != 0; }

  CPtrList Groups;
  QVGraphAnnotationList GraphAnnotationList;
  QVGraphStyle DefaultStyle;
  POSITION GroupCursorPos = nullptr;
  UINT GroupCursorIndex = 0;
  QVGraphDummyData DummyItem;
  int DefaultGroup = 0;

private:
  POSITION SeekGroup(UINT group);
  // GetGroup for a group other than the cursor's.
  QVGraphDataList* LocateGroup(int group, BOOL create);
  void DeleteGroups();
};
