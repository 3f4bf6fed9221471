// Character checks of text fields: none, integer (digits and a leading "-") and decimal (as
// integer, plus one "." or ","), applied to each character as it is typed.
#include <gtest/gtest.h>

#include "platform/engine/ui/InputField.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

using Check = InputField::CharacterValidation;

class InputFieldCharacterCheckTest : public EngineFixture {
 protected:
  InputField* Field(Check check, const std::string& text) {
    auto* field = MakeImage(MakeCanvas()->transform(), "Field", 0, 0, 400, 100)->gameObject()->AddComponent<InputField>();
    field->characterValidation = check;
    field->SetText(text);
    // Must be off before the field is activated; otherwise the first typed character would replace
    // the starting text instead of going in at the caret.
    field->onFocusSelectAll = false;
    field->ActivateInputField();
    return field;
  }
};

TEST_F(InputFieldCharacterCheckTest, RefusedCharactersAreDroppedAsTheyAreTyped) {
  struct Case {
    Check check;
    const char* start;
    int caret;  // -1: at the end
    const char* typed;
    const char* expected;
  };
  // Each character is judged against the text as it stands at that moment, and a refusal doesn't
  // end the typing. For "1.5" with ".2" typed, the second separator is dropped and the 2 still
  // goes in, giving "1.52".
  const Case cases[] = {
      {Check::None, "", -1, "a-1.,x", "a-1.,x"},
      {Check::Integer, "", -1, "-12", "-12"},
      {Check::Integer, "", -1, "1a2b3", "123"},
      {Check::Integer, "12", -1, "-", "12"},            // a sign only in front
      {Check::Integer, "12", 0, "-", "-12"},
      {Check::Integer, "-12", 0, "-", "-12"},           // one sign
      {Check::Integer, "-12", 0, "5", "-12"},           // nothing before the sign
      {Check::Integer, "", -1, "1.5", "15"},
      {Check::Integer, "", -1, "1 000", "1000"},
      {Check::Decimal, "", -1, "1,5", "1,5"},
      {Check::Decimal, "", -1, "-1.5", "-1.5"},
      {Check::Decimal, "1.5", -1, ".2", "1.52"},        // one separator only
      {Check::Decimal, "1,5", -1, ".", "1,5"},
      {Check::Decimal, "", -1, "1e5", "15"},
      {Check::Decimal, "", -1, "\xC3\xA9" "7", "7"},     // a non-ASCII letter refused whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
    InputField* field = Field(c.check, c.start);
    if (c.caret >= 0) field->SetCaretPosition(c.caret);
    field->TypeText(c.typed);
    EXPECT_EQ(field->text(), c.expected);
    DestroyImmediate(field->gameObject());
  }
}

TEST_F(InputFieldCharacterCheckTest, ARefusedCharacterKeepsTheSelectionAndTheCaretFollowsWhatWentIn) {
  InputField* field = Field(Check::Integer, "42");
  // The field was focused with select-all off, so it has to lose the focus and gain it again for
  // the setting to work.
  field->DeactivateInputField();
  field->onFocusSelectAll = true;
  field->ActivateInputField();  // the whole text selected
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field->TypeText("x");
  EXPECT_EQ(field->text(), "42") << "a refused character replaces nothing";
  // Anchor 0 and caret 2 span both characters of "42", so the selection is unchanged.
  EXPECT_EQ(field->selectionAnchorPosition(), 0);
  EXPECT_EQ(field->caretPosition(), 2);
  EXPECT_TRUE(changes.empty());
  // The "-" replaces the selected "42" and the 7 follows it, which leaves the caret at 2.
  field->TypeText("-7");
  EXPECT_EQ(field->text(), "-7") << "the selection replaced, so the sign is in front";
  EXPECT_EQ(field->caretPosition(), 2);
  field->SetText("abc");
  EXPECT_EQ(field->text(), "abc") << "text set by code is not checked";
  // Typing two characters in one TypeText call reports a single change with the final text. The
  // starting "42" is absent because the listener was added after it was set.
  EXPECT_EQ(changes, (std::vector<std::string>{"-7", "abc"}));
}

}  // namespace
