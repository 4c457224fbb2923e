#pragma once
// Storing an object's Serialize to bytes and loading it back from bytes.
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/file.h"

template <class T>
std::vector<BYTE> StoreBytes(T& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

template <class T>
void LoadBytes(T& object, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), (UINT)bytes.size());
  CArchive ar(&file, CArchive::load);
  object.Serialize(ar);
  ar.Close();
}
