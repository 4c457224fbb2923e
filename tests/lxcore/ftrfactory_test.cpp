#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "lxcore/lxcore.h"

using namespace quorvane::plinth;

class CFactoryShape : public CObject {
  DECLARE_DYNCREATE(CFactoryShape)
};
IMPLEMENT_DYNCREATE(CFactoryShape, CObject)

class CFactoryCircle : public CFactoryShape {
  DECLARE_DYNCREATE(CFactoryCircle)
};
IMPLEMENT_DYNCREATE(CFactoryCircle, CFactoryShape)

// Registered with a formatter but not creatable by name.
class CFactoryAbstract : public CObject {
  DECLARE_DYNAMIC(CFactoryAbstract)
};
IMPLEMENT_DYNAMIC(CFactoryAbstract, CObject)

namespace {

// A formatter that remembers which pointer variable it was bound to.
class CTaggedFTR : public IXMLSerialize {
public:
  CTaggedFTR(CObject*& object, const char* type) : m_object(object), m_type(type) {}
  void GetElementType(char* buffer) override { strcpy(buffer, m_type); }
  BOOL HasObject() override { return m_object != nullptr; }
  void EnsureObject() override {}
  void XMLSerialize(IXMLArchive&) override {}
  IXMLSerialize* GetXMLSerialize() override { return this; }
  CObject*& m_object;
  const char* m_type;
};

class CTaggedCreator : public IFTRCreator {
public:
  CTaggedCreator(const char* type, int* liveCount) : m_type(type), m_live(liveCount) { ++*m_live; }
  ~CTaggedCreator() override { --*m_live; }
  IXMLSerialize* CreateFormatter(CObject*& object) override { return new CTaggedFTR(object, m_type); }

private:
  const char* m_type;
  int* m_live;
};

class CCountingInitializer : public IFTRInitializer {
public:
  explicit CCountingInitializer(CFTRFactory& factory, IFTRInitializer* next = nullptr) : m_factory(factory), m_next(next) {}
  void Initialize() override {
    ++calls;
    // An initializer that adds another and looks up while it runs must
    // neither deadlock nor be called again.
    if (m_next) m_factory.AddInitializer(m_next);
    m_factory.LookupType("Shape");
  }
  int calls = 0;

private:
  CFTRFactory& m_factory;
  IFTRInitializer* m_next;
};

}  // namespace

TEST(FTRFactory, RegistersFirstNameAndFirstCreatorAndOwnsCreators) {
  int live = 0;
  {
    CFTRFactory factory;
    factory.RegisterType("Shape", RUNTIME_CLASS(CFactoryShape));
    factory.RegisterType("Shape", RUNTIME_CLASS(CFactoryCircle));
    EXPECT_EQ(factory.LookupType("Shape"), RUNTIME_CLASS(CFactoryShape));
    EXPECT_EQ(factory.LookupType("Circle"), nullptr);
    EXPECT_EQ(factory.LookupType(nullptr), nullptr);

    auto* first = new CTaggedCreator("first", &live);
    factory.RegisterCreator(RUNTIME_CLASS(CFactoryShape), first);
    factory.RegisterCreator(RUNTIME_CLASS(CFactoryShape), new CTaggedCreator("second", &live));
    EXPECT_EQ(live, 1) << "the second creator for a class is deleted";
    EXPECT_EQ(factory.LookupCreator(RUNTIME_CLASS(CFactoryShape)), first);
    factory.RegisterCreator(nullptr, new CTaggedCreator("orphan", &live));
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0) << "the factory deletes its creators";
}

TEST(FTRFactory, CreatesObjectAndFormatterBoundToCallersPointer) {
  int live = 0;
  CFTRFactory factory;
  factory.RegisterType("Circle", RUNTIME_CLASS(CFactoryCircle));
  factory.RegisterType("Abstract", RUNTIME_CLASS(CFactoryAbstract));
  factory.RegisterType("Bare", RUNTIME_CLASS(CFactoryShape));
  factory.RegisterCreator(RUNTIME_CLASS(CFactoryCircle), new CTaggedCreator("Circle", &live));
  factory.RegisterCreator(RUNTIME_CLASS(CFactoryAbstract), new CTaggedCreator("Abstract", &live));

  CObject* object = reinterpret_cast<CObject*>(1);
  IXMLSerialize* formatter = reinterpret_cast<IXMLSerialize*>(1);
  ASSERT_TRUE(factory.CreateObjectByType("Circle", object, formatter));
  std::unique_ptr<CObject> owned(object);
  std::unique_ptr<IXMLSerialize> ownedFormatter(formatter);
  EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(CFactoryCircle));
  EXPECT_EQ(&static_cast<CTaggedFTR*>(formatter)->m_object, &object);

  // Unknown name, a class that cannot be created, a class without creator.
  for (const char* name : {"Nothing", "Abstract", "Bare"}) {
    CObject* none = reinterpret_cast<CObject*>(1);
    IXMLSerialize* noFormatter = reinterpret_cast<IXMLSerialize*>(1);
    EXPECT_FALSE(factory.CreateObjectByType(name, none, noFormatter)) << name;
    EXPECT_EQ(none, nullptr) << name;
    EXPECT_EQ(noFormatter, nullptr) << name;
  }
}

TEST(FTRFactory, FindsFormatterByExactClassOnly) {
  int live = 0;
  CFTRFactory factory;
  factory.RegisterCreator(RUNTIME_CLASS(CFactoryShape), new CTaggedCreator("Shape", &live));
  CFactoryShape shape;
  CFactoryCircle circle;

  CObject* object = &shape;
  IXMLSerialize* formatter = nullptr;
  ASSERT_TRUE(factory.GetFormatter(object, formatter));
  char type[XML_ELEMENT_TYPE_SIZE] = {};
  formatter->GetElementType(type);
  EXPECT_STREQ(type, "Shape");
  delete formatter;

  object = &circle;
  EXPECT_FALSE(factory.GetFormatter(object, formatter)) << "a derived class does not get its base's formatter";
  EXPECT_EQ(formatter, nullptr);
  object = nullptr;
  EXPECT_FALSE(factory.GetFormatter(object, formatter));
}

TEST(FTRFactory, CallsEachInitializerOnceBeforeLookUp) {
  CFTRFactory factory;
  CCountingInitializer added(factory);
  CCountingInitializer first(factory, &added);
  factory.AddInitializer(&first);
  EXPECT_EQ(first.calls, 0) << "adding does not call";
  factory.LookupType("Shape");
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(added.calls, 1) << "an initializer added by an initializer is called too";
  factory.RunInitializers();
  CObject* object = nullptr;
  IXMLSerialize* formatter = nullptr;
  factory.CreateObjectByType("Shape", object, formatter);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(added.calls, 1);
}

TEST(FTRFactory, IsFilledFromStaticInitialisersOfAnotherSharedObject) {
  CFTRFactory& factory = GetFTRFactory();
  EXPECT_EQ(&factory, &GetFTRFactory());
  EXPECT_EQ(factory.LookupType("RegistrantPoint"), nullptr);

  // Kept loaded: the registry holds its creator until the process ends.
  void* library = dlopen(LXCORE_TEST_REGISTRANTS, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  InitLXcore();
  TermLXcore();

  CRuntimeClass* registered = factory.LookupType("RegistrantPoint");
  ASSERT_NE(registered, nullptr);
  EXPECT_STREQ(registered->m_lpszClassName, "CRegistrantPoint");

  CObject* object = nullptr;
  IXMLSerialize* formatter = nullptr;
  ASSERT_TRUE(factory.CreateObjectByType("RegistrantPoint", object, formatter));
  CXMLArchive loading(CXMLArchive::load);
  const char text[] = "<LXcoreArchive version='1'><int name='X'>42</int></LXcoreArchive>";
  loading.LoadFromText(text, sizeof text - 1);
  formatter->XMLSerialize(loading);

  CXMLArchive storing(CXMLArchive::store);
  formatter->XMLSerialize(storing);
  EXPECT_NE(storing.SaveToText().Find("<int name=\"X\">42</int>"), -1) << storing.SaveToText().GetString();
  delete formatter;
  delete object;
}
