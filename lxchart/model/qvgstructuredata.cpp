#include "lxchart/model/qvgstructuredata.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "lxchart/model/qvgraphexception.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

namespace {

template <class T>
T Load(const BYTE* member) {
  T value;
  std::memcpy(&value, member, sizeof value);
  return value;
}

template <class T>
void Save(BYTE* member, T value) {
  std::memcpy(member, &value, sizeof value);
}

}  // namespace

LONGLONG QVGStructureData::WholeValue(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) ThrowGraphException(QVGERR_INCOMPATIBLE_DATA);
  return (LONGLONG)value;
}

BYTE* QVGStructureData::Member(UINT record) const {
  if (!StructPointer) ThrowGraphException(QVGERR_NO_DATA_BUFFER);
  if (record >= BufferSize || MemberOffset < 0 || StructSize < 0 ||
      (ULONGLONG)MemberOffset + MemberSize() > (ULONGLONG)StructSize)
    ThrowGraphException(QVGERR_INDEX_RANGE);
  return StructPointer + (size_t)StructSize * record + (size_t)MemberOffset;
}

void QVGStructureData::SetBufferSize(UINT records) {
  BufferSize = Count = records;
  Ready = 1;
}

double QVGStructureData::GetValue(BOOL log) {
  if (MemberSize() == 0) return 0.0;
  double value = ReadMember(Member(WritePosition));
  return log ? LogOf(value) : value;
}

void QVGStructureData::SetValue(double value) {
  if (MemberSize() == 0) return;
  WriteMember(Member(ReadPosition), value);
}

double QVGStructureData::GetElementValue(UINT record) const {
  if (MemberSize() == 0 || record >= BufferSize) return 0.0;
  return ReadMember(Member(record));
}

UINT QVGStructureData::NextGetIndex() {
  UINT next = WritePosition + 1;
  WritePosition = next >= BufferSize ? 0 : next;
  return next;
}

UINT QVGStructureData::NextSetIndex() {
  UINT next = ReadPosition + 1;
  ReadPosition = next >= BufferSize ? 0 : next;
  return next;
}

UINT QVGStructureData::PrevGetIndex() {
  WritePosition = WritePosition == 0 ? (BufferSize ? BufferSize - 1 : 0) : WritePosition - 1;
  return WritePosition;
}

UINT QVGStructureData::PrevSetIndex() {
  ReadPosition = ReadPosition == 0 ? (BufferSize ? BufferSize - 1 : 0) : ReadPosition - 1;
  return ReadPosition;
}

void QVGStructureData::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) AfxThrowNotSupportedException();
  QVGraphData::Serialize(ar);
  ar << (LONG)0 << (LONG)0 << (LONG)1 << (DWORD)Count << (LONG)QVGDYN_DOUBLE << (LONG)0;
  for (UINT i = 0; i < Count; ++i) ar << GetElementValue(i);
}

double QVGShortStructData::ReadMember(const BYTE* member) const { return Load<int16_t>(member); }
void QVGShortStructData::WriteMember(BYTE* member, double value) const {
  Save(member, (int16_t)(uint16_t)(WholeValue(value) & 0xFFFF));
}

double QVGIntStructData::ReadMember(const BYTE* member) const { return Load<int32_t>(member); }
void QVGIntStructData::WriteMember(BYTE* member, double value) const {
  Save(member, (int32_t)(uint32_t)(WholeValue(value) & 0xFFFFFFFF));
}

double QVGCharStructData::ReadMember(const BYTE* member) const { return Load<int8_t>(member); }
void QVGCharStructData::WriteMember(BYTE* member, double value) const {
  Save(member, (int8_t)(uint8_t)(WholeValue(value) & 0xFF));
}

double QVGDoubleStructData::ReadMember(const BYTE* member) const { return Load<double>(member); }
void QVGDoubleStructData::WriteMember(BYTE* member, double value) const { Save(member, value); }

double QVGFloatStructData::ReadMember(const BYTE* member) const { return Load<float>(member); }
void QVGFloatStructData::WriteMember(BYTE* member, double value) const {
  // Beyond float's range the value becomes an infinity, as rounding would give.
  float stored = value > FLT_MAX ? HUGE_VALF : value < -FLT_MAX ? -HUGE_VALF : (float)value;
  Save(member, stored);
}

double QVGDateStructData::ReadMember(const BYTE* member) const { return Load<DATE>(member); }
void QVGDateStructData::WriteMember(BYTE* member, double value) const { Save(member, (DATE)value); }
