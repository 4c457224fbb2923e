#pragma once
// A file written under a temporary name beside its destination and moved
// into its place only once every byte is on disk, so that a save that fails
// for any reason (a full disk, a write error, an exception while the content
// is made) leaves the file that was there before intact.
#include "platform/core/file.h"

class LXAPI LxReplacingFile : public CFile {
public:
  LxReplacingFile() = default;
  // Throws CFileException when the temporary file cannot be made, for
  // example because the folder does not exist.
  explicit LxReplacingFile(const char* destination);
  // Removes the temporary file unless Commit ran.
  ~LxReplacingFile() override;

  // Opens the temporary file for writing; errors name the destination.
  BOOL Open(const char* destination, UINT openFlags = modeWrite, CFileException* error = nullptr) override;
  // Writes the file to disk and puts it in the destination's place; throws
  // CFileException (and removes the temporary file) when that fails.
  void Commit();
  // Closes and removes the temporary file; the destination stays as it was.
  void Abort() override;

private:
  CString m_strTemporary;
};
