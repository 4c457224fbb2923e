#pragma once
// The XML archive of the module, on pugixml. The document is plain UTF-8:
//
//   <LXcoreArchive version="1">
//     <object name="Chart" type="QVGraph">
//       <int name="Size">2</int>
//       <element name="Element0"> ... </element>
//       <double name="Left">0.1</double>
//       <string name="Title" xml:space="preserve">Sales</string>
//
// Objects are <object>, list elements <element>, values are named by their
// kind (int, uint, long, dword, double, string). Numbers are written in the
// C locale's form whatever the process locale, doubles in the shortest text
// that reads back to the same bits. Reading is by name, so elements and
// values in another order, and elements we do not know, are accepted.
#include <cstddef>
#include <memory>

#include "lxcore/xml/xmlserialize.h"
#include "platform/core/exceptions.h"

namespace quorvane::plinth {

// A document that is damaged, not ours, too large, or a value that does not
// read as its kind. Derived from CArchiveException, so code that handles
// archive errors handles these too; the description says what was wrong.
class LXAPI CXMLArchiveException : public CArchiveException {
  DECLARE_DYNAMIC(CXMLArchiveException)
public:
  CXMLArchiveException(int cause, const char* description, const char* fileName = nullptr)
      : CArchiveException(cause, fileName), m_strDescription(description) {}

  CString m_strDescription;

protected:
  CString ErrorText() const override;
};

class LXAPI CXMLArchive : public IXMLArchive {
public:
  enum Mode { store = 0, load = 1 };
  // The largest document that is read; larger ones are refused before they
  // are read, and the writer refuses to make one. The default is the largest
  // text a CString holds: a chart of one million values writes about 1.6 GB.
  static constexpr size_t kDefaultMaxDocumentBytes = 0x7FFFFFFF;
  static void SetMaxDocumentBytes(size_t bytes);
  static size_t GetMaxDocumentBytes();
  // Objects and elements open at one time. Every level is a nested call of
  // a formatter, so a document nested deeper than this raises instead of
  // running out of stack.
  static constexpr size_t kMaxDepth = 512;

  explicit CXMLArchive(Mode mode);
  ~CXMLArchive() override;

  // Loading. Raise CFileException when the file cannot be read and
  // CXMLArchiveException when the document is malformed, not an archive of
  // ours, of a newer version, or too large.
  void LoadFromFile(const char* path);
  void LoadFromText(const char* text, size_t length);
  // Storing. Both raise CXMLArchiveException (bufferFull) for a document
  // larger than GetMaxDocumentBytes, which no reader would take back.
  // SaveToFile writes beside the file and replaces it only when the whole
  // document is written; it raises CFileException when that fails, and the
  // file that was there stays as it was.
  void SaveToFile(const char* path) const;
  CString SaveToText() const;

  BOOL OpenElement(const char* name, UINT flags = 0) override;
  void CloseElement(const char* name) override;
  void WriteObject(const char* name, IXMLSerialize* formatter) override;
  void WriteString(const char* name, const char* text, UINT flags = XML_STRING_EMPTY | XML_STRING_EXACT) override;
  void WriteUInt(const char* name, UINT value) override;
  void WriteInt(const char* name, int value) override;
  void WriteDouble(const char* name, double value) override;
  void WriteDWord(const char* name, DWORD value) override;
  void WriteLong(const char* name, LONG value) override;
  BOOL ReadString(const char* name, CString* text, UINT flags = 0) override;
  BOOL ReadObject(const char* name, IXMLSerialize* formatter, UINT flags = 0) override;
  BOOL ReadUInt(const char* name, UINT* value, UINT flags = 0) override;
  BOOL ReadInt(const char* name, int* value, UINT flags = 0) override;
  BOOL ReadDouble(const char* name, double* value, UINT flags = 0) override;
  BOOL ReadLong(const char* name, LONG* value, UINT flags = 0) override;
  BOOL ReadDWord(const char* name, DWORD* value, UINT flags = 0) override;

private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace quorvane::plinth
