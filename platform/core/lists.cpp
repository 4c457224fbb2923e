#include "platform/core/lists.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CObList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(GetCount());
    for (POSITION pos = GetHeadPosition(); pos;) ar << GetNext(pos);
  } else {
    DWORD_PTR count = ar.ReadCount();
    while (count--) AddTail(ar.ReadObject(nullptr));
  }
}

void CStringList::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(GetCount());
    for (POSITION pos = GetHeadPosition(); pos;) ar << GetNext(pos);
  } else {
    DWORD_PTR count = ar.ReadCount();
    while (count--) {
      CString s;
      ar >> s;
      AddTail(s);
    }
  }
}
