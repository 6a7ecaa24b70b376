// The engine's record: a fresh start gives the values of the program's first press, and
// two records are equal exactly when every member is, numbers to the bit and texts up to
// their terminator.
#include "engine/quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A record with every member away from its start value, texts filled to the last byte.
enginequantities filledrecord() {
  enginequantities q;
  q.bore = 3.875f, q.stroke = 4.25f, q.dome = -5.0f, q.chamber = 85.0f;
  q.pistonheight = -0.01f, q.gasketid = 3.9f, q.gasketthickness = 0.03f;
  q.intakeclose = 30.0f, q.rodlength = 7.44f;
  q.cubicinches = 50.1f, q.cubiccentimeters = 821.3f, q.compressionratio = 10.05f;
  q.correctedcompression = 9.6f, q.crankingcompression = 207.2f;
  q.calccompression = 0, q.calccorrected = 0;
  std::memset(q.holdingstring, 'h', holdingstringsize - 1);
  q.holdingstring[holdingstringsize - 1] = '\0';
  std::memset(q.errormessagestring, 'e', errormessagesize - 1);
  q.errormessagestring[errormessagesize - 1] = '\0';
  std::memset(q.answerstring, 'a', answerstringsize - 1);
  q.answerstring[answerstringsize - 1] = '\0';
  return q;
}

TEST(freshstart, givesthefirstpressvalues) {
  quantities = filledrecord();
  quantities = {};
  const float inputsandresults[] = {
      quantities.bore, quantities.stroke, quantities.dome, quantities.chamber,
      quantities.pistonheight, quantities.gasketid, quantities.gasketthickness,
      quantities.intakeclose, quantities.rodlength, quantities.cubicinches,
      quantities.cubiccentimeters, quantities.compressionratio,
      quantities.correctedcompression, quantities.crankingcompression};
  for (float value : inputsandresults) {
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(std::signbit(value));
  }
  EXPECT_EQ(quantities.calccompression, 1);
  EXPECT_EQ(quantities.calccorrected, 1);
  EXPECT_STREQ(quantities.holdingstring, "");
  EXPECT_STREQ(quantities.errormessagestring, "");
  EXPECT_STREQ(quantities.answerstring, "");
}

// One member changed, each in turn: a comparison that left any member out would miss it.
struct memberchange {
  const char* member;
  void (*change)(enginequantities* q);
};

const memberchange memberchanges[] = {
    {"bore", [](enginequantities* q) { q->bore = 3.8125f; }},
    {"stroke", [](enginequantities* q) { q->stroke = 4.0f; }},
    {"dome", [](enginequantities* q) { q->dome = 5.0f; }},
    {"chamber", [](enginequantities* q) { q->chamber = 78.0f; }},
    {"pistonheight", [](enginequantities* q) { q->pistonheight = 0.01f; }},
    {"gasketid", [](enginequantities* q) { q->gasketid = 3.875f; }},
    {"gasketthickness", [](enginequantities* q) { q->gasketthickness = 0.04f; }},
    {"intakeclose", [](enginequantities* q) { q->intakeclose = 31.0f; }},
    {"rodlength", [](enginequantities* q) { q->rodlength = 7.0f; }},
    {"cubicinches", [](enginequantities* q) { q->cubicinches = 50.2f; }},
    {"cubiccentimeters", [](enginequantities* q) { q->cubiccentimeters = 821.4f; }},
    {"compressionratio", [](enginequantities* q) { q->compressionratio = 10.06f; }},
    {"correctedcompression", [](enginequantities* q) { q->correctedcompression = 9.7f; }},
    {"crankingcompression", [](enginequantities* q) { q->crankingcompression = 207.3f; }},
    {"calccompression", [](enginequantities* q) { q->calccompression = 1; }},
    {"calccorrected", [](enginequantities* q) { q->calccorrected = 1; }},
    // The first and the last character of each full-length text.
    {"holdingstring first", [](enginequantities* q) { q->holdingstring[0] = 'x'; }},
    {"holdingstring last",
     [](enginequantities* q) { q->holdingstring[holdingstringsize - 2] = 'x'; }},
    {"errormessagestring first", [](enginequantities* q) { q->errormessagestring[0] = 'x'; }},
    {"errormessagestring last",
     [](enginequantities* q) { q->errormessagestring[errormessagesize - 2] = 'x'; }},
    {"answerstring first", [](enginequantities* q) { q->answerstring[0] = 'x'; }},
    {"answerstring last",
     [](enginequantities* q) { q->answerstring[answerstringsize - 2] = 'x'; }},
    // A shorter text is another text.
    {"answerstring shortened", [](enginequantities* q) { q->answerstring[100] = '\0'; }},
};

TEST(equality, seeseverymember) {
  const enginequantities original = filledrecord();
  EXPECT_TRUE(original == original);
  EXPECT_FALSE(original != original);
  for (const memberchange& c : memberchanges) {
    enginequantities changed = original;
    c.change(&changed);
    EXPECT_FALSE(changed == original) << c.member;
    EXPECT_TRUE(changed != original) << c.member;
  }
}

// 0 and -0 compare equal as numbers but print differently ("0.00", "-0.00").
TEST(equality, tellssignedzerosapart) {
  enginequantities positive;
  enginequantities negative;
  negative.dome = -0.0f;
  EXPECT_FALSE(positive == negative);
  EXPECT_TRUE(negative == enginequantities(negative));
}

// A snapshot taken of a record holding a NaN still equals the record.
TEST(equality, snapshotwithnotanumberequalsitself) {
  quantities = filledrecord();
  quantities.crankingcompression = std::nanf("");
  quantities.pistonheight = -std::nanf("");
  const enginequantities snapshot = quantities;
  EXPECT_TRUE(snapshot == quantities);
}

// What lies past a text's terminator is left over from a longer earlier text; no reader
// sees it, so it makes no difference.
TEST(equality, ignoresbytespasttheterminator) {
  enginequantities longer = filledrecord();
  enginequantities shorter = longer;
  longer.answerstring[3] = '\0';
  shorter.answerstring[3] = '\0';
  std::memset(shorter.answerstring + 4, 'z', 50);
  shorter.holdingstring[0] = '\0';
  longer.holdingstring[0] = '\0';
  longer.holdingstring[1] = 'q';
  EXPECT_TRUE(longer == shorter);
}

}  // namespace
