#pragma once
// A device context that logs every call made through it, with its arguments
// in logical and device coordinates and the drawing state it met, and draws
// as a memory context would, so tests can check both.
#include <vector>

#include "platform/gdi/dc.h"

struct LxRecordedCall {
  CString name;                // the call, e.g. "Rectangle"
  std::vector<LONG> logical;   // its arguments as given
  std::vector<LONG> device;    // coordinates among them mapped to device units
  CString text;                // text arguments
  // The state the call met.
  UINT penStyle = 0;
  int penWidth = 0;
  COLORREF penColor = 0;
  UINT brushStyle = 0;
  COLORREF brushColor = 0;
  LONG brushHatch = 0;
  int rop2 = 0;
  int bkMode = 0;
  COLORREF bkColor = 0;
  COLORREF textColor = 0;
  UINT textAlign = 0;
  int polyFillMode = 0;
  CString fontFace;
  LONG fontHeight = 0;
  LONG fontEscapement = 0;
  LONG fontWeight = 0;
};

class LXAPI CRecordingDC : public CDC {
public:
  explicit CRecordingDC(int width = 800, int height = 600);
  ~CRecordingDC() override;

  const std::vector<LxRecordedCall>& GetCalls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }
  // The calls of one name, in order.
  std::vector<const LxRecordedCall*> Calls(LPCSTR name) const;
  int Count(LPCSTR name) const { return (int)Calls(name).size(); }
  CBitmap& GetBitmap() { return m_bitmap; }

private:
  std::vector<LxRecordedCall> m_calls;
  CBitmap m_bitmap;
};
