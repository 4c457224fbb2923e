#include "user_testing.h"

namespace {

using UserClipboard = UserTest;

TEST_F(UserClipboard, BitmapsBelongToTheClipboardOnceSet) {
  CWnd view, other;
  ASSERT_TRUE(view.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));

  EXPECT_EQ(SetClipboardData(CF_BITMAP, nullptr), nullptr);  // not open
  ASSERT_TRUE(view.OpenClipboard());
  EXPECT_FALSE(other.OpenClipboard());
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetClipboardOwner(), view.m_hWnd);

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 32, nullptr));
  HBITMAP first = (HBITMAP)bitmap.Detach();
  EXPECT_EQ(SetClipboardData(CF_BITMAP, first), first);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);  // closed

  ASSERT_TRUE(other.OpenClipboard());
  EXPECT_EQ(GetClipboardData(CF_BITMAP), first);
  BITMAP bm{};
  EXPECT_TRUE(GetObject(first, sizeof bm, &bm));
  EXPECT_EQ(bm.bmWidth, 8);
  // Setting the format again replaces (and deletes) the earlier bitmap.
  HBITMAP second = CreateBitmap(4, 4, 1, 32, nullptr);
  SetClipboardData(CF_BITMAP, second);
  EXPECT_EQ(GetObjectType(first), 0u);
  EXPECT_EQ(EnumClipboardFormats(0), (UINT)CF_BITMAP);
  EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), 0u);
  EmptyClipboard();
  EXPECT_EQ(GetObjectType(second), 0u);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardOwner(), other.m_hWnd);
  CloseClipboard();
  other.DestroyWindow();
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  view.DestroyWindow();
}

}  // namespace
