// The logs panel on the default screen (a list view of about 882.9 units): rows exist only for
// the visible band and 64 units above and below it, are pooled and reused as the list scrolls
// by touches, show each entry in its type's colour, and a tapped row's details show below.
#include <thread>

#include "tests/tools/console/ConsoleViewFixture.h"
#include "tools/console/InGameConsoleConfig.h"

namespace consoletest {
namespace {

using view::InGameConsoleLogItem;
using view::InGameConsoleLogItemPool;
using view::InGameConsoleLogsPanel;

class LogsPanelTest : public ConsoleViewFixture {
 protected:
  void SetUp() override {
    ConsoleViewFixture::SetUp();
    InGameConsoleLogItemPool::Reset();
  }
  // The console opened on its logs panel, holding 200 lines.
  void OpenWithTwoHundred() {
    OpenView();
    ASSERT_EQ(igc::InGameConsole::LogCount(), 0);
    TapButton();
    Fill(200);
  }
  static std::string TextOf(const InGameConsoleLogsPanel::Row& row) { return row->Behaviour()->LogText->text; }
  static std::string Condition(int index) {
    igc::LogEntry entry;
    return igc::InGameConsole::TryGetLogItem(index, entry) ? entry.Condition : "(none)";
  }
};

TEST_F(LogsPanelTest, TwoHundredEntriesMakeTheListTallWithTheTopRowsShown) {
  OpenWithTwoHundred();
  EXPECT_NEAR(Logs()->HeightOfLogsView(), 882.9f, 0.1f);
  EXPECT_FLOAT_EQ(ContentHeight(), 8400);
  // The band at offset 0 runs from row -1 (none exists) to row 23.
  EXPECT_EQ(VisibleIndexes(), Range(0, 23));
  for (const auto& row : Logs()->VisibleLogs()) {
    EXPECT_EQ(TextOf(row), Condition(row->CurrentLogIndex));
    EXPECT_FLOAT_EQ(row->Behaviour()->RowRectangle->anchoredPosition().y, -42.0f * static_cast<float>(row->CurrentLogIndex));
    EXPECT_TRUE(row->Behaviour()->gameObject()->activeInHierarchy());
  }
  EXPECT_EQ(InGameConsoleLogItemPool::CreatedCount(), 24u);
}

TEST_F(LogsPanelTest, ScrollingOneRowAtATimeAddsAndPoolsOneRowAtTheEdges) {
  OpenWithTwoHundred();
  struct Step {
    float by;
    float offset;
    int first, last;
    std::size_t created, idle;
  };
  const Step steps[] = {
      {42, 42, 0, 24, 25, 0},   // row 24 added, none pooled
      {42, 84, 1, 25, 25, 0},   // row 0 pooled and reused as row 25
      {-42, 42, 0, 24, 25, 0},  // back: row 25 pooled and reused as row 0
      {-42, 0, 0, 23, 25, 1},   // row 24 pooled
  };
  for (const auto& s : steps) {
    ScrollLogsBy(s.by);
    SCOPED_TRACE("offset " + std::to_string(s.offset));
    EXPECT_NEAR(Offset(), s.offset, 1e-2f);
    EXPECT_EQ(VisibleIndexes(), Range(s.first, s.last));
    EXPECT_EQ(InGameConsoleLogItemPool::CreatedCount(), s.created);
    EXPECT_EQ(InGameConsoleLogItemPool::IdleCount(), s.idle);
    for (const auto& row : Logs()->VisibleLogs()) EXPECT_EQ(TextOf(row), Condition(row->CurrentLogIndex));
  }
  // Each drag started on a row: it scrolled and tapped nothing.
  EXPECT_EQ(Logs()->DetailsText()->text, "");
}

TEST_F(LogsPanelTest, ScrollingThroughTheWholeListCreatesOnlyOneScreenfulOfRows) {
  OpenWithTwoHundred();
  const float end = 8400 - Logs()->HeightOfLogsView();
  for (int i = 0; i < 40 && Offset() < end - 0.5f; ++i) ScrollLogsBy(250);
  EXPECT_NEAR(Offset(), end, 0.5f);
  // The most the band holds on this screen: (882.9 + 2 x 64) / 42 rounded up, plus one.
  EXPECT_LE(InGameConsoleLogItemPool::CreatedCount(), 26u);
  EXPECT_EQ(VisibleIndexes().back(), 199);
  EXPECT_EQ(VisibleIndexes().front(), Logs()->BandAt(Offset()).first);
  for (const auto& row : Logs()->VisibleLogs()) EXPECT_EQ(TextOf(row), Condition(row->CurrentLogIndex));
  // And back to the top.
  for (int i = 0; i < 40 && Offset() > 0.5f; ++i) ScrollLogsBy(-250);
  EXPECT_EQ(VisibleIndexes(), Range(0, 23));
  EXPECT_LE(InGameConsoleLogItemPool::CreatedCount(), 26u);
}

TEST_F(LogsPanelTest, RowsAlternateTheirBackgroundAndShowTheTypesColourAndWeight) {
  ExpectErrors();
  OpenView();
  igc::InGameConsoleConfig::SetStopAfterAnyException(false);
  TapButton();
  struct Case {
    engine::LogType type;
    engine::Color colour;
    bool bold;
  };
  const Case cases[] = {{engine::LogType::Error, {1, 0, 0, 1}, false},
                        {engine::LogType::Assert, {1, 0.1f, 0.7f, 1}, true},
                        {engine::LogType::Warning, {1, 0.5f, 0.3f, 1}, false},
                        {engine::LogType::Log, {1, 1, 1, 1}, false},
                        {engine::LogType::Exception, {1, 0, 1, 1}, true}};
  for (const auto& c : cases) engine::Debug::Write(c.type, engine::LogTypeName(c.type));
  ASSERT_TRUE(WaitFor([] { return igc::InGameConsole::LogCount() == 5; }));
  Frames(3);
  ASSERT_EQ(VisibleIndexes(), Range(0, 4));
  for (int i = 0; i < 5; ++i) {
    const auto& row = Logs()->VisibleLogs()[i];
    SCOPED_TRACE(engine::LogTypeName(cases[i].type));
    EXPECT_EQ(row->Behaviour()->BackgroundImage->color,
              i % 2 == 0 ? engine::Color(0.1f, 0.1f, 0.1f, 1) : engine::Color(0, 0, 0, 1));
    EXPECT_EQ(row->Behaviour()->LogText->color, cases[i].colour);
    EXPECT_EQ(row->Behaviour()->LogText->bold, cases[i].bold);
    EXPECT_EQ(row->Behaviour()->LogText->font, "Arial.ttf");
    EXPECT_FLOAT_EQ(row->Behaviour()->LogText->fontSize, 32);
  }
}

TEST_F(LogsPanelTest, ATappedRowShowsItsMessageBoldAndItsStackTraceInTheDetails) {
  ExpectErrors();
  OpenView();
  igc::InGameConsoleConfig::SetStopAfterAnyException(false);
  TapButton();
  engine::Debug::Write(engine::LogType::Warning, "low on money", "Shop.Buy (at Shop.cpp:12)\nShop.Open");
  engine::Debug::Write(engine::LogType::Exception, "no save file");
  ASSERT_TRUE(WaitFor([] { return igc::InGameConsole::LogCount() == 2; }));
  Frames(3);
  struct Case {
    int row;
    std::string details;
    engine::Color colour;
  };
  const Case cases[] = {
      {0, "<b>low on money</b>\n<size=32>Shop.Buy (at Shop.cpp:12)\nShop.Open</size>", {1, 0.5f, 0.3f, 1}},
      {1, "<b>no save file</b>\n<size=32></size>", {1, 0, 1, 1}},  // an empty stack trace
  };
  auto* details = Logs()->DetailsText();
  for (const auto& c : cases) {
    const float before = details->GetComponent<engine::RectTransform>()->rect().height;
    ASSERT_TRUE(engine::TouchScript::Get().Tap(Logs()->VisibleLogs()[c.row]->Behaviour()->gameObject()));
    Frames(3);
    EXPECT_EQ(details->text, c.details);
    EXPECT_EQ(details->color, c.colour);
    EXPECT_NE(details->GetComponent<engine::RectTransform>()->rect().height, before);
  }
  // The content holds the padding strip and the label's fitted height.
  const auto* content = Logs()->LogDetailScrollRect()->content.Get();
  EXPECT_FLOAT_EQ(content->rect().height, 25 + details->GetComponent<engine::RectTransform>()->rect().height);
}

TEST_F(LogsPanelTest, TheLineAfterTheLimitChangesTheTextsButNotTheRowsOrTheHeight) {
  OpenWithTwoHundred();
  const auto rows = Logs()->VisibleLogs();
  engine::Debug::Log("line 200");
  ASSERT_TRUE(WaitFor([] { return Condition(199) == "line 200"; }));
  Frames(2);
  EXPECT_EQ(Logs()->VisibleLogs(), rows);
  EXPECT_EQ(VisibleIndexes(), Range(0, 23));
  EXPECT_FLOAT_EQ(ContentHeight(), 8400);
  EXPECT_EQ(TextOf(rows[0]), "line 1");
  EXPECT_EQ(TextOf(rows[23]), "line 24");
  for (const auto& row : rows)
    EXPECT_FLOAT_EQ(row->Behaviour()->RowRectangle->anchoredPosition().y, -42.0f * static_cast<float>(row->CurrentLogIndex));
}

TEST_F(LogsPanelTest, ALoweredLimitShrinksTheListAndPoolsTheRowsPastItsEnd) {
  OpenWithTwoHundred();
  igc::InGameConsoleConfig::SetMaxTrackedLogCount(10);
  engine::Debug::Log("line 200");
  ASSERT_TRUE(WaitFor([] { return igc::InGameConsole::LogCount() == 10 && Condition(9) == "line 200"; }));
  Frames(2);
  EXPECT_FLOAT_EQ(ContentHeight(), Logs()->HeightOfLogsView());
  EXPECT_EQ(VisibleIndexes(), Range(0, 9));
  for (const auto& row : Logs()->VisibleLogs()) EXPECT_EQ(TextOf(row), Condition(row->CurrentLogIndex));
  EXPECT_EQ(InGameConsoleLogItemPool::IdleCount(), 14u);
  // No shown row lies below the end of the list.
  std::size_t shown = 0;
  for (auto* row : Logs()->LogsContent()->gameObject()->GetComponentsInChildren<InGameConsoleLogItem::InGameConsoleLogItemBehaviour>())
    shown += row->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 10u);
}

TEST_F(LogsPanelTest, AnExceptionThatStoppedCaptureBeforeTheViewExistedIsShownAtOnce) {
  ExpectErrors();
  ListIds({kTesterId});
  HoldAnswer();
  igc::InGameConsole::InGameConsoleInit();
  Frames(2);
  engine::Debug::Log("loading");
  engine::Debug::LogException("the save is corrupt");
  ASSERT_TRUE(WaitFor([] { return igc::InGameConsole::LogCount() == 2; }));
  EXPECT_FALSE(igc::InGameConsole::IsAttached());
  Answer(kTesterId);
  Frames(4);
  ASSERT_TRUE(View() && Logs());
  // Nothing more is captured, so no notice would lay these rows out.
  EXPECT_EQ(VisibleIndexes(), Range(0, 1));
  EXPECT_EQ(TextOf(Logs()->VisibleLogs()[1]), "the save is corrupt");
  EXPECT_TRUE(Logs()->VisibleLogs()[1]->Behaviour()->LogText->bold);
}

}  // namespace
}  // namespace consoletest
