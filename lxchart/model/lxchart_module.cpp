#include "lxchart/model/lxchart_module.h"

#include <atomic>
#include <cctype>
#include <cstring>

#include "lxchart/model/modulestarted.h"
#include "lxcore/init.h"
#include "platform/core/msgbox.h"
#include "platform/core/module.h"
#include "platform/core/path.h"

namespace {

// The library's file on this platform. A shared object is loaded under its
// versioned name (libLXchart.so.1), so a trailing version is allowed.
constexpr const char kModuleFileName[] = "libLXchart.so";

// The library's record. What DllMain did at process attach and detach happens
// here in static initialisation and destruction.
AFX_EXTENSION_MODULE g_extensionModule = {};

struct ExtensionModuleEntry {
  ExtensionModuleEntry() { AfxInitExtensionModule(g_extensionModule, LX_THIS_MODULE()); }
  ~ExtensionModuleEntry() { AfxTermExtensionModule(g_extensionModule, FALSE); }
} g_extensionModuleEntry;

// Whether the chain holds the library's link, and whether a draw without it
// has been reported since the last InitLXchart.
std::atomic<bool> g_started{false};
std::atomic<bool> g_reportedNotStarted{false};

// Shared by every caller; used only under the link-chain lock.
char g_longFileName[MAX_PATH];

// The last component of the path. Linux file names have no short (8.3)
// form, so unlike on the original platform there is no directory search
// for a long name to replace a short one.
const char* GetModuleLongFileName(const char* path) {
  strncpy(g_longFileName, PathFindFileNameA(path), sizeof g_longFileName - 1);
  g_longFileName[sizeof g_longFileName - 1] = 0;
  return g_longFileName;
}

// Without regard to ASCII case, and with any ".1", ".1.0.0" version after it.
bool IsModuleFileName(const char* name) {
  const size_t length = sizeof kModuleFileName - 1;
  if (strlen(name) < length || _strnicmp(name, kModuleFileName, length) != 0) return false;
  const char* rest = name + length;
  while (*rest) {
    if (*rest++ != '.' || !isdigit((unsigned char)*rest)) return false;
    while (isdigit((unsigned char)*rest)) ++rest;
  }
  return true;
}

// The first link, system links skipped, whose module file is the library's.
// The caller holds the link-chain lock.
CDynLinkLibrary* FindModuleLink() {
  for (CDynLinkLibrary* link = AfxGetModuleState()->m_libraryList; link; link = link->m_pNextDLL) {
    if (link->m_bSystem) continue;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(link->m_hModule, path, MAX_PATH);
    if (IsModuleFileName(GetModuleLongFileName(path))) return link;
  }
  return nullptr;
}

CDynLinkLibrary* CreateModuleLink() { return new CDynLinkLibrary(g_extensionModule, FALSE); }

struct LinkChainLock {
  LinkChainLock() { AfxLockGlobals(CRIT_DYNLINKLIST); }
  ~LinkChainLock() { AfxUnlockGlobals(CRIT_DYNLINKLIST); }
};

}  // namespace

void InitLXchart() {
  InitLXcore();
  // The link is made under the same lock as the search (the lock is
  // recursive), so two threads starting the library add one link.
  LinkChainLock lock;
  if (!FindModuleLink()) CreateModuleLink();
  g_started = true;
  g_reportedNotStarted = false;
}

void TermLXchart() {
  TermLXcore();
  LinkChainLock lock;
  delete FindModuleLink();
  g_started = FindModuleLink() != nullptr;
}

void WarnIfLXchartNotStarted() {
  if (g_started || g_reportedNotStarted.exchange(true)) return;
  AfxMessageBox("A chart is drawn before InitLXchart was called: without it the library's resources "
                "(marker and shadow bitmaps, messages) are not found. Call InitLXchart once at start.",
                MB_ICONEXCLAMATION);
}

HINSTANCE GetModuleResourceHandle() { return g_extensionModule.hResource; }
