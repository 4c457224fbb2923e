#include "platform/core/module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {

std::recursive_mutex& GlobalLock(int lockType) {
  // Never destroyed: links may be deleted from other objects' static destructors.
  static std::recursive_mutex* locks = new std::recursive_mutex[CRIT_MAX];
  if (lockType < 0 || lockType >= CRIT_MAX) AfxThrowInvalidArgException();
  return locks[lockType];
}

struct LockGuard {
  explicit LockGuard(int lockType) : type(lockType) { AfxLockGlobals(type); }
  ~LockGuard() { AfxUnlockGlobals(type); }
  int type;
};

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() {
  static AFX_MODULE_STATE* state = new AFX_MODULE_STATE{nullptr, GetModuleHandle(nullptr), GetModuleHandle(nullptr)};
  return state;
}

void AfxLockGlobals(int lockType) { GlobalLock(lockType).lock(); }
void AfxUnlockGlobals(int lockType) { GlobalLock(lockType).unlock(); }

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  Link();
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE) {
  Link();
}

void CDynLinkLibrary::Link() {
  LockGuard lock(CRIT_DYNLINKLIST);
  AFX_MODULE_STATE* state = AfxGetModuleState();
  m_pNextDLL = state->m_libraryList;
  state->m_libraryList = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  LockGuard lock(CRIT_DYNLINKLIST);
  for (CDynLinkLibrary** link = &AfxGetModuleState()->m_libraryList; *link; link = &(*link)->m_pNextDLL) {
    if (*link == this) {
      *link = m_pNextDLL;
      break;
    }
  }
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.pFirstSharedClass = nullptr;
  state.pFirstSharedFactory = nullptr;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
  {
    LockGuard lock(CRIT_DYNLINKLIST);
    AFX_MODULE_STATE* moduleState = AfxGetModuleState();
    CDynLinkLibrary* link = moduleState->m_libraryList;
    while (link) {
      CDynLinkLibrary* next = link->m_pNextDLL;
      if (bAll || link->m_hModule == state.hModule) delete link;
      link = next;
    }
  }
  state = AFX_EXTENSION_MODULE{};
}

HINSTANCE AfxGetResourceHandle() {
  LockGuard lock(CRIT_DYNLINKLIST);
  return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hResource) {
  LockGuard lock(CRIT_DYNLINKLIST);
  AfxGetModuleState()->m_hCurrentResourceHandle = hResource;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

HMODULE LxModuleOfAddress(const void* address) {
  Dl_info info;
  if (!address || !dladdr(address, &info) || !info.dli_fbase) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

namespace {

HMODULE ProgramModule() {
  return LxModuleOfAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
}

std::string ProgramPath() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, (size_t)n) : std::string();
}

struct ModuleSearch {
  const char* name;
  HMODULE found;
};

int MatchModule(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<ModuleSearch*>(data);
  const char* path = info->dlpi_name;
  if (!path || !*path) return 0;
  const char* slash = strrchr(path, '/');
  if (strcmp(path, search->name) != 0 && strcmp(slash ? slash + 1 : path, search->name) != 0) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type == PT_LOAD) {
      search->found = LxModuleOfAddress(reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
      return 1;
    }
  }
  return 0;
}

}  // namespace

HMODULE GetModuleHandle(LPCSTR moduleName) {
  if (!moduleName) return ProgramModule();
  ModuleSearch search{moduleName, nullptr};
  dl_iterate_phdr(&MatchModule, &search);
  return search.found;
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR fileName, DWORD size) {
  std::string path;
  if (!hModule || hModule == ProgramModule()) {
    path = ProgramPath();
  } else {
    Dl_info info;
    if (dladdr(hModule, &info) && info.dli_fbase == hModule && info.dli_fname) path = info.dli_fname;
  }
  if (path.empty() || !fileName || size == 0) return 0;
  size_t n = std::min<size_t>(path.size(), size - 1);
  memcpy(fileName, path.data(), n);
  fileName[n] = 0;
  return n < path.size() ? size : (DWORD)n;
}
