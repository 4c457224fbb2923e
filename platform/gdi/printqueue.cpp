#include "platform/gdi/printqueue.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program found on PATH with these arguments, its output and
// errors discarded; answers its exit status, or -1 when it did not run or
// did not exit normally.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A name the print commands could read as an option is no queue's.
bool PlausibleQueue(LPCSTR name) { return name && *name && *name != '-'; }

}  // namespace

BOOL LxHasPrintQueue(LPCSTR name) { return PlausibleQueue(name) && Run({"lpstat", "-p", name}) == 0; }

CSpoolPageSink::CSpoolPageSink(LPCSTR queue) : CPdfPageSink(""), m_queue(queue ? queue : "") {}

CSpoolPageSink::~CSpoolPageSink() { AbortDocument(); }

void CSpoolPageSink::RemoveFile() {
  if (m_file.IsEmpty()) return;
  unlink(m_file);
  m_file.Empty();
}

BOOL CSpoolPageSink::BeginDocument(LPCSTR docName, LPCSTR) {
  AbortDocument();
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/lxchart-print-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return FALSE;
  close(fd);
  // The base ends what it had open first, through AbortDocument: the new
  // file is this sink's only once the base has it.
  if (!CPdfPageSink::BeginDocument(docName, path.c_str())) {
    unlink(path.c_str());
    return FALSE;
  }
  m_file = path.c_str();
  return TRUE;
}

BOOL CSpoolPageSink::EndDocument() {
  if (m_file.IsEmpty()) return FALSE;
  BOOL ok = CPdfPageSink::EndDocument();
  if (ok) ok = Run({"lp", "-d", (LPCSTR)m_queue, "--", (LPCSTR)m_file}) == 0;
  RemoveFile();
  return ok;
}

void CSpoolPageSink::AbortDocument() {
  CPdfPageSink::AbortDocument();
  RemoveFile();
}
