#include <gtest/gtest.h>

#include "platform/core/file.h"
#include "platform/core/lists.h"

class CObjectTestBase : public CObject {
  DECLARE_SERIAL(CObjectTestBase)
};
IMPLEMENT_SERIAL(CObjectTestBase, CObject, 1)

class CObjectTestDerived : public CObjectTestBase {
  DECLARE_DYNCREATE(CObjectTestDerived)
};
IMPLEMENT_DYNCREATE(CObjectTestDerived, CObjectTestBase)

TEST(RuntimeClasses, KindsCreationAndLookupByName) {
  CObjectTestDerived derived;
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObjectTestBase)));
  EXPECT_TRUE(derived.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(derived.IsKindOf(RUNTIME_CLASS(CObList)));
  EXPECT_TRUE(RUNTIME_CLASS(CObjectTestDerived)->IsDerivedFrom(RUNTIME_CLASS(CObjectTestBase)));
  EXPECT_FALSE(RUNTIME_CLASS(CObjectTestBase)->IsDerivedFrom(RUNTIME_CLASS(CObjectTestDerived)));
  EXPECT_FALSE(derived.IsSerializable());
  EXPECT_TRUE(CObjectTestBase().IsSerializable());

  EXPECT_EQ(CRuntimeClass::FromName("CObjectTestDerived"), RUNTIME_CLASS(CObjectTestDerived));
  EXPECT_EQ(CRuntimeClass::FromName("cobjecttestderived"), nullptr);  // names compare exactly
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));  // registered by the library
  CObject* created = CRuntimeClass::CreateObject("CObjectTestDerived");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetRuntimeClass(), RUNTIME_CLASS(CObjectTestDerived));
  delete created;
  // Dynamic classes without creation are not in the list and create nothing.
  EXPECT_EQ(CRuntimeClass::CreateObject("CMemFile"), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CMemFile)->CreateObject(), nullptr);
}
