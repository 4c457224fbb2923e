#include "lxcore/xml/xmlarchive.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <deque>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/replacingfile.h"

namespace quorvane::plinth {

IMPLEMENT_DYNAMIC(CXMLArchiveException, CArchiveException)

CString CXMLArchiveException::ErrorText() const {
  CString text = m_strDescription;
  if (!m_strFileName.IsEmpty()) text += CString(" (") + m_strFileName + ")";
  return text;
}

namespace {

constexpr const char* kRootName = "LXcoreArchive";
constexpr int kVersion = 1;

constexpr const char* kObjectTag = "object";
constexpr const char* kElementTag = "element";
constexpr const char* kStringTag = "string";

// What a name is looked up among: values of any kind, objects, or list
// elements. A value written as one kind may be read as another when its text
// fits.
enum class Category : char { value = 'v', object = 'o', element = 'e' };

bool CategoryOf(const char* tag, Category* category) {
  static const char* const valueTags[] = {"int", "uint", "long", "dword", "double", kStringTag};
  if (strcmp(tag, kObjectTag) == 0) {
    *category = Category::object;
    return true;
  }
  if (strcmp(tag, kElementTag) == 0) {
    *category = Category::element;
    return true;
  }
  for (const char* valueTag : valueTags) {
    if (strcmp(tag, valueTag) == 0) {
      *category = Category::value;
      return true;
    }
  }
  return false;
}

[[noreturn]] void ThrowXml(int cause, const std::string& description, const CString& fileName) {
  throw new CXMLArchiveException(cause, description.c_str(), fileName);
}

std::string_view Trimmed(std::string_view text) {
  constexpr const char* kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Integers in decimal with an optional sign; `hex` also takes 0x form.
template <class T>
bool ParseInteger(std::string_view text, T* value, bool hex) {
  text = Trimmed(text);
  int base = 10;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty() || text.front() == '+') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value, base);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double* value) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// The text of a value element: its character data and CDATA sections in order.
std::string TextOf(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  return text;
}

struct Frame {
  pugi::xml_node node;  // empty while loading inside an absent optional element
  bool isElement = false;
  std::string name;
  // Loading: children by category and name, built on first look-up, and how
  // many of each have been read, so that repeated names read in order.
  bool indexed = false;
  std::unordered_map<std::string, std::vector<pugi::xml_node>> children;
  std::unordered_map<std::string, size_t> taken;
};

}  // namespace

struct CXMLArchive::Impl {
  pugi::xml_document document;
  std::deque<Frame> frames;
  CString fileName;

  Frame& Top() { return frames.back(); }

  void Push(pugi::xml_node node, bool isElement, const char* name) {
    if (frames.size() >= CXMLArchive::kMaxDepth)
      ThrowXml(CArchiveException::badIndex, "Objects are nested too deeply.", fileName);
    Frame& frame = frames.emplace_back();
    frame.node = node;
    frame.isElement = isElement;
    frame.name = name ? name : "";
  }

  // Restores the frame depth when a formatter returns, also by an
  // exception, and whether or not it closed what it opened.
  struct DepthGuard {
    std::deque<Frame>& frames;
    size_t depth;
    ~DepthGuard() {
      while (frames.size() > depth) frames.pop_back();
    }
  };

  pugi::xml_node Find(Category category, const char* name) {
    Frame& frame = Top();
    if (!frame.node) return {};
    if (!frame.indexed) {
      for (pugi::xml_node child : frame.node.children()) {
        Category childCategory;
        if (child.type() != pugi::node_element || !CategoryOf(child.name(), &childCategory)) continue;
        std::string key(1, (char)childCategory);
        key += child.attribute("name").value();
        frame.children[key].push_back(child);
      }
      frame.indexed = true;
    }
    std::string key(1, (char)category);
    key += name;
    auto it = frame.children.find(key);
    if (it == frame.children.end()) return {};
    size_t& taken = frame.taken[key];
    if (taken >= it->second.size()) return {};
    return it->second[taken++];
  }

  pugi::xml_node AppendChild(const char* tag, const char* name) {
    pugi::xml_node child = Top().node.append_child(tag);
    if (name) child.append_attribute("name").set_value(name);
    return child;
  }

  void WriteValue(const char* tag, const char* name, std::string_view text) {
    if (!name) AfxThrowInvalidArgException();
    AppendChild(tag, name).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
  }

  // The text of the named value; NULL when absent (raises when required).
  bool FindValue(const char* name, UINT flags, std::string* text) {
    if (!name) AfxThrowInvalidArgException();
    pugi::xml_node node = Find(Category::value, name);
    if (!node) {
      if (flags & XML_READ_REQUIRED) ThrowXml(CArchiveException::endOfFile, std::string("The value \"") + name + "\" is missing.", fileName);
      return false;
    }
    *text = TextOf(node);
    return true;
  }

  template <class T>
  BOOL ReadInteger(bool storing, const char* name, T* value, UINT flags, bool hex, const char* kind) {
    if (storing) AfxThrowArchiveException(CArchiveException::writeOnly, fileName);
    if (!value) AfxThrowInvalidArgException();
    std::string text;
    if (!FindValue(name, flags, &text)) return FALSE;
    T parsed;
    if (!ParseInteger(text, &parsed, hex)) ThrowBadValue(name, text, kind);
    *value = parsed;
    return TRUE;
  }

  [[noreturn]] void ThrowBadValue(const char* name, const std::string& text, const char* kind) {
    ThrowXml(CArchiveException::genericException,
             std::string("The value \"") + name + "\" (\"" + text.substr(0, 64) + "\") is not " + kind + ".", fileName);
  }
};

CXMLArchive::CXMLArchive(Mode mode) : IXMLArchive(mode == load), m_impl(std::make_unique<Impl>()) {
  if (IsStoring()) {
    pugi::xml_node declaration = m_impl->document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = m_impl->document.append_child(kRootName);
    root.append_attribute("version").set_value(kVersion);
    m_impl->Push(root, false, nullptr);
  } else {
    // Nothing loaded yet: every read answers "no value".
    m_impl->Push(pugi::xml_node(), false, nullptr);
  }
}

CXMLArchive::~CXMLArchive() = default;

namespace {

std::atomic<size_t> g_maxDocumentBytes{CXMLArchive::kDefaultMaxDocumentBytes};

}  // namespace

void CXMLArchive::SetMaxDocumentBytes(size_t bytes) {
  g_maxDocumentBytes = std::min<size_t>(bytes, kDefaultMaxDocumentBytes);
}

size_t CXMLArchive::GetMaxDocumentBytes() { return g_maxDocumentBytes; }

void CXMLArchive::LoadFromFile(const char* path) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, path);
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  ULONGLONG length = file.GetLength();
  m_impl->fileName = path;
  if (length > GetMaxDocumentBytes())
    ThrowXml(CArchiveException::bufferFull, "The document is too large.", m_impl->fileName);
  std::string bytes((size_t)length, '\0');
  UINT read = length ? file.Read(bytes.data(), (UINT)length) : 0;
  bytes.resize(read);
  LoadFromText(bytes.data(), bytes.size());
}

void CXMLArchive::LoadFromText(const char* text, size_t length) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_impl->fileName);
  Impl& impl = *m_impl;
  impl.frames.clear();
  impl.Push(pugi::xml_node(), false, nullptr);
  impl.document.reset();
  if (length > GetMaxDocumentBytes())
    ThrowXml(CArchiveException::bufferFull, "The document is too large.", impl.fileName);
  // Line ends inside values stay as they were written, and so does a value
  // of blanks only, such as a title of one blank.
  unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
  pugi::xml_parse_result result = impl.document.load_buffer(text ? text : "", text ? length : 0, options);
  if (!result) {
    impl.document.reset();
    ThrowXml(CArchiveException::genericException,
             std::string("The XML is malformed at offset ") + std::to_string(result.offset) + ": " + result.description(),
             impl.fileName);
  }
  pugi::xml_node root = impl.document.document_element();
  if (strcmp(root.name(), kRootName) != 0) {
    impl.document.reset();
    ThrowXml(CArchiveException::badClass, "The document is not an LXcore archive.", impl.fileName);
  }
  int version = 0;
  if (!ParseInteger(root.attribute("version").value(), &version, false) || version < 1 || version > kVersion) {
    impl.document.reset();
    ThrowXml(CArchiveException::badSchema, "The archive's version is not one this library reads.", impl.fileName);
  }
  impl.frames.clear();
  impl.Push(root, false, nullptr);
}

namespace {

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

CString CXMLArchive::SaveToText() const {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  StringWriter writer;
  m_impl->document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  if (writer.text.size() > GetMaxDocumentBytes())
    ThrowXml(CArchiveException::bufferFull,
             "The document of " + std::to_string(writer.text.size()) + " bytes is larger than the " +
                 std::to_string(GetMaxDocumentBytes()) + " bytes a reader accepts.",
             m_impl->fileName);
  return CString(std::move(writer.text));
}

void CXMLArchive::SaveToFile(const char* path) const {
  m_impl->fileName = path ? path : "";
  CString text = SaveToText();
  LxReplacingFile file(path);
  file.Write((const char*)text, (UINT)text.GetLength());
  file.Commit();
}

BOOL CXMLArchive::OpenElement(const char* name, UINT flags) {
  if (!name) AfxThrowInvalidArgException();
  Impl& impl = *m_impl;
  if (IsStoring()) {
    impl.Push(impl.AppendChild(kElementTag, name), true, name);
    return TRUE;
  }
  pugi::xml_node node = impl.Find(Category::element, name);
  if (!node && !(flags & XML_OPEN_OPTIONAL))
    ThrowXml(CArchiveException::endOfFile, std::string("The element \"") + name + "\" is missing.", impl.fileName);
  impl.Push(node, true, name);
  return node ? TRUE : FALSE;
}

void CXMLArchive::CloseElement(const char* name) {
  Impl& impl = *m_impl;
  // Only what OpenElement opened may be closed, and only in order.
  if (!impl.Top().isElement || (name && impl.Top().name != name)) AfxThrowInvalidArgException();
  impl.frames.pop_back();
}

void CXMLArchive::WriteObject(const char* name, IXMLSerialize* formatter) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  if (!formatter || !formatter->HasObject()) return;
  Impl& impl = *m_impl;
  Impl::DepthGuard guard{impl.frames, impl.frames.size()};
  if (name) {
    char type[XML_ELEMENT_TYPE_SIZE] = {};
    formatter->GetElementType(type);
    type[XML_ELEMENT_TYPE_SIZE - 1] = 0;
    pugi::xml_node node = impl.AppendChild(kObjectTag, name);
    if (type[0]) node.append_attribute("type").set_value(type);
    impl.Push(node, false, name);
  }
  formatter->XMLSerialize(*this);
}

BOOL CXMLArchive::ReadObject(const char* name, IXMLSerialize* formatter, UINT flags) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_impl->fileName);
  if (!formatter) AfxThrowInvalidArgException();
  Impl& impl = *m_impl;
  Impl::DepthGuard guard{impl.frames, impl.frames.size()};
  if (name) {
    pugi::xml_node node = impl.Find(Category::object, name);
    if (!node) {
      if (flags & XML_READ_REQUIRED)
        ThrowXml(CArchiveException::endOfFile, std::string("The object \"") + name + "\" is missing.", impl.fileName);
      return FALSE;
    }
    impl.Push(node, false, name);
  } else if (!impl.Top().node) {
    return FALSE;
  }
  formatter->EnsureObject();
  formatter->XMLSerialize(*this);
  return TRUE;
}

void CXMLArchive::WriteString(const char* name, const char* text, UINT flags) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  if (!name) AfxThrowInvalidArgException();
  if ((!text || !*text) && !(flags & XML_STRING_EMPTY)) return;
  pugi::xml_node node = m_impl->AppendChild(kStringTag, name);
  if (flags & XML_STRING_EXACT) node.append_attribute("xml:space").set_value("preserve");
  if (text && *text) node.append_child(pugi::node_pcdata).set_value(text);
}

BOOL CXMLArchive::ReadString(const char* name, CString* text, UINT flags) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_impl->fileName);
  if (!name || !text) AfxThrowInvalidArgException();
  pugi::xml_node node = m_impl->Find(Category::value, name);
  if (!node) {
    if (flags & XML_READ_REQUIRED)
      ThrowXml(CArchiveException::endOfFile, std::string("The value \"") + name + "\" is missing.", m_impl->fileName);
    return FALSE;
  }
  std::string value = TextOf(node);
  if (strcmp(node.attribute("xml:space").value(), "preserve") == 0)
    *text = CString(std::move(value));
  else
    *text = CString(Trimmed(value));
  return TRUE;
}

namespace {

template <class T>
std::string IntegerText(T value) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  return std::string(buffer, end);
}

}  // namespace

void CXMLArchive::WriteUInt(const char* name, UINT value) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  m_impl->WriteValue("uint", name, IntegerText(value));
}

void CXMLArchive::WriteInt(const char* name, int value) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  m_impl->WriteValue("int", name, IntegerText(value));
}

void CXMLArchive::WriteLong(const char* name, LONG value) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  m_impl->WriteValue("long", name, IntegerText(value));
}

void CXMLArchive::WriteDWord(const char* name, DWORD value) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  // Hexadecimal, because DWORDs are mostly style bits and colours.
  char buffer[16];
  snprintf(buffer, sizeof buffer, "0x%08X", (unsigned)value);
  m_impl->WriteValue("dword", name, buffer);
}

void CXMLArchive::WriteDouble(const char* name, double value) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_impl->fileName);
  // The shortest text that reads back to the same bits (-0.0 is "-0"),
  // independent of the locale.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  m_impl->WriteValue("double", name, std::string_view(buffer, end - buffer));
}


BOOL CXMLArchive::ReadUInt(const char* name, UINT* value, UINT flags) {
  return m_impl->ReadInteger(IsStoring(), name, value, flags, false, "an unsigned integer");
}

BOOL CXMLArchive::ReadInt(const char* name, int* value, UINT flags) {
  return m_impl->ReadInteger(IsStoring(), name, value, flags, false, "an integer");
}

BOOL CXMLArchive::ReadLong(const char* name, LONG* value, UINT flags) {
  return m_impl->ReadInteger(IsStoring(), name, value, flags, false, "a long integer");
}

BOOL CXMLArchive::ReadDWord(const char* name, DWORD* value, UINT flags) {
  return m_impl->ReadInteger(IsStoring(), name, value, flags, true, "a double word");
}

BOOL CXMLArchive::ReadDouble(const char* name, double* value, UINT flags) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_impl->fileName);
  if (!value) AfxThrowInvalidArgException();
  std::string text;
  if (!m_impl->FindValue(name, flags, &text)) return FALSE;
  double parsed;
  if (!ParseDouble(text, &parsed)) m_impl->ThrowBadValue(name, text, "a number");
  *value = parsed;
  return TRUE;
}

}  // namespace quorvane::plinth
