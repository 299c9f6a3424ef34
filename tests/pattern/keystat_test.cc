/*
 * Drives the keyboard status line, directly or through the idle procedure of a waiting field, and
 * compares the 20 cells it paints with the insert mode and locks set beforehand.
 */
#include "pattern/keystat.h"

#include <gtest/gtest.h>

#include "pattern/globals.h"
#include "rt/display.h"
#include "rt/field.h"
#include "rt/idle.h"
#include "rt/keyboard.h"
#include "support/headless.h"

namespace velm_test {
namespace {

class KeystatTest : public rt_test::HeadlessTest {};

TEST_F(KeystatTest, EachIndicatorHasItsPlace) {
  const struct {
    bool insert, num, caps, scroll;
    const char* line;
  } cases[] = {
      {true, false, false, false, " INS                "},
      {false, true, false, true, " OVR  NUM       SCRL"},
      {true, true, true, true, " INS  NUM  CAPS SCRL"},
      {false, false, true, false, " OVR       CAPS     "},
  };
  velm::STATUS_ROW = 25;
  velm::STATUS_COL = 35;
  for (const auto& c : cases) {
    rt::SetInsertMode(c.insert);
    term.locks = {c.num, c.caps, c.scroll};
    velm::KEYSTAT_();
    EXPECT_EQ(velm::KEY_STATUS, c.line);
    // Screen columns count from 1 and string positions from 0, so column 35 is read at 34.
    EXPECT_EQ(Row(25).substr(34, 20), c.line);
  }
}

TEST_F(KeystatTest, BlankWhileAKeyWaitsAndPlacedByDefault) {
  // The x's prove that the blanks are really written, and the colours that only the text changes.
  rt::ShowAbs(3, 60, std::string(20, 'x'), rt::Attr(rt::kWhite, rt::kBlue));
  velm::STATUS_ROW = 0;
  velm::STATUS_COL = 0;
  term.Type('a');
  velm::KEYSTAT_();
  EXPECT_EQ(velm::STATUS_ROW, 3);
  EXPECT_EQ(velm::STATUS_COL, 60);
  EXPECT_EQ(Row(3).substr(59, 20), std::string(20, ' '));
  EXPECT_EQ(rt::Screen().at(3, 60).attr, rt::Attr(rt::kWhite, rt::kBlue)) << "the cells' colours";
}

TEST_F(KeystatTest, RunsEverySecondWhileAFieldWaits) {
  velm::NameKeystat(25, 35);
  rt::SetInsertMode(false);
  // The pause outlasts one second, so the line is painted before x ends the wait.
  Type("{+1500}x");
  EXPECT_EQ(rt::WaitKey(), 'x');
  EXPECT_EQ(Row(25).substr(34, 4), " OVR");
}

}  // namespace
}  // namespace velm_test
