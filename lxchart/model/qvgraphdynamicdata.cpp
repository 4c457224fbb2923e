#include "lxchart/model/qvgraphdynamicdata.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "lxchart/model/qvgraphexception.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/msgbox.h"

IMPLEMENT_SERIAL(QVGraphDynamicData, QVGraphData, VERSIONABLE_SCHEMA | 1)

namespace {

ULONGLONG DoubleBits(double value) {
  ULONGLONG bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Elements are kept in their stored byte order, so that an archive holds
// the same 8 bytes the buffer does.
double DecodeElement(ULONGLONG bits, int type) {
  switch (type) {
    case QVGDYN_DOUBLE: {
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    case QVGDYN_INT: {
      int32_t value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    case QVGDYN_CHAR: {
      int8_t value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    default:
      return 0.0;
  }
}

ULONGLONG IntBits(int32_t value) {
  ULONGLONG bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

ULONGLONG CharBits(int8_t value) {
  ULONGLONG bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

ULONGLONG* AllocateElements(UINT size) {
  // calloc leaves untouched pages unmapped and fails cleanly on a size the
  // system cannot give.
  return static_cast<ULONGLONG*>(std::calloc(size ? size : 1, sizeof(ULONGLONG)));
}

CScale* AllocateRanges(UINT size) { return new (std::nothrow) CScale[size ? size : 1]; }

}  // namespace

ULONGLONG QVGraphDynamicData::EncodeElement(double value) const {
  switch (DataType) {
    case QVGDYN_UNTYPED:
    case QVGDYN_DOUBLE:
      return DoubleBits(value);
    case QVGDYN_INT:
      if (!(value >= -2147483648.0 && value <= 2147483647.0)) ThrowGraphException(QVGERR_INCOMPATIBLE_DATA);
      return IntBits((int32_t)value);
    case QVGDYN_CHAR: {
      // Bytes read back signed, so only what reads back unchanged is accepted.
      double whole = std::trunc(value);
      if (!(whole >= -128.0 && whole <= 127.0)) ThrowGraphException(QVGERR_INCOMPATIBLE_DATA);
      return CharBits((int8_t)whole);
    }
    default:
      ThrowGraphException(QVGERR_INCOMPATIBLE_DATA);
  }
}

BOOL QVGraphDynamicData::Reallocate(UINT size) {
  std::unique_ptr<ULONGLONG[], FreeMemory> elements(AllocateElements(size));
  std::unique_ptr<CScale[]> ranges;
  if (elements && HiLoBuffer) ranges.reset(AllocateRanges(size));
  if (!elements || (HiLoBuffer && !ranges)) {
    AfxMessageBox(IDS_QVGDYN_REALLOC, MB_ICONEXCLAMATION);
    return FALSE;
  }
  UINT kept = size < BufferSize ? size : BufferSize;
  if (kept) std::memcpy(elements.get(), DynamicDataBuffer.get(), kept * sizeof(ULONGLONG));
  if (ranges)
    for (UINT i = 0; i < kept; ++i) ranges[i] = HiLoBuffer[i];
  DynamicDataBuffer = std::move(elements);
  HiLoBuffer = std::move(ranges);
  BufferSize = size;
  if (Count > size) Count = size;
  if (ReadPosition > size) ReadPosition = size;
  if (WritePosition > size) WritePosition = size;
  return TRUE;
}

void QVGraphDynamicData::SetBufferSize(UINT size) {
  if (Ready) {
    Reallocate(size);
    return;
  }
  std::unique_ptr<ULONGLONG[], FreeMemory> elements(AllocateElements(size));
  if (!elements) {
    AfxMessageBox(IDS_QVGDYN_ALLOC, MB_ICONSTOP);
    return;
  }
  std::unique_ptr<CScale[]> ranges;
  if (HiLo) {
    ranges.reset(AllocateRanges(size));
    if (!ranges) {
      AfxMessageBox(IDS_QVGDYN_HILO_ALLOC, MB_ICONSTOP);
      return;
    }
  }
  DynamicDataBuffer = std::move(elements);
  HiLoBuffer = std::move(ranges);
  BufferSize = size;
  Ready = 1;
}

void QVGraphDynamicData::SetHiLo(BOOL hiLo) {
  if (Ready) {
    if (!hiLo) {
      HiLoBuffer.reset();
    } else if (!HiLoBuffer) {
      HiLoBuffer.reset(AllocateRanges(BufferSize));
      if (!HiLoBuffer) {
        AfxMessageBox(IDS_QVGDYN_HILO_ALLOC, MB_ICONSTOP);
        return;
      }
    }
  }
  HiLo = hiLo ? 1 : 0;
}

BOOL QVGraphDynamicData::SetWritePosition(int position) {
  if (position >= 0) {
    WritePosition = (UINT)position;
    if (CheckWritePosition()) return TRUE;
  } else {
    AfxMessageBox(IDS_QVGDYN_ACCESS, MB_ICONSTOP);
  }
  WritePosition = 0;
  return FALSE;
}

BOOL QVGraphDynamicData::CheckWritePosition() {
  if (WritePosition < BufferSize) return TRUE;
  // A buffer of no elements has nowhere to wrap to; it can only grow.
  if (Cyclic && BufferSize > 0) {
    WritePosition %= BufferSize;
    return TRUE;
  }
  if (GrowSize > 0) {
    ULONGLONG missing = (ULONGLONG)WritePosition + 1 - BufferSize;
    ULONGLONG steps = (missing + (ULONGLONG)GrowSize - 1) / (ULONGLONG)GrowSize;
    ULONGLONG size = BufferSize + steps * (ULONGLONG)GrowSize;
    if (size > 0xFFFFFFFFull) {
      AfxMessageBox(IDS_QVGDYN_REALLOC, MB_ICONEXCLAMATION);
      return FALSE;
    }
    if (!Ready) {
      SetBufferSize((UINT)size);
      return Ready;
    }
    return Reallocate((UINT)size);
  }
  AfxMessageBox(IDS_QVGDYN_ACCESS, MB_ICONSTOP);
  return FALSE;
}

void QVGraphDynamicData::SetReadPosition(UINT position) {
  if (position > BufferSize) ThrowGraphException(QVGERR_INDEX_RANGE);
  ReadPosition = position;
}

void QVGraphDynamicData::Store(double value, ULONGLONG bits) {
  if (HiLoBuffer) HiLoBuffer[WritePosition].Include(value);
  DynamicDataBuffer[WritePosition] = bits;
  ++WritePosition;
  if (WritePosition > Count) Count = WritePosition;
}

void QVGraphDynamicData::SetValue(double value) {
  if (!Ready) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (!CheckWritePosition()) return;
  if (DataType == QVGDYN_UNTYPED) DataType = QVGDYN_DOUBLE;
  Store(value, EncodeElement(value));
}

void QVGraphDynamicData::AddIntValue(int value) {
  if (DataType != QVGDYN_UNTYPED && DataType != QVGDYN_INT) ThrowGraphException(QVGERR_BUFFER_USAGE);
  if (!Ready) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (!CheckWritePosition()) return;
  DataType = QVGDYN_INT;
  Store(value, IntBits(value));
}

void QVGraphDynamicData::AddCharValue(char value) {
  if (DataType != QVGDYN_UNTYPED && DataType != QVGDYN_CHAR) ThrowGraphException(QVGERR_BUFFER_USAGE);
  if (!Ready) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (!CheckWritePosition()) return;
  DataType = QVGDYN_CHAR;
  Store((signed char)value, CharBits((int8_t)value));
}

double QVGraphDynamicData::GetElementValue(UINT element) const {
  if (!DynamicDataBuffer || element >= BufferSize) return 0.0;
  return DecodeElement(DynamicDataBuffer[element], DataType);
}

void QVGraphDynamicData::GetElementHiLo(UINT element, CScale* out) const {
  if (HiLoBuffer && element < BufferSize)
    *out = HiLoBuffer[element];
  else
    out->Reset();
}

BOOL QVGraphDynamicData::FindElement(int index, UINT* element) const {
  if (index < 0) return FALSE;
  if ((UINT)index < BufferSize) {
    *element = (UINT)index;
    return TRUE;
  }
  if (Cyclic && BufferSize > 0) {
    *element = (UINT)index % BufferSize;
    return TRUE;
  }
  return FALSE;
}

double QVGraphDynamicData::GetValue(BOOL log) {
  if (!Ready || BufferSize == 0) return 0.0;
  if (ReadPosition >= BufferSize) ReadPosition = 0;
  if (DataType < QVGDYN_DOUBLE || DataType > QVGDYN_CHAR) return 0.0;
  double value = GetElementValue(ReadPosition++);
  return log ? LogOf(value) : value;
}

void QVGraphDynamicData::GetHiLoValue(CScale* out) {
  if (ReadPosition >= BufferSize) ReadPosition = 0;
  if (Ready && HiLoBuffer && ReadPosition < BufferSize)
    *out = HiLoBuffer[ReadPosition++];
  else
    out->Reset();
}

void QVGraphDynamicData::ShiftValue(double value, BOOL atHead) {
  if (!Ready || Count == 0) return;
  if (DataType > QVGDYN_CHAR) return;
  ULONGLONG bits = EncodeElement(value);
  UINT last = Count - 1;
  ULONGLONG* elements = DynamicDataBuffer.get();
  if (atHead) {
    std::memmove(elements + 1, elements, last * sizeof(ULONGLONG));
    elements[0] = bits;
  } else {
    std::memmove(elements, elements + 1, last * sizeof(ULONGLONG));
    elements[last] = bits;
  }
  if (!HiLoBuffer) return;
  CScale* ranges = HiLoBuffer.get();
  UINT entered = atHead ? 0 : last;
  if (atHead)
    for (UINT i = last; i > 0; --i) ranges[i] = ranges[i - 1];
  else
    for (UINT i = 0; i < last; ++i) ranges[i] = ranges[i + 1];
  ranges[entered].Reset();
  ranges[entered].Include(value);
}

void QVGraphDynamicData::Serialize(CArchive& ar) {
  QVGraphData::Serialize(ar);
  if (ar.IsStoring()) {
    ar << (LONG)Cyclic << (LONG)HiLo << (LONG)Ready << (DWORD)Count << (LONG)DataType << (LONG)GrowSize;
    if (!Ready) return;
    for (UINT i = 0; i < Count; ++i) {
      ULONGLONG bits = GetElementBits(i);
      ar.Write(&bits, sizeof bits);
      if (HiLo) {
        CScale range;
        GetElementHiLo(i, &range);
        range.Serialize(ar);
      }
    }
    return;
  }
  LONG cyclic, hiLo, ready, dataType, growSize;
  DWORD count;
  ar >> cyclic >> hiLo >> ready >> count >> dataType >> growSize;
  if (dataType < QVGDYN_UNTYPED || dataType > QVGDYN_CHAR) ar.ThrowArchive(CArchiveException::badSchema);
  // A buffer that was never allocated has no elements, whatever count it claims.
  if (!ready) count = 0;
  // Each element takes 8 bytes, and a range 20 more.
  ULONGLONG perElement = sizeof(ULONGLONG) + (hiLo ? 2 * sizeof(double) + sizeof(LONG) : 0);
  if ((ULONGLONG)count * perElement > ar.GetRemaining()) ar.ThrowArchive(CArchiveException::endOfFile);
  std::vector<ULONGLONG> elements(count);
  std::vector<CScale> ranges(hiLo ? count : 0);
  for (DWORD i = 0; i < count; ++i) {
    ar.EnsureRead(&elements[i], sizeof(ULONGLONG));
    if (hiLo) ranges[i].Serialize(ar);
  }
  if (!RestoreBuffer(cyclic, hiLo, ready, count, dataType, growSize)) AfxThrowMemoryException();
  if (count) std::memcpy(DynamicDataBuffer.get(), elements.data(), count * sizeof(ULONGLONG));
  for (DWORD i = 0; i < (DWORD)ranges.size(); ++i) HiLoBuffer[i] = ranges[i];
}

ULONGLONG QVGraphDynamicData::GetElementBits(UINT element) const {
  return DynamicDataBuffer && element < BufferSize ? DynamicDataBuffer[element] : 0;
}

void QVGraphDynamicData::SetElementBits(UINT element, ULONGLONG bits) {
  if (DynamicDataBuffer && element < BufferSize) DynamicDataBuffer[element] = bits;
}

void QVGraphDynamicData::SetElementHiLo(UINT element, const CScale& range) {
  if (HiLoBuffer && element < BufferSize) HiLoBuffer[element] = range;
}

BOOL QVGraphDynamicData::RestoreBuffer(BOOL cyclic, BOOL hiLo, BOOL ready, UINT count, int dataType, int growSize) {
  if (dataType < QVGDYN_UNTYPED || dataType > QVGDYN_CHAR) return FALSE;
  std::unique_ptr<ULONGLONG[], FreeMemory> elements;
  std::unique_ptr<CScale[]> ranges;
  if (ready) {
    elements.reset(AllocateElements(count));
    if (hiLo) ranges.reset(AllocateRanges(count));
    if (!elements || (hiLo && !ranges)) return FALSE;
  } else {
    count = 0;
  }
  Cyclic = cyclic ? 1 : 0;
  HiLo = hiLo ? 1 : 0;
  Ready = ready ? 1 : 0;
  DataType = dataType;
  GrowSize = growSize;
  DynamicDataBuffer = std::move(elements);
  HiLoBuffer = std::move(ranges);
  BufferSize = Count = count;
  if (ReadPosition > BufferSize) ReadPosition = BufferSize;
  if (WritePosition > BufferSize) WritePosition = BufferSize;
  return TRUE;
}
