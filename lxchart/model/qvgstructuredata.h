#pragma once
// Views of one member of each record in an array the caller owns. The view
// reads and writes that member in place; it never allocates, grows or frees
// the records, and every access is checked against the record count given
// to SetBufferSize.
//
// Naming trap kept from the buffer interface: the view's get index is the
// buffer's write position and its set index the buffer's read position, so
// IsNull tests the set index.
#include "lxchart/model/qvgraphdynamicdata.h"

class LXAPI QVGStructureData : public QVGraphDynamicData {
public:
  QVGStructureData() = default;
  ~QVGStructureData() override = default;

  // Stores the current member values as a plain buffer of doubles, which
  // loads back as a QVGraphDynamicData; the records themselves are never
  // part of an archive, so a view cannot be loaded.
  void Serialize(CArchive& ar) override;

  // The member at the get index; code 3 outside the records.
  double GetValue(BOOL log = FALSE) override;
  // Writes the member at the set index; code 3 outside the records.
  void SetValue(double value) override;
  void ShiftValue(double, BOOL) override {}
  void AddIntValue(int) override {}
  void AddCharValue(char) override {}
  // The number of records; nothing is allocated.
  void SetBufferSize(UINT records) override;
  // A view never grows.
  void SetGrowSize(int) override { GrowSize = 0; }
  double GetElementValue(UINT record) const override;

  virtual void SetStructPointer(void* records) { StructPointer = static_cast<BYTE*>(records); }
  virtual void* GetStructPointer() const { return StructPointer; }
  virtual void SetStructSize(int recordSize) { StructSize = recordSize; }
  virtual int GetStructSize() const { return StructSize; }
  virtual void SetMemberOffset(int offset) { MemberOffset = offset; }
  virtual int GetMemberOffset() const { return MemberOffset; }
  // Each answers the moved index before a wrap to 0 at the record count.
  virtual UINT NextGetIndex();
  virtual UINT NextSetIndex();
  // Each answers the moved index; from 0 they wrap to the last record.
  virtual UINT PrevGetIndex();
  virtual UINT PrevSetIndex();

protected:
  // The member type's size, read and write; the untyped view has none.
  virtual size_t MemberSize() const { return 0; }
  virtual double ReadMember(const BYTE*) const { return 0.0; }
  virtual void WriteMember(BYTE*, double) const {}
  // Integer members take the value truncated toward zero; code 5 when it has
  // no integer form at all.
  static LONGLONG WholeValue(double value);

private:
  // The member of one record: code 6 without records, code 3 for a record
  // or member outside the caller's array.
  BYTE* Member(UINT record) const;

  BYTE* StructPointer = nullptr;
  int StructSize = 0;
  int MemberOffset = 0;
};

// Signed 16-bit members; writes keep the low 16 bits.
class LXAPI QVGShortStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(int16_t); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};

// Signed 32-bit members.
class LXAPI QVGIntStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(int32_t); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};

// Signed 8-bit members; writes keep the low 8 bits.
class LXAPI QVGCharStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(int8_t); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};

class LXAPI QVGDoubleStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(double); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};

class LXAPI QVGFloatStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(float); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};

// Date members: days since 1899-12-30 as a double.
class LXAPI QVGDateStructData : public QVGStructureData {
protected:
  size_t MemberSize() const override { return sizeof(DATE); }
  double ReadMember(const BYTE* member) const override;
  void WriteMember(BYTE* member, double value) const override;
};
