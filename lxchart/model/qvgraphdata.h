#pragma once
// One data item: a value with its null flag, the range of every value it has
// been given, its style and its texts by country code.
#include <cmath>

#include "lxchart/model/cscale.h"
#include "lxchart/model/qvgraphannotationlist.h"
#include "lxchart/model/qvgraphstyle.h"

class LXAPI QVGraphData : public CObject {
  DECLARE_SERIAL(QVGraphData)
  friend class QVGraphDataFTR;
public:
  QVGraphData();
  // The text becomes the annotation of code 1; the style kind stays 0.
  QVGraphData(double value, const char* text, int style);
  ~QVGraphData() override = default;
  QVGraphData(const QVGraphData&) = delete;
  QVGraphData& operator=(const QVGraphData&) = delete;

  void Serialize(CArchive& ar) override;

  // Items of this class come from a pool that keeps them in creation order.
  static void* operator new(size_t size);
  static void operator delete(void* p, size_t size);

  virtual QVGraphStyle* GetStyle() { return &GraphStyle; }
  virtual void SetNull(int null) { Data_NULL = null; }
  virtual BOOL IsNull() const { return Data_NULL; }
  virtual double GetLogValue() { return GetValue(TRUE); }
  // Value and range to zero; the null flag stays as it is.
  virtual void Reset();
  virtual void GetHiLoValue(CScale* out) { *out = HiLoValue; }
  virtual BOOL IsDynamic() const { return FALSE; }
  virtual const CString& GetAnnotation(int code) { return AnnotationList.GetAnnotation(code); }
  // With log, log10 of the value, and -99.0 for a value that has none.
  virtual double GetValue(BOOL log = FALSE);
  // Takes the value into the range and clears the null flag.
  virtual void SetValue(double value);
  virtual void SetAnnotationText(const char* text, BOOL clearFirst, int code);
  virtual void SetAnnotation(int code, const char* text) { AnnotationList.SetAnnotation(code, text); }
  virtual QVGraphAnnotationList* GetAnnotationList() { return &AnnotationList; }
  virtual CScale* GetHiLoScale() { return &HiLoValue; }

  // The logarithm every data value uses, so that a log axis never meets -inf.
  static double LogOf(double value) { return value <= 0.0 ? -99.0 : log10(value); }

protected:
  // Value, null flag and the style's leading words are what a drawing reads
  // of every item: they lie together at the front.
  double Curr_Value = 0.0;
  int Data_NULL = 1;
  QVGraphStyle GraphStyle;
  CScale HiLoValue;
  QVGraphAnnotationList AnnotationList;
};
