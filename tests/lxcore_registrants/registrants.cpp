// Registers a class and its formatter the way a library does: an initializer
// added to the registry from static initialisation, called later by LXcore.
#include <cstring>

#include "lxcore/lxcore.h"

using namespace quorvane::plinth;

namespace {

class CRegistrantPoint : public CObject {
  DECLARE_DYNCREATE(CRegistrantPoint)
public:
  int x = 0;
};
IMPLEMENT_DYNCREATE(CRegistrantPoint, CObject)

class CRegistrantPointFTR : public IXMLSerialize {
public:
  explicit CRegistrantPointFTR(CRegistrantPoint*& object) : m_object(object) {}
  void GetElementType(char* buffer) override { strcpy(buffer, "RegistrantPoint"); }
  BOOL HasObject() override { return m_object != nullptr; }
  void EnsureObject() override {}
  void XMLSerialize(IXMLArchive& archive) override {
    if (archive.IsStoring())
      archive.WriteInt("X", m_object->x);
    else
      archive.ReadInt("X", &m_object->x, 0);
  }
  IXMLSerialize* GetXMLSerialize() override { return this; }

private:
  CRegistrantPoint*& m_object;
};

class CRegistrantPointCreator : public IFTRCreator {
public:
  IXMLSerialize* CreateFormatter(CObject*& object) override {
    return new CRegistrantPointFTR(reinterpret_cast<CRegistrantPoint*&>(object));
  }
};

class CRegistrantPointInitializer : public IFTRInitializer {
public:
  void Initialize() override {
    GetFTRFactory().RegisterType("RegistrantPoint", RUNTIME_CLASS(CRegistrantPoint));
    GetFTRFactory().RegisterCreator(RUNTIME_CLASS(CRegistrantPoint), new CRegistrantPointCreator);
  }
};

CRegistrantPointInitializer g_initializer;

const bool g_added = (GetFTRFactory().AddInitializer(&g_initializer), true);

}  // namespace
