// The form's controls on the Qt window: the widgets show their records, clicks and typing
// reach the layer through its queue, edits refuse what does not fit, disabled fields take
// nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "user32/qt/formcontrols.h"
#include "tests/user32/recorder.h"
#include "tests/user32/qt/qtform.h"

namespace {

// Both helpers give null for a widget of the other kind, which is how the mirror test tells an
// edit from a button.
QAbstractButton* buttonof(QWidget* widget) { return dynamic_cast<QAbstractButton*>(widget); }
QLineEdit* editof(QWidget* widget) { return dynamic_cast<QLineEdit*>(widget); }

// ---- The program's changes, mirrored -----------------------------------------------

struct mirrorcase {
  std::string name;
  // Run on the open dialog. The fields after it give the state that the widget with this id must
  // show afterwards.
  std::function<void(HWND)> change;
  int id;
  QString text;
  bool enabled;
  // Compared only for buttons; an edit's row carries false and it is not looked at.
  bool checked;
};
void PrintTo(const mirrorcase& c, std::ostream* out) { *out << c.name; }

const mirrorcase mirrorcases[] = {
    {"textintoafield", [](HWND d) { SetDlgItemTextA(d, 700, "3.875"); }, 700, "3.875", true,
     false},
    {"enablingkeepstext",
     [](HWND d) {
       // Field 209 starts disabled, as a later test relies on, so the text is written while it is
       // disabled and must survive the enabling.
       SetDlgItemTextA(d, 209, "3.7");
       EnableWindow(GetDlgItem(d, 209), TRUE);
     },
     209, "3.7", true, false},
    {"disablingkeepstext",
     [](HWND d) {
       SetDlgItemTextA(d, 800, "30");
       EnableWindow(GetDlgItem(d, 800), FALSE);
     },
     800, "30", false, false},
    {"checkradiobutton", [](HWND d) { CheckRadioButton(d, 600, 603, 600); }, 600, "Zero", true,
     true},
    {"checkingoneunchecksanother",
     [](HWND d) {
       // CheckRadioButton checks one button and clears the rest of the range, so choosing 603 must
       // take the mark off 601 on the widget too.
       CheckRadioButton(d, 600, 603, 601);
       CheckRadioButton(d, 600, 603, 603);
     },
     601, "Below deck:", true, false},
    {"disabledbutton", [](HWND d) { EnableWindow(GetDlgItem(d, 1), FALSE); }, 1,
     "CALCULATE COMPRESSION RATIO", false, false},
};

class qtmirror : public qtform, public ::testing::WithParamInterface<mirrorcase> {};

TEST_P(qtmirror, TheWidgetShowsWhatTheProgramSet) {
  const mirrorcase& c = GetParam();
  // Nothing is delivered between the change and the checks, so the widget must follow the record
  // at once and not by way of the queue.
  c.change(dialog);
  QWidget* widget = control(c.id);
  EXPECT_EQ(widget->isEnabled(), c.enabled);
  if (QLineEdit* edit = editof(widget)) {
    EXPECT_EQ(edit->text(), c.text);
  } else {
    EXPECT_EQ(buttonof(widget)->text(), c.text);
    EXPECT_EQ(buttonof(widget)->isChecked(), c.checked);
  }
}

INSTANTIATE_TEST_SUITE_P(form, qtmirror, ::testing::ValuesIn(mirrorcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, WritingAFieldNotifiesOnceNotAgainAsTyping) {
  // The one notification comes from the call itself. If the widget's new text were taken for
  // typing, deliver would bring a second EN_CHANGE.
  SetDlgItemTextA(dialog, 700, "3.875");
  deliver();  // the view's new text is posted as no typing either
  EXPECT_EQ(deliveredcommands(), std::vector<deliveredmessage>{commandfrom(
                                     700, EN_CHANGE, GetDlgItem(dialog, 700))});
}

// ---- Clicks --------------------------------------------------------------------------

TEST_F(qtform, AClickAnywhereOnARadioButtonChoosesIt) {
  QWidget* radio = control(207);
  // Two pixels inside the right edge at half height, so x is 78 in a button 80 wide. Qt by itself
  // takes clicks only on the mark and the caption, while a Win32 radio button takes them over its
  // whole rectangle.
  const QPoint farright(radio->width() - 2, radio->height() / 2);
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, farright);
  deliver();
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(207, BN_CLICKED, GetDlgItem(dialog, 207))});
  EXPECT_EQ(IsDlgButtonChecked(dialog, 207), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(focusedid(), 207);
}

TEST_F(qtform, ClickingTheCheckedRadioButtonKeepsItChecked) {
  buttonof(control(204))->click();
  // Both clicks are made before the queue is read. Each must give its own command, and the second
  // must not switch the button off.
  buttonof(control(204))->click();
  deliver();
  EXPECT_EQ(deliveredcommands().size(), 2u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 204), static_cast<UINT>(BST_CHECKED));
  EXPECT_TRUE(buttonof(control(204))->isChecked());
}

TEST_F(qtform, ClickingARadioButtonUnchecksItsGroupOnScreen) {
  buttonof(control(201))->click();
  buttonof(control(208))->click();
  deliver();
  EXPECT_FALSE(buttonof(control(201))->isChecked());
  EXPECT_TRUE(buttonof(control(208))->isChecked());
}

TEST_F(qtform, ThePushButtonSendsCommandOne) {
  QTest::mouseClick(control(1), Qt::LeftButton);
  deliver();
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(1, BN_CLICKED, GetDlgItem(dialog, 1))});
}

TEST_F(qtform, ADisabledRadioButtonTakesNoClick) {
  EnableWindow(GetDlgItem(dialog, 203), FALSE);
  // Drops whatever disabling the button recorded, so that an empty list speaks for the click
  // alone.
  delivered.clear();
  QTest::mouseClick(control(203), Qt::LeftButton);
  deliver();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(IsDlgButtonChecked(dialog, 203), static_cast<UINT>(BST_UNCHECKED));
}

// ---- Typing ----------------------------------------------------------------------------

TEST_F(qtform, TypingStoresTheTextAndNotifiesPerCharacter) {
  focus(800);
  QTest::keyClicks(control(800), "30");
  deliver();
  char text[20];
  // The count leaves out the terminator, while the size of 20 passed in includes it.
  EXPECT_EQ(GetDlgItemTextA(dialog, 800, text, 20), 2u);
  EXPECT_STREQ(text, "30");
  HWND field = GetDlgItem(dialog, 800);
  // One notification per character, though both were typed before anything was delivered.
  EXPECT_EQ(deliveredcommands(), (std::vector<deliveredmessage>{commandfrom(800, EN_CHANGE, field),
                                                                commandfrom(800, EN_CHANGE, field)}));
}

TEST_F(qtform, AFieldRefusesTheCharacterThatWouldNotFit) {
  focus(800);
  const QString typed = QStringLiteral("12345678901234567890");
  QTest::keyClicks(control(800), typed);
  deliver();
  auto* edit = dynamic_cast<formedit*>(control(800));
  const QString kept = edit->text();
  ASSERT_FALSE(kept.isEmpty());
  ASSERT_LT(kept.size(), typed.size()) << "the field is narrower than twenty digits";
  EXPECT_TRUE(typed.startsWith(kept));
  const QFontMetrics metrics(edit->font());
  // Measured here with the font's own metrics, apart from fits, so the two must agree on what the
  // field can show.
  EXPECT_LE(metrics.horizontalAdvance(kept), edit->visibletextwidth()) << "it shows whole";
  EXPECT_TRUE(edit->fits(kept));
  // One character more must be too wide, which proves that the field did not stop early.
  EXPECT_FALSE(edit->fits(typed.left(kept.size() + 1)));
  // Large enough because fewer than twenty characters were kept, which leaves room for the
  // terminator.
  char text[20];
  GetDlgItemTextA(dialog, 800, text, 20);
  EXPECT_EQ(QString::fromUtf8(text), kept) << "the record holds what the field shows";
}

// The record holds the same UTF-8 bytes as a script's typing or a paste would give.
TEST_F(qtform, TypingOutsideLatin1StoresTheCharactersInUtf8) {
  focus(800);
  // Keys that type characters outside ASCII, as a keyboard layout gives them.
  for (const QChar character : QStringLiteral("3\u00e9\u20ac"))
    QTest::sendKeyEvent(QTest::Click, control(800), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  deliver();
  char text[20];
  GetDlgItemTextA(dialog, 800, text, 20);
  EXPECT_STREQ(text, "3\xc3\xa9\xe2\x82\xac");
}

TEST_F(qtform, AFieldWiderThanItsTextCanStillBeShortened) {
  SetDlgItemTextA(dialog, 800, "123456789012345678");  // the program writes past the width
  focus(800);
  control(800)->setFocus();
  // Puts the cursor at the end with nothing selected. With the whole text selected, Backspace
  // would empty the field instead of taking one digit.
  editof(control(800))->end(false);
  // The seventeen digits left may still be wider than the field, so a change that shortens the
  // text must pass even when its result does not fit.
  QTest::keyClick(control(800), Qt::Key_Backspace);
  deliver();
  char text[20];
  GetDlgItemTextA(dialog, 800, text, 20);
  EXPECT_STREQ(text, "12345678901234567");
}

TEST_F(qtform, ADisabledFieldTakesNoFocusAndNoTyping) {
  SetDlgItemTextA(dialog, 209, "3.7");
  // Writing the text notifies as well, so that is dropped before the clicks and keys are tried.
  delivered.clear();
  QTest::mouseClick(control(209), Qt::LeftButton);
  EXPECT_NE(focusedid(), 209);
  // The keys go straight to the widget, whatever has the focus, so the widget itself must ignore
  // them.
  QTest::keyClicks(control(209), "9");
  deliver();
  EXPECT_EQ(editof(control(209))->text(), QStringLiteral("3.7"));
  EXPECT_TRUE(delivered.empty());
}

// ---- Pasting ---------------------------------------------------------------------------

struct pastecase {
  std::string name;
  QString clipboard;
  int limit;  // EM_LIMITTEXT first, or 0
};
void PrintTo(const pastecase& c, std::ostream* out) { *out << c.name; }

const pastecase pastecases[] = {
    {"short", QStringLiteral("3.9"), 0},
    {"overlong", QStringLiteral("4.12345"), 0},
    {"manydigits", QStringLiteral("12345678901234567890"), 0},
    {"cutatthelimit", QStringLiteral("12345"), 2},
    {"firstlineonly", QStringLiteral("4.1\n2"), 0},
    // The limit counts UTF-8 bytes, and a character goes in whole or not at all.
    {"cutbeforeacharacter", QStringLiteral("1234\u00e9"), 5},
    {"outsidelatin1", QStringLiteral("\u20ac\u00e9"), 0},
};

class qtpaste : public qtform, public ::testing::WithParamInterface<pastecase> {};

// Ctrl+V puts in over the selection the longest beginning of the clipboard's first line
// that fits the field and its limit, as a Win32 edit does: it never refuses the whole.
TEST_P(qtpaste, CtrlVPutsInWhatFits) {
  const pastecase& c = GetParam();
  // The limit is set before the text, yet 3.875 may exceed a limit of 2: in Win32 EM_LIMITTEXT
  // holds back what the user enters, not what the program sets.
  if (c.limit != 0) SendMessageA(GetDlgItem(dialog, 700), EM_LIMITTEXT, c.limit, 0);
  SetDlgItemTextA(dialog, 700, "3.875");
  QGuiApplication::clipboard()->setText(c.clipboard);
  focus(700);  // as Tab focuses it: the whole text selected
  // The notification from SetDlgItemTextA goes, so the last check can be met only by the paste.
  delivered.clear();
  QTest::keyClick(control(700), Qt::Key_V, Qt::ControlModifier);
  deliver();
  auto* edit = dynamic_cast<formedit*>(control(700));
  // "4.1\n2" gives "4.1", and text without a line break gives itself.
  const QString line = c.clipboard.section(QLatin1Char('\n'), 0, 0);
  const QString shown = edit->text();
  // Every line starts with the empty string, so without this a refused paste would pass the next
  // check.
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(line.startsWith(shown)) << shown.toStdString();
  EXPECT_TRUE(edit->fits(shown));
  if (shown.size() < line.size()) {
    const qsizetype next = shown.toUtf8().size() + line.mid(shown.size(), 1).toUtf8().size();
    const bool limited = c.limit != 0 && next > c.limit;
    // A shortened paste needs a reason: the next character breaks either the byte limit or the
    // width.
    EXPECT_TRUE(limited || !edit->fits(line.left(shown.size() + 1))) << "one more would fit";
  }
  char text[32];
  GetDlgItemTextA(dialog, 700, text, sizeof text);
  EXPECT_EQ(QString::fromUtf8(text), shown) << "the record holds what the field shows";
  EXPECT_FALSE(deliveredcommands().empty()) << "the dialog hears of the change";
}

INSTANTIATE_TEST_SUITE_P(clipboard, qtpaste, ::testing::ValuesIn(pastecases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, TypingStopsAtTheFieldsLimit) {
  SendMessageA(GetDlgItem(dialog, 800), EM_LIMITTEXT, 2, 0);
  focus(800);
  QTest::keyClicks(control(800), "123");
  // The third digit would make three bytes against a limit of two, so it is refused and the first
  // two stay.
  deliver();
  EXPECT_EQ(editof(control(800))->text(), QStringLiteral("12"));
}

// ---- Destruction -----------------------------------------------------------------------

INT_PTR CALLBACK destroyoncommandtwo(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  // The dialog manager reports Escape as WM_COMMAND with IDCANCEL, which is 2. LOWORD takes the id
  // alone and leaves out the notification code in the high word.
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) DestroyWindow(dialog);
  return FALSE;
}

TEST(qtdestroy, DestroyingTheDialogOnItsEscapeKeyClosesTheWindow) {
  HWND dialog = CreateDialogParamA(testinstance(), MAKEINTRESOURCEA(102), nullptr,
                                   destroyoncommandtwo, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOWDEFAULT);
  // A QPointer turns null when its object is deleted, so the checks at the end can ask about
  // widgets that are gone. Both are fetched while the dialog still exists.
  QPointer<QWidget> window = widgetof(dialog, 800)->window();
  QPointer<QWidget> field = widgetof(dialog, 800);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Escape);
  deliverposted(dialog);
  EXPECT_FALSE(IsWindow(dialog));
  // The window must be hidden at once, but the widget is still there to be asked, since its
  // deletion waits for the pump below.
  EXPECT_FALSE(window->isVisible());
  pumpqt();
  EXPECT_TRUE(window.isNull()) << "the widgets are deleted once the handler has returned";
  EXPECT_TRUE(field.isNull());
}

}  // namespace
