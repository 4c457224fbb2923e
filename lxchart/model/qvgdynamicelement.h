#pragma once
// One element of a dynamic buffer seen as a data item: what a dynamic data
// list hands out for an index. It reads its own element without moving the
// buffer's positions, so two items held at once, or one value read twice,
// each give their own element. Style and texts are the buffer's, shared by
// every index.
#include "lxchart/model/qvgraphdynamicdata.h"

class LXAPI QVGDynamicElement : public QVGraphData {
public:
  void Bind(QVGraphDynamicData* buffer, int index) {
    Buffer = buffer;
    Index = index;
  }
  QVGraphDynamicData* GetBuffer() const { return Buffer; }
  int GetIndex() const { return Index; }

  QVGraphStyle* GetStyle() override { return Buffer->GetStyle(); }
  // A buffer element has no null flag of its own.
  void SetNull(int) override {}
  // Null when no element holds the index or it was never written.
  BOOL IsNull() const override;
  void Reset() override { Buffer->Reset(); }
  void GetHiLoValue(CScale* out) override;
  const CString& GetAnnotation(int code) override { return Buffer->GetAnnotation(code); }
  double GetValue(BOOL log = FALSE) override;
  // Writes the element through the buffer's write position, which may grow
  // or wrap the buffer as writes do.
  void SetValue(double value) override;
  void SetAnnotationText(const char* text, BOOL clearFirst, int code) override {
    Buffer->SetAnnotationText(text, clearFirst, code);
  }
  void SetAnnotation(int code, const char* text) override { Buffer->SetAnnotation(code, text); }
  QVGraphAnnotationList* GetAnnotationList() override { return Buffer->GetAnnotationList(); }
  CScale* GetHiLoScale() override { return Buffer->GetHiLoScale(); }

private:
  QVGraphDynamicData* Buffer = nullptr;
  int Index = 0;
};
