#pragma once
// The two sides of XML persistence: IXMLSerialize is what every formatter
// offers, IXMLArchive is the document it writes into or reads from. One
// XMLSerialize serves both directions; the formatter asks IsLoading.
#include "platform/core/cstring.h"

namespace quorvane::plinth {

class IXMLArchive;

// Size of the buffer that GetElementType fills, terminator included.
constexpr int XML_ELEMENT_TYPE_SIZE = 128;

class LXAPI IXMLSerialize {
public:
  // Formatters are created by factories and deleted by whoever asked for
  // them, through this interface; so the destructor is virtual here already.
  virtual ~IXMLSerialize() = default;
  // Copies the element type, terminated, into a buffer of
  // XML_ELEMENT_TYPE_SIZE characters.
  virtual void GetElementType(char* buffer) = 0;
  virtual BOOL HasObject() = 0;
  // Called before reading, so that a formatter bound to a NULL pointer can
  // create the object it reads into.
  virtual void EnsureObject() = 0;
  virtual void XMLSerialize(IXMLArchive& archive) = 0;
  virtual IXMLSerialize* GetXMLSerialize() = 0;
};

// Flags of OpenElement: on loading, a missing element answers FALSE instead
// of raising (reads inside it then answer "no value").
constexpr UINT XML_OPEN_OPTIONAL = 0x1;
// Flags of the Read operations: an absent value raises instead of answering
// "no value".
constexpr UINT XML_READ_REQUIRED = 0x1;
// Flags of WriteString: XML_STRING_EMPTY writes a NULL or empty text as an
// empty value (without it nothing is written and reading answers "no
// value"); XML_STRING_EXACT keeps white space at the ends of the text, which
// a reader otherwise trims so that hand-indented documents read as meant.
constexpr UINT XML_STRING_EMPTY = 0x1;
constexpr UINT XML_STRING_EXACT = 0x2;

// Every Read answers non-zero when the value is present and leaves the
// target untouched when it is not. A name may be written more than once in
// one element; reads of that name then take the values in written order.
// A NULL object name stands for the element that is open at the moment
// (the content of a list element).
class LXAPI IXMLArchive {
public:
  virtual ~IXMLArchive() = default;

  BOOL IsLoading() const { return m_bLoading; }
  BOOL IsStoring() const { return !m_bLoading; }

  virtual BOOL OpenElement(const char* name, UINT flags = 0) = 0;
  virtual void CloseElement(const char* name) = 0;
  virtual void WriteObject(const char* name, IXMLSerialize* formatter) = 0;
  virtual void WriteString(const char* name, const char* text, UINT flags = XML_STRING_EMPTY | XML_STRING_EXACT) = 0;
  virtual void WriteUInt(const char* name, UINT value) = 0;
  virtual void WriteInt(const char* name, int value) = 0;
  virtual void WriteDouble(const char* name, double value) = 0;
  virtual void WriteDWord(const char* name, DWORD value) = 0;
  virtual void WriteLong(const char* name, LONG value) = 0;
  virtual BOOL ReadString(const char* name, CString* text, UINT flags = 0) = 0;
  virtual BOOL ReadObject(const char* name, IXMLSerialize* formatter, UINT flags = 0) = 0;
  virtual BOOL ReadUInt(const char* name, UINT* value, UINT flags = 0) = 0;
  virtual BOOL ReadInt(const char* name, int* value, UINT flags = 0) = 0;
  virtual BOOL ReadDouble(const char* name, double* value, UINT flags = 0) = 0;
  virtual BOOL ReadLong(const char* name, LONG* value, UINT flags = 0) = 0;
  virtual BOOL ReadDWord(const char* name, DWORD* value, UINT flags = 0) = 0;

protected:
  explicit IXMLArchive(BOOL loading) : m_bLoading(loading) {}
  IXMLArchive(const IXMLArchive&) = delete;
  IXMLArchive& operator=(const IXMLArchive&) = delete;

  BOOL m_bLoading;
};

}  // namespace quorvane::plinth
