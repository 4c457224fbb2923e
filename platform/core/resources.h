#pragma once
// Module resources: typed, named blobs and a string table per module, found
// in one module or through the chain of extension-module links.
//
// A module's resources are compiled into it at build time (the resource
// compiler writes an LX_RESOURCE_TABLE and an LxResourceRegistration) and
// register under the module's handle during its static initialisation.
#include <vector>

#include "platform/core/globalmem.h"
#include "platform/core/file.h"
#include "platform/core/module.h"

// An integer resource name or type travels in a pointer whose high bits are clear.
#define MAKEINTRESOURCE(i) ((LPSTR)(ULONG_PTR)(WORD)(i))
#define MAKEINTRESOURCEA MAKEINTRESOURCE
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// One resource: type and name are strings or MAKEINTRESOURCE values.
struct LX_RESOURCE_ENTRY {
  LPCSTR type;
  LPCSTR name;
  const BYTE* data;
  DWORD size;
};
struct LX_STRING_ENTRY {
  UINT id;
  LPCSTR text;
};
struct LX_RESOURCE_TABLE {
  const LX_RESOURCE_ENTRY* entries;
  size_t entryCount;
  const LX_STRING_ENTRY* strings;
  size_t stringCount;
};

// Makes the table the resources of the module (replacing any it had); the
// table must outlive the registration.
LXAPI void LxRegisterModuleResources(HMODULE hModule, const LX_RESOURCE_TABLE* table);
LXAPI void LxUnregisterModuleResources(HMODULE hModule);
// Registers for the lifetime of a static object.
class LXAPI LxResourceRegistration {
public:
  LxResourceRegistration(HMODULE hModule, const LX_RESOURCE_TABLE* table);
  ~LxResourceRegistration();
  LxResourceRegistration(const LxResourceRegistration&) = delete;
  LxResourceRegistration& operator=(const LxResourceRegistration&) = delete;

private:
  HMODULE m_hModule;
};

// Names and types compare without regard to ASCII case; the string "#123"
// names the integer resource 123. The data stays valid while the module's
// table is registered; FreeResource and UnlockResource have nothing to do.
LXAPI HRSRC FindResource(HMODULE hModule, LPCSTR name, LPCSTR type);
LXAPI HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LXAPI LPVOID LockResource(HGLOBAL hResData);
LXAPI DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
LXAPI BOOL FreeResource(HGLOBAL hResData);
inline HRSRC FindResourceA(HMODULE hModule, LPCSTR name, LPCSTR type) { return FindResource(hModule, name, type); }

// The string of the module's table copied into buffer (at most maxChars - 1
// characters and a NUL); answers the characters copied, 0 when absent.
LXAPI int LoadString(HINSTANCE hInstance, UINT id, LPSTR buffer, int maxChars);
inline int LoadStringA(HINSTANCE hInstance, UINT id, LPSTR buffer, int maxChars) {
  return LoadString(hInstance, id, buffer, maxChars);
}
// The whole string, however long; FALSE when the module has none under id.
LXAPI BOOL LxLoadModuleString(HINSTANCE hInstance, UINT id, CString& text);

// The module that holds the resource: the current resource handle first,
// then the links from the head (non-system links before system ones).
// When no module has it, the current resource handle (where FindResource
// then fails), as on the original platform.
LXAPI HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
LXAPI HINSTANCE AfxFindStringResourceHandle(UINT id);

// A table found as a resource through AfxFindResourceHandle, else the file of
// that name read whole. Files above LX_MAX_TABLE_FILE bytes are refused
// (CFileException::generic). Answers FALSE and fills error (when given) on failure.
inline constexpr auto LX_MAX_TABLE_FILE = (16u * 1024u * 1024u);
LXAPI BOOL LxLoadResourceOrFile(LPCSTR name, LPCSTR type, std::vector<BYTE>& data, CFileException* error = nullptr);
