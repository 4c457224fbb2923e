#pragma once
// A test on an X server of its own, with the platform showing its windows
// there and a second connection that reads back what the server holds.
#include "user_testing.h"
#include "x11_server.h"

class OnDisplayTest : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    if (!server.Start()) GTEST_SKIP() << "no Xvfb to run a display";
    probe = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(LxOpenX11Display(server.Name().c_str()));
  }
  void TearDown() override {
    LxCloseDisplay();
    if (probe) XCloseDisplay(probe);
    UserTest::TearDown();
  }
  x11test::VirtualServer server;
  Display* probe = nullptr;
};
