#pragma once
// Module state: the chain of extension-module links that resource look-ups
// search, the global locks, and module handles.
//
// On Linux a module is a loaded ELF object (the program or a shared object)
// and its handle is the object's load address, as an HINSTANCE is on the
// original platform. The work of DllMain happens in the shared object's
// static initialisation. Run-time classes register process-wide when their
// object loads (object.h), so a link carries resources only.
#include "platform/core/exceptions.h"

class CDynLinkLibrary;

// One extension module's record, filled by AfxInitExtensionModule.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
  CRuntimeClass* pFirstSharedClass;
  void* pFirstSharedFactory;
};

// The process-wide module state. m_libraryList is the head of the links,
// chained through CDynLinkLibrary::m_pNextDLL; walk it under AfxLockGlobals(CRIT_DYNLINKLIST).
struct AFX_MODULE_STATE {
  CDynLinkLibrary* m_libraryList;
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
};

// A module's place in the chain: links itself at the head when constructed
// and unlinks itself when destroyed.
class LXAPI CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
  ~CDynLinkLibrary() override;
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
  CDynLinkLibrary* m_pNextDLL = nullptr;

private:
  void Link();
};

LXAPI AFX_MODULE_STATE* AfxGetModuleState();

// Fills the record once; later calls answer TRUE and change nothing.
LXAPI BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Deletes the links of this module (all links when bAll) and empties the record.
LXAPI void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// Process-wide recursive locks by number; the link chain uses CRIT_DYNLINKLIST.
inline constexpr auto CRIT_DYNLINKLIST = 0;
inline constexpr auto CRIT_MAX = 16;
LXAPI void AfxLockGlobals(int lockType);
LXAPI void AfxUnlockGlobals(int lockType);

// The module searched first for resources: the program unless set otherwise.
LXAPI HINSTANCE AfxGetResourceHandle();
LXAPI void AfxSetResourceHandle(HINSTANCE hResource);
LXAPI HINSTANCE AfxGetInstanceHandle();

// The module whose image holds the address; NULL for an address in none.
LXAPI HMODULE LxModuleOfAddress(const void* address);
// The module of the code that expands the macro.
#define LX_THIS_MODULE()                 \
  ([] {                                  \
    static const char lx_anchor = 0;     \
    return LxModuleOfAddress(&lx_anchor); \
  }())

// NULL names the program; any other name is looked up among the loaded
// objects by file name (with or without directory).
LXAPI HMODULE GetModuleHandle(LPCSTR moduleName);
// The full path of the module's file: the program for NULL, the shared object
// (libLXchart.so.1 and the like) for a library. Copies at most size - 1
// characters and a NUL; answers the length copied, size when cut short, 0
// for a handle that is no module.
LXAPI DWORD GetModuleFileNameA(HMODULE hModule, LPSTR fileName, DWORD size);
inline DWORD GetModuleFileName(HMODULE hModule, LPSTR fileName, DWORD size) {
  return GetModuleFileNameA(hModule, fileName, size);
}
