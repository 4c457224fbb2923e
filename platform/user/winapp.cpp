#include "platform/user/winapp.h"

#include "platform/core/module.h"
#include "platform/core/resources.h"
#include "platform/user/input.h"
#include "platform/user/msgqueue.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_app = nullptr;

BOOL PreTranslateTree(MSG* msg) {
  // From the target window up to its top-level window, each object may eat the message.
  for (HWND hwnd = msg->hwnd; hwnd; hwnd = (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr)
    if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
  return FALSE;
}

BOOL PumpOne(MSG* msg, CWinThread* thread) {
  if (!GetMessage(msg, nullptr, 0, 0)) return FALSE;
  BOOL eaten = thread ? thread->PreTranslateMessage(msg) : PreTranslateTree(msg);
  if (!eaten) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  return TRUE;
}

}  // namespace

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::Run() {
  BOOL idle = TRUE;
  LONG idleCount = 0;
  for (;;) {
    while (idle && !PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
      if (!OnIdle(idleCount++)) idle = FALSE;
    do {
      if (!PumpMessage()) return ExitInstance();
      idle = TRUE;
      idleCount = 0;
    } while (PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
  }
}

int CWinThread::ExitInstance() { return m_nExitCode; }

BOOL CWinThread::PreTranslateMessage(MSG* msg) { return PreTranslateTree(msg); }

BOOL CWinThread::OnIdle(LONG) { return FALSE; }

BOOL CWinThread::PumpMessage() {
  if (!PumpOne(&m_msgCur, this)) {
    m_nExitCode = (int)m_msgCur.wParam;
    return FALSE;
  }
  return TRUE;
}

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName ? appName : "") {
  m_pszAppName = appName ? (LPCTSTR)m_strAppName : nullptr;
  m_hInstance = AfxGetInstanceHandle();
  m_pPreviousApp = g_app;
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = m_pPreviousApp;
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR name) const { return ::LoadCursor(nullptr, name); }
HCURSOR CWinApp::LoadCursor(LPCTSTR name) const { return ::LoadCursor(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name); }
HCURSOR CWinApp::LoadCursor(UINT id) const { return LoadCursor(MAKEINTRESOURCE(id)); }

CWinApp* AfxGetApp() { return g_app; }
CWinThread* AfxGetThread() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->GetMainWnd() : nullptr; }

BOOL AfxPumpMessage() {
  if (CWinThread* thread = AfxGetThread()) return thread->PumpMessage();
  MSG msg;
  return PumpOne(&msg, nullptr);
}

int AfxWinRun(CWinApp* app) {
  if (!app) return -1;
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
