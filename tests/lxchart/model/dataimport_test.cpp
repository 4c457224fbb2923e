#include <gtest/gtest.h>

#include <cmath>

#include "data_test_support.h"
#include "lxchart/model/qvgdatamanager.h"
#include "platform/core/oledate.h"

TEST(DataImport, HeadedTable) {
  QVGDataManager manager;
  manager.SetValue(9, 9, 9.0, FALSE);  // replaced by the import
  manager.ParseData("Sales,Jan,Feb\r\nNorth,10,20\r\nSouth,5,");
  EXPECT_STREQ(manager.GetAnnotation(1), "Sales");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 0, 1), "Jan");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 1, 1), "Feb");
  EXPECT_STREQ(manager.GetGroupAnnotation(0, 1), "North");
  EXPECT_STREQ(manager.GetGroupAnnotation(1, 1), "South");
  EXPECT_EQ(manager.GetGroupCount(), 2);
  EXPECT_EQ(manager.GetValue(0, 0), 10.0);
  EXPECT_EQ(manager.GetValue(1, 0), 20.0);
  EXPECT_EQ(manager.GetValue(0, 1), 5.0);
  EXPECT_EQ(manager.GetItemCount(1, FALSE), 1);  // the trailing comma adds nothing
  EXPECT_FALSE(manager.GetItem(0, 0)->IsNull());
}

TEST(DataImport, HeadedTableWithEmptyCornerTextAndEmptyCells) {
  QVGDataManager manager;
  manager.ParseData("\t2019\t\tQ3\n\t1\tn/a\t\t4\nWest\t,2");
  EXPECT_STREQ(manager.GetAnnotation(1), "");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 0, 1), "2019");  // a number is a label here
  EXPECT_STREQ(manager.GetItemAnnotation(0, 1, 1), "");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 2, 1), "Q3");
  EXPECT_STREQ(manager.GetGroupAnnotation(0, 1), "");
  EXPECT_EQ(manager.GetValue(0, 0), 1.0);
  EXPECT_TRUE(manager.GetItem(1, 0)->IsNull());  // text
  EXPECT_TRUE(manager.GetItem(2, 0)->IsNull());  // empty
  EXPECT_EQ(manager.GetValue(3, 0), 4.0);
  EXPECT_STREQ(manager.GetGroupAnnotation(1, 1), "West");
  EXPECT_TRUE(manager.GetItem(0, 1)->IsNull());
  EXPECT_EQ(manager.GetValue(1, 1), 2.0);
}

TEST(DataImport, HeadlessTableGetsNumbersAndLetters) {
  QVGDataManager manager;
  manager.ParseData("1,2\n3,4");
  ASSERT_EQ(manager.GetGroupCount(), 2);
  EXPECT_EQ(manager.GetValue(0, 0), 1.0);
  EXPECT_EQ(manager.GetValue(1, 1), 4.0);
  EXPECT_STREQ(manager.GetGroupAnnotation(0, 1), "0");
  EXPECT_STREQ(manager.GetGroupAnnotation(1, 1), "1");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 0, 1), "A");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 1, 1), "B");

  CString row;
  for (int i = 0; i < 28; ++i) row.AppendFormat("%d|", i);  // '|' ends rows too
  CString column;
  for (int i = 0; i < 28; ++i) column.AppendFormat("%d,", i);
  manager.ParseData(column);
  EXPECT_STREQ(manager.GetItemAnnotation(0, 25, 1), "Z");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 26, 1), "BA");
  EXPECT_STREQ(manager.GetItemAnnotation(0, 27, 1), "BB");
  manager.ParseData(row);
  EXPECT_EQ(manager.GetGroupCount(), 28);
  EXPECT_STREQ(manager.GetGroupAnnotation(27, 1), "27");
}

TEST(DataImport, RowEndsAndEmptyRows) {
  const struct {
    const char* text;
    int groups;
    double lastValue;  // of the last group's first item
  } cases[] = {
      {"1\r\n2\r\n", 2, 2.0},    // CR LF is one row end; a row without cells makes no group
      {"1\n\n2", 3, 2.0},        // a blank line counts in LF text...
      {"1\r\n\r\n2", 3, 2.0},    // ...as it does in CR LF text
      {"1\r2", 2, 2.0},
      {"1|\n2", 2, 2.0},
  };
  for (const auto& c : cases) {
    QVGDataManager manager;
    manager.ParseData(c.text);
    EXPECT_EQ(manager.GetGroupCount(), c.groups) << c.text;
    EXPECT_EQ(manager.GetValue(0, c.groups - 1), c.lastValue) << c.text;
  }

  // A table that starts with a row end leaves a null first item.
  QVGDataManager manager;
  manager.ParseData("\n5,6");
  EXPECT_TRUE(manager.GetItem(0, 0)->IsNull());
  EXPECT_EQ(manager.GetValue(1, 1), 6.0);
  manager.ParseData("");
  EXPECT_EQ(manager.GetGroupCount(), 1);
  EXPECT_TRUE(manager.GetItem(0, 0)->IsNull());
  EXPECT_STREQ(manager.GetItemAnnotation(0, 0, 1), "A");
  manager.ParseData(nullptr);
  EXPECT_EQ(manager.GetGroupCount(), 1);
}

TEST(DataImport, CellsAreNumbersDatesOrLabels) {
  COleDateTime may;
  ASSERT_TRUE(may.ParseDateTime("May 3, 2021"));
  const struct {
    const char* cell;
    bool number;
    double value;
  } cases[] = {
      {"123456789", true, 123456789.0},  // every digit survives
      {"0.1", true, 0.1},
      {"-2.5e3", true, -2500.0},
      {"12abc", true, 12.0},
      {"2021-05-03", true, 2021.0},  // digits first: the year
      {"May 3 2021", true, (DATE)may},
      {"Nancy", false, 0},
      {"Information", false, 0},
      {"inf", false, 0},
      {"0x1A", false, 0},
      {"-0X10", false, 0},
      {" ", false, 0},
  };
  for (const auto& c : cases) {
    QVGDataManager manager;
    CString text;
    text.Format("7,%s", c.cell);  // a leading label would start a headed table
    manager.ParseData(text);
    QVGraphData* item = manager.GetItem(1, 0);
    EXPECT_EQ(!item->IsNull(), c.number) << c.cell;
    if (c.number) {
      EXPECT_EQ(item->GetValue(), c.value) << c.cell;
    }
    EXPECT_EQ(manager.GetValue(0, 0), 7.0) << c.cell;
  }
}

TEST(DataImport, MalformedTextNeverFails) {
  const char* texts[] = {",,,,\n\n\t\t|||", "\r\r\r", "a\tb\tc", "1,,,,2", "\x01\x02\xff,\xfe", "|", ","};
  for (const char* text : texts) {
    QVGDataManager manager;
    EXPECT_EQ(GraphErrorOf([&] { manager.ParseData(text); }), -1) << text;
    EXPECT_GE(manager.GetGroupCount(), 0);
  }
  // The length bounds the text even without a terminator.
  const char unterminated[] = {'4', ',', '5', ',', '6'};
  QVGDataManager manager;
  manager.ParseData(unterminated, 3);
  EXPECT_EQ(manager.GetItemCount(0, FALSE), 2);
  EXPECT_EQ(manager.GetValue(1, 0), 5.0);
}
