#include "platform/core/resources.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

struct ModuleResources {
  const LX_RESOURCE_TABLE* table;
  std::unordered_map<UINT, LPCSTR> strings;
  // Entries by the key of their type and name; the first of equal keys.
  std::unordered_map<std::string, const LX_RESOURCE_ENTRY*> entries;
};

struct ResourceRegistry {
  std::mutex lock;
  std::map<HMODULE, ModuleResources> modules;
};

// Never destroyed: modules unregister from their own static destructors.
ResourceRegistry& Registry() {
  static ResourceRegistry* registry = new ResourceRegistry;
  return *registry;
}

// An integer name: a MAKEINTRESOURCE value or the text "#123".
bool IntegerName(LPCSTR name, ULONG_PTR& id) {
  if (IS_INTRESOURCE(name)) {
    id = (ULONG_PTR)name;
    return true;
  }
  if (name[0] != '#' || !name[1]) return false;
  id = 0;
  for (const char* p = name + 1; *p; ++p) {
    if (*p < '0' || *p > '9' || id > 0xFFFF) return false;
    id = id * 10 + (ULONG_PTR)(*p - '0');
  }
  return id <= 0xFFFF;
}

const LX_RESOURCE_ENTRY* Entry(HRSRC hResInfo) { return reinterpret_cast<const LX_RESOURCE_ENTRY*>(hResInfo); }

bool HasString(HINSTANCE hInstance, UINT id) {
  ResourceRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto module = r.modules.find(hInstance);
  return module != r.modules.end() && module->second.strings.count(id) != 0;
}

// Names that compare equal have equal keys: an integer name as "#n", a
// text name folded to lower case as _stricmp compares it.
void AppendNameKey(std::string& key, LPCSTR name) {
  ULONG_PTR id;
  if (IntegerName(name, id)) {
    key += '#';
    key += std::to_string(id);
    return;
  }
  for (const char* p = name; *p; ++p) key += (*p >= 'A' && *p <= 'Z') ? char(*p - 'A' + 'a') : *p;
}

std::string EntryKey(LPCSTR type, LPCSTR name) {
  std::string key;
  AppendNameKey(key, type);
  key += '\0';  // no name holds it
  AppendNameKey(key, name);
  return key;
}

// The first module of the search order for which has() holds; else the current resource handle.
template <class Has>
HINSTANCE FindInChain(Has has) {
  AfxLockGlobals(CRIT_DYNLINKLIST);
  AFX_MODULE_STATE* state = AfxGetModuleState();
  HINSTANCE found = nullptr;
  if (has(state->m_hCurrentResourceHandle)) found = state->m_hCurrentResourceHandle;
  for (int system = 0; system < 2 && !found; ++system)
    for (CDynLinkLibrary* link = state->m_libraryList; link && !found; link = link->m_pNextDLL)
      if (link->m_bSystem == system && link->m_hResource && has(link->m_hResource)) found = link->m_hResource;
  if (!found) found = state->m_hCurrentResourceHandle;
  AfxUnlockGlobals(CRIT_DYNLINKLIST);
  return found;
}

}  // namespace

void LxRegisterModuleResources(HMODULE hModule, const LX_RESOURCE_TABLE* table) {
  ModuleResources module{table, {}, {}};
  for (size_t i = 0; table && i < table->stringCount; ++i)
    module.strings[table->strings[i].id] = table->strings[i].text;
  for (size_t i = 0; table && i < table->entryCount; ++i) {
    const LX_RESOURCE_ENTRY& e = table->entries[i];
    if (e.type && e.name) module.entries.emplace(EntryKey(e.type, e.name), &e);
  }
  ResourceRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.modules[hModule] = std::move(module);
}

void LxUnregisterModuleResources(HMODULE hModule) {
  ResourceRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.modules.erase(hModule);
}

LxResourceRegistration::LxResourceRegistration(HMODULE hModule, const LX_RESOURCE_TABLE* table) : m_hModule(hModule) {
  LxRegisterModuleResources(hModule, table);
}

LxResourceRegistration::~LxResourceRegistration() { LxUnregisterModuleResources(m_hModule); }

HRSRC FindResource(HMODULE hModule, LPCSTR name, LPCSTR type) {
  if (!name || !type) return nullptr;
  ResourceRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto module = r.modules.find(hModule);
  if (module == r.modules.end()) return nullptr;
  const auto& entries = module->second.entries;
  auto found = entries.find(EntryKey(type, name));
  return found == entries.end() ? nullptr : reinterpret_cast<HRSRC>(const_cast<LX_RESOURCE_ENTRY*>(found->second));
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo) {
  return hResInfo ? const_cast<BYTE*>(Entry(hResInfo)->data) : nullptr;
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

DWORD SizeofResource(HMODULE, HRSRC hResInfo) { return hResInfo ? Entry(hResInfo)->size : 0; }

BOOL FreeResource(HGLOBAL) { return FALSE; }

BOOL LxLoadModuleString(HINSTANCE hInstance, UINT id, CString& text) {
  ResourceRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto module = r.modules.find(hInstance);
  if (module == r.modules.end()) return FALSE;
  auto found = module->second.strings.find(id);
  if (found == module->second.strings.end()) return FALSE;
  text = found->second;
  return TRUE;
}

int LoadString(HINSTANCE hInstance, UINT id, LPSTR buffer, int maxChars) {
  CString text;
  if (!buffer || maxChars <= 0 || !LxLoadModuleString(hInstance, id, text)) return 0;
  int n = std::min(text.GetLength(), maxChars - 1);
  memcpy(buffer, (const char*)text, (size_t)n);
  buffer[n] = 0;
  return n;
}

BOOL CString::LoadString(UINT id) { return LxLoadModuleString(AfxFindStringResourceHandle(id), id, *this); }

BOOL CString::LoadString(HINSTANCE hInstance, UINT id) { return LxLoadModuleString(hInstance, id, *this); }

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
  return FindInChain([&](HINSTANCE h) { return FindResource(h, name, type) != nullptr; });
}

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  return FindInChain([&](HINSTANCE h) { return HasString(h, id); });
}

BOOL LxLoadResourceOrFile(LPCSTR name, LPCSTR type, std::vector<BYTE>& data, CFileException* error) {
  HINSTANCE hModule = AfxFindResourceHandle(name, type);
  if (HRSRC found = FindResource(hModule, name, type)) {
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(hModule, found)));
    data.assign(bytes, bytes + SizeofResource(hModule, found));
    return TRUE;
  }
  auto fail = [&](int cause, LONG osError) {
    if (error) {
      error->m_cause = cause;
      error->m_lOsError = osError;
      error->m_strFileName = IS_INTRESOURCE(name) ? "" : name;
    }
    return FALSE;
  };
  if (!name || IS_INTRESOURCE(name)) return fail(CFileException::fileNotFound, -1);
  try {
    CFile file;
    if (!file.Open(name, CFile::modeRead | CFile::typeBinary, error)) return FALSE;
    ULONGLONG length = file.GetLength();
    if (length > LX_MAX_TABLE_FILE) return fail(CFileException::genericException, -1);
    data.resize((size_t)length);
    if (file.Read(data.data(), (UINT)length) != length) return fail(CFileException::genericException, -1);
  } catch (CFileException* e) {
    fail(e->m_cause, e->m_lOsError);
    e->Delete();
    return FALSE;
  }
  return TRUE;
}
