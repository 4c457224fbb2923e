// Every string the library loads by id is in its string table: a missing one
// shows an empty message box or an empty label.
#include <gtest/gtest.h>

#include "lxchart/lxchart.h"
#include "lxchart/model/qvgraphdynamicdata.h"
#include "lxchart/model/qvgraphexception.h"

namespace {

class StringTable : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitLXchart(); }
  static CString Load(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
  }
};

TEST_F(StringTable, TheDynamicBuffersMessagesReadAsWritten) {
  const std::pair<UINT, const char*> cases[] = {
      {IDS_QVGDYN_HILO_ALLOC, "QVGraphDynamicData HiLo buffer allocation error"},
      {IDS_QVGDYN_ALLOC, "QVGraphDynamicData allocation error"},
      {IDS_QVGDYN_REALLOC, "QVGraphDynamicData reallocation error"},
      {IDS_QVGDYN_ACCESS,
       "QVGraphDynamicData data access error\nAttempt to access data outside of buffer.\n"
       "Call SetGrowSize() to enable buffer growth."},
  };
  for (const auto& [id, text] : cases) EXPECT_STREQ(Load(id), text) << id;
}

TEST_F(StringTable, EveryIdTheLibraryLoadsHasAText) {
  std::vector<UINT> ids = {
      21601, 21602, 21604, 21605, 21606, 21608,  // template, dynamic buffers, legend entries
      53529, 53559,                              // chart label, editing caption
      53601, 53604, 53610, 53611, 53618, 53619, 53620, 53622, 53679, 53680,  // wizard
  };
  for (UINT marker = 53546; marker <= 53553; ++marker) ids.push_back(marker);
  for (int code = QVGERR_NONE; code <= QVGERR_ODD_PAIRS + 1; ++code) ids.push_back(QVGraphException(code).GetMessageId());
  for (UINT id : ids) EXPECT_FALSE(Load(id).IsEmpty()) << id;
}

}  // namespace
