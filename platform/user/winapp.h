#pragma once
// The application object and its message loop. A host derives from CWinApp,
// creates one instance, sets m_pMainWnd in InitInstance and calls Run (or
// AfxWinRun, which does both); destroying the main window ends the loop.
#include "platform/user/wnd.h"

class LXAPI CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
public:
  CWinThread() = default;

  CWnd* m_pMainWnd = nullptr;

  virtual BOOL InitInstance();
  // Runs messages (idle processing between them) until WM_QUIT; answers ExitInstance().
  virtual int Run();
  // Answers the exit code of the WM_QUIT that ended the loop.
  virtual int ExitInstance();
  // Offers the message to the windows from its target up to the top-level one.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called while there are no messages; TRUE asks for more idle time.
  virtual BOOL OnIdle(LONG count);
  // Retrieves and dispatches one message; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

protected:
  MSG m_msgCur{};
  int m_nExitCode = 0;
};

// What the application was started to do: the host fills it from its
// command line and sets it as the application's m_pCmdInfo. FilePrintTo
// prints m_strFileName on the printer named by the printer, driver and port.
class LXAPI CCommandLineInfo {
public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 } m_nShellCommand =
      FileNew;
  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;
};

class LXAPI CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
public:
  // The last constructed application is the one AfxGetApp answers.
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  LPCTSTR m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CCommandLineInfo* m_pCmdInfo = nullptr;  // not owned

  HCURSOR LoadStandardCursor(LPCTSTR name) const;
  HCURSOR LoadCursor(LPCTSTR name) const;
  HCURSOR LoadCursor(UINT id) const;

private:
  CWinApp* m_pPreviousApp = nullptr;
  CString m_strAppName;
};

LXAPI CWinApp* AfxGetApp();
LXAPI CWinThread* AfxGetThread();
LXAPI CWnd* AfxGetMainWnd();
// One message through the application's pump (or a plain one without an
// application); FALSE when it was WM_QUIT.
LXAPI BOOL AfxPumpMessage();
// InitInstance, then Run when it succeeded; answers the exit code.
LXAPI int AfxWinRun(CWinApp* app);
