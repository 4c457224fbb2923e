#pragma once
// A typed buffer of values that stands for a whole group: a write position
// that appends, grows the buffer or wraps around, a read position that
// advances with every read, a high-water count and optional per-element
// hi/lo ranges.
#include <cstdlib>
#include <memory>

#include "lxchart/model/qvgraphdata.h"

// String-table ids of the buffer's messages.
enum {
  IDS_QVGDYN_HILO_ALLOC = 21604,
  IDS_QVGDYN_ALLOC = 21605,
  IDS_QVGDYN_REALLOC = 21606,
  IDS_QVGDYN_ACCESS = 53571,
};

// Element types of a buffer.
enum QVGDynamicDataType {
  QVGDYN_UNTYPED = 0,
  QVGDYN_DOUBLE = 1,
  QVGDYN_INT = 2,
  QVGDYN_CHAR = 3,
};

class LXAPI QVGraphDynamicData : public QVGraphData {
  DECLARE_SERIAL(QVGraphDynamicData)
public:
  QVGraphDynamicData() = default;
  ~QVGraphDynamicData() override = default;

  // The item's own fields, the buffer settings, then Count elements (and
  // their ranges). Loading gives a buffer of exactly Count elements.
  void Serialize(CArchive& ar) override;

  // TRUE once the read position has passed the written elements.
  BOOL IsNull() const override { return ReadPosition >= Count; }
  // The range of the element at the read position, which advances.
  void GetHiLoValue(CScale* out) override;
  BOOL IsDynamic() const override { return TRUE; }
  // The element at the read position, which advances (wrapping at the end).
  double GetValue(BOOL log = FALSE) override;
  // Appends at the write position.
  void SetValue(double value) override;

  // Scrolls the written elements by one, the value entering at the head or tail.
  virtual void ShiftValue(double value, BOOL atHead);
  virtual void SetCyclic(BOOL cyclic) { Cyclic = cyclic ? 1 : 0; }
  // FALSE, with the write position at 0, when no write can go there.
  virtual BOOL SetWritePosition(int position);
  virtual void ResetWritePosition() { WritePosition = 0; }
  // Makes room for a write at the write position: wraps, grows, or shows
  // why it cannot.
  virtual BOOL CheckWritePosition();
  virtual UINT GetWritePosition() const { return WritePosition; }
  // Code 3 beyond the buffer size; the size itself is allowed (reading wraps).
  virtual void SetReadPosition(UINT position);
  virtual void ResetReadPosition() { ReadPosition = 0; }
  virtual UINT GetReadPosition() const { return ReadPosition; }
  virtual BOOL IsHiLo() const { return HiLo; }
  virtual void SetHiLo(BOOL hiLo);
  virtual UINT GetBufferSize() const { return BufferSize; }
  virtual int GetGrowSize() const { return GrowSize; }
  virtual void SetGrowSize(int growSize) { GrowSize = growSize; }
  // Allocates the buffer, or resizes it keeping the elements that still fit.
  virtual void SetBufferSize(UINT size);
  virtual void AddIntValue(int value);
  virtual void AddCharValue(char value);
  virtual UINT GetCount() const { return Count; }

  // Element access that moves no position: 0.0 and a clean range where no
  // element is.
  virtual double GetElementValue(UINT element) const;
  virtual void GetElementHiLo(UINT element, CScale* out) const;
  // The element an item index names (cyclic buffers wrap it); FALSE when
  // there is none.
  BOOL FindElement(int index, UINT* element) const;

  // The stored forms (archive, XML): an element's 8 bytes as the buffer
  // holds them, and a whole buffer put back at once. RestoreBuffer gives a
  // ready buffer `count` zeroed elements (and clean ranges with hiLo), or
  // none when not ready; FALSE, with the buffer unchanged, when the memory
  // cannot be had or the type is unknown.
  ULONGLONG GetElementBits(UINT element) const;
  void SetElementBits(UINT element, ULONGLONG bits);
  void SetElementHiLo(UINT element, const CScale& range);
  BOOL RestoreBuffer(BOOL cyclic, BOOL hiLo, BOOL ready, UINT count, int dataType, int growSize);

  int GetDataType() const { return DataType; }
  BOOL IsCyclic() const { return Cyclic; }
  BOOL IsReady() const { return Ready; }

protected:
  struct FreeMemory {
    void operator()(void* p) const { std::free(p); }
  };
  // The element's value in the buffer's type; code 5 when it does not fit.
  ULONGLONG EncodeElement(double value) const;
  BOOL Reallocate(UINT size);

  std::unique_ptr<CScale[]> HiLoBuffer;
  int HiLo = 0;
  int DataType = QVGDYN_UNTYPED;
  int GrowSize = 0;
  int Cyclic = 0;
  int Ready = 0;
  UINT BufferSize = 0;
  UINT ReadPosition = 0;
  UINT WritePosition = 0;
  UINT Count = 0;
  // 8-byte elements: a double fills one, an integer its first 4 bytes, a
  // byte its first byte.
  std::unique_ptr<ULONGLONG[], FreeMemory> DynamicDataBuffer;

private:
  void Store(double value, ULONGLONG bits);
};
