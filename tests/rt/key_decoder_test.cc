/*
 * Feeds raw terminal bytes to a KeyDecoder and checks the keys that come out. Feed takes bytes
 * with their time of arrival, and Next hands out one key at a time; between them the decoder holds
 * an ESC or an unfinished sequence until its wait has passed. Time is an argument, so the tests
 * need no real delay. The tables of encodings go through Decode, which lets held bytes settle,
 * while the tests of timing and split input call Feed and Next themselves.
 */
#include "rt/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// Feeds `bytes` at once and takes every key, letting held bytes settle.
std::vector<Key> Decode(std::string_view bytes, KeyDecoder* d = nullptr) {
  // A new decoder for each call keeps held bytes of one case out of the next; a decoder passed in
  // keeps its added sequences and held bytes.
  KeyDecoder local;
  if (!d) d = &local;
  d->Feed(bytes, 1000);
  std::vector<Key> keys;
  // Next is asked for the moment the wait ends, 50 ms after the feed, so even a lone ESC at the
  // end of the bytes comes out.
  Key k;
  while (d->Next(1000 + KeyDecoder::kEscWaitMs, &k)) keys.push_back(k);
  return keys;
}

struct Case {
  const char* name;
  // A std::string and not a const char*, since one case starts with a NUL byte and gives its
  // length.
  std::string bytes;
  std::vector<Key> keys;
};

void ExpectCases(const std::vector<Case>& cases) {
  // A dropped sequence leaves no key to compare, so many such cases end in a plain character: it
  // must come out alone, with no byte of the sequence before it.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, CharactersAndControlBytes) {
  // A broken UTF-8 lead byte goes alone: the ( after C3 cannot continue it and is kept as a
  // character. Literals are split before b and c because a hex escape would take those letters as
  // further digits.
  ExpectCases({
      {"ascii", "aZ 9~", {'a', 'Z', ' ', '9', '~'}},
      {"utf8 to cp437", "\xC3\xA9\xE2\x94\x80\xC2\xA0", {0x82, 0xC4, 0xFF}},
      {"no cp437 form dropped", "a\xE2\x82\xAC" "b\xF0\x9F\x98\x80" "c", {'a', 'b', 'c'}},
      {"broken utf8 dropped", "\xC3(\xFFx\x80y", {'(', 'x', 'y'}},
      {"enter", "\r", {kEnter}},
      {"ctrl+j is ctrl+enter", "\n", {kCtrlEnter}},
      {"tab", "\t", {kTab}},
      {"backspace", std::string("\x7f\b"), {kBackspace, kBackspace}},
      {"ctrl letters", "\x01\x03\x11\x13\x16\x18\x1a",
       {Ctrl('A'), Ctrl('C'), Ctrl('Q'), Ctrl('S'), Ctrl('V'), Ctrl('X'), Ctrl('Z')}},
      {"other controls dropped", std::string("\x00\x1c\x1f" "a", 4), {'a'}},
  });
}

TEST(KeyDecoder, CursorAndEditKeysInEveryEncoding) {
  // The same key may arrive as ESC [ or ESC O with a letter, or as a number with a tilde, and must
  // give one code. Shift on an arrow is ignored instead of losing the key.
  ExpectCases({
      {"csi arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
      {"ss3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
      {"home end", "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
       {kHome, kEnd, kHome, kEnd, kHome, kEnd, kHome, kEnd}},
      {"edit keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
      {"keypad enter", "\x1bOM", {kEnter}},
      {"shift arrow is arrow", "\x1b[1;2A", {kUp}},
  });
}

TEST(KeyDecoder, FunctionKeysWithF10AsCtrlEsc) {
  // The number after the semicolon is 1 plus the modifiers held: Shift 1, Alt 2, Ctrl 4. So 6 is
  // Ctrl with Shift, which gives CtrlF(5). Only plain F10 becomes kCtrlEsc; with Ctrl it stays
  // CtrlF(10).
  ExpectCases({
      {"ss3 f1-f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
      {"vt220 f1-f5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {F(1), F(2), F(3), F(4), F(5)}},
      {"f6-f12", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {F(6), F(7), F(8), F(9), kCtrlEsc, F(11), F(12)}},
      {"linux console", "\x1b[[A\x1b[[E", {F(1), F(5)}},
      {"ctrl f1 csi", "\x1b[1;5P", {CtrlF(1)}},
      {"alt f4 csi", "\x1b[1;3S", {AltF(4)}},
      {"shift f2 ss3 old form", "\x1bO2Q", {ShiftF(2)}},
      {"ctrl f10", "\x1b[21;5~", {CtrlF(10)}},
      {"alt f12", "\x1b[24;3~", {AltF(12)}},
      {"shift f5", "\x1b[15;2~", {ShiftF(5)}},
      {"ctrl wins over shift", "\x1b[15;6~", {CtrlF(5)}},
  });
}

TEST(KeyDecoder, XtermModifiedCursorKeys) {
  // A Ctrl or Alt combination without a key code is dropped, not reduced to the plain arrow. Lock
  // keys add high bits to the modifier: 69 is 1 + 4 + 64, which counts as Ctrl alone.
  ExpectCases({
      {"ctrl pgup/pgdn", "\x1b[5;5~\x1b[6;5~", {kCtrlPgUp, kCtrlPgDn}},
      {"ctrl left/right", "\x1b[1;5D\x1b[1;5C", {kCtrlLeft, kCtrlRight}},
      {"ctrl home/end", "\x1b[1;5H\x1b[1;5F", {kCtrlHome, kCtrlEnd}},
      {"ctrl shift left", "\x1b[1;6D", {kCtrlLeft}},
      {"ss3 ctrl left", "\x1bO5D", {kCtrlLeft}},
      {"rxvt ctrl keys", "\x1b[5^\x1b[6^\x1bOd\x1bOc", {kCtrlPgUp, kCtrlPgDn, kCtrlLeft, kCtrlRight}},
      {"ctrl up has no code", "\x1b[1;5Ax", {'x'}},
      {"alt arrow has no code", "\x1b[1;3Bx", {'x'}},
      {"caps/num lock bits ignored", "\x1b[5;69~", {kCtrlPgUp}},
  });
}

TEST(KeyDecoder, ModifyOtherKeys) {
  // Here 27 is a fixed first number, the modifier comes second and the character code third:
  // 27;5;99 is Ctrl with c. Ctrl+J gives kCtrlEnter, as the raw line feed does.
  ExpectCases({
      {"ctrl enter", "\x1b[27;5;13~", {kCtrlEnter}},
      {"ctrl esc", "\x1b[27;5;27~", {kCtrlEsc}},
      {"ctrl c", "\x1b[27;5;99~", {Ctrl('C')}},
      {"ctrl shift s", "\x1b[27;6;83~", {Ctrl('S')}},
      {"ctrl j", "\x1b[27;5;106~", {kCtrlEnter}},
      {"alt k", "\x1b[27;3;107~", {Alt('K')}},
      {"shift a", "\x1b[27;2;97~", {'A'}},
      {"shift enter", "\x1b[27;2;13~", {kEnter}},
      {"ctrl tab has no code", "\x1b[27;5;9~x", {'x'}},
  });
}

TEST(KeyDecoder, CsiU) {
  // In this form the character code comes first and the modifier second. Ctrl+M (109) can thus be
  // told from Enter (13), which a raw carriage return does not allow. Modifier 7 is 1 + 2 + 4,
  // Ctrl with Alt, and 9 is 1 + 8, Super; neither has a key code.
  ExpectCases({
      {"ctrl enter", "\x1b[13;5u", {kCtrlEnter}},
      {"ctrl esc", "\x1b[27;5u", {kCtrlEsc}},
      {"esc", "\x1b[27u", {kEsc}},
      {"enter tab backspace", "\x1b[13u\x1b[9u\x1b[127u", {kEnter, kTab, kBackspace}},
      {"ctrl letters", "\x1b[99;5u\x1b[113;5u\x1b[115;5u\x1b[112;5u",
       {Ctrl('C'), Ctrl('Q'), Ctrl('S'), Ctrl('P')}},
      {"ctrl j is ctrl enter", "\x1b[106;5u", {kCtrlEnter}},
      {"ctrl m is ctrl m", "\x1b[109;5u", {Ctrl('M')}},
      {"alt letter and digit", "\x1b[100;3u\x1b[55;3u", {Alt('D'), Alt('7')}},
      {"alt shift letter", "\x1b[121;4u", {Alt('Y')}},
      {"plain and shifted char", "\x1b[97u\x1b[97;2u", {'a', 'A'}},
      {"unicode char", "\x1b[233u", {0x82}},
      {"event type sub-parameter", "\x1b[99;5:1u", {Ctrl('C')}},
      {"lock bits", "\x1b[99;133u", {Ctrl('C')}},
      {"ctrl alt dropped", "\x1b[99;7ux", {'x'}},
      {"super dropped", "\x1b[99;9ux", {'x'}},
      {"ctrl digit dropped", "\x1b[49;5ux", {'x'}},
      {"ctrl f1 tilde", "\x1b[11;5~", {CtrlF(1)}},
  });
}

TEST(KeyDecoder, AltAndUnknownSequences) {
  // A second ESC ends what the first began: ESC ESC [ A is Esc and then Up, and a sequence broken
  // off by a new ESC is lost without harming the new one. The huge parameter does not fit an int,
  // yet the sequence must still be dropped whole.
  ExpectCases({
      {"alt letters", "\x1bk\x1bM\x1b" "3", {Alt('K'), Alt('M'), Alt('3')}},
      {"alt punctuation dropped", "\x1b.x", {'x'}},
      {"alt non-ascii dropped", "\x1b\xC3\xA9x", {'x'}},
      {"esc esc", "\x1b\x1b[A", {kEsc, kUp}},
      {"unknown csi dropped whole", "\x1b[99;99Xy\x1b[1;2;3;4zq", {'y', 'q'}},
      {"unknown tilde dropped", "\x1b[99~a", {'a'}},
      {"bracketed paste marks dropped", "\x1b[200~hi\x1b[201~", {'h', 'i'}},
      {"private reply dropped", "\x1b[?1uz", {'z'}},
      {"broken off csi", "\x1b[1;\x1b[B", {kDown}},
      {"huge parameter", "\x1b[99999999999999999999;5uz", {'z'}},
  });
}

TEST(KeyDecoder, TerminfoSequencesAddToTheTable) {
  KeyDecoder d;
  d.AddSequence("\x1b[G", kPgDn);
  d.AddSequence("\x1b[200z", F(7));
  // The form with ;5 was not added: its Ctrl key follows from the plain sequence that was.
  EXPECT_EQ(Decode("\x1b[G\x1b[1;5G\x1b[200z", &d), (std::vector<Key>{kPgDn, kCtrlPgDn, F(7)}));
}

TEST(KeyDecoder, LoneEscIsToldFromASequenceWithin50ms) {
  KeyDecoder d;
  Key k = 0;
  d.Feed("\x1b", 0);
  EXPECT_TRUE(d.EscPending());
  EXPECT_FALSE(d.Next(0, &k));
  // Held since 0 and asked at 10, the ESC has 50 - 10 = 40 ms left.
  EXPECT_EQ(d.WaitMs(10), 40);
  EXPECT_FALSE(d.Next(49, &k));
  d.Feed("[A", 49);  // the rest of a sequence, in time
  EXPECT_FALSE(d.EscPending());
  ASSERT_TRUE(d.Next(49, &k));
  EXPECT_EQ(k, kUp);
  // -1 means that nothing is held, so there is no time limit to wait for.
  EXPECT_EQ(d.WaitMs(49), -1);

  d.Feed("\x1b", 100);
  // The wait counts from the feed at 100: 149 is still too early, 150 is enough.
  EXPECT_FALSE(d.Next(149, &k));
  ASSERT_TRUE(d.Next(150, &k));
  EXPECT_EQ(k, kEsc);
  d.Feed("[A", 160);  // late: a new start, not the rest
  // The ESC has already been given out as a key, so the bracket is now plain text.
  ASSERT_TRUE(d.Next(160, &k));
  EXPECT_EQ(k, '[');
}

TEST(KeyDecoder, HeldPrefixesSettleAfterTheWait) {
  struct Held {
    const char* bytes;
    std::vector<Key> keys;
  };
  for (const Held& h : std::vector<Held>{
           {"\x1bO", {Alt('O')}},
           {"\x1b[1;5", {}},
           {"\xE2\x94", {}},
           {"\x1b\xC3", {}},
       }) {
    KeyDecoder d;
    d.Feed(h.bytes, 0);
    Key k;
    EXPECT_FALSE(d.Next(KeyDecoder::kEscWaitMs - 1, &k)) << h.bytes;
    // Feeds nothing more and asks at 1050, long after the wait. ESC O by itself then settles as
    // Alt+O, while an unfinished CSI sequence or character is dropped.
    EXPECT_EQ(Decode("", &d), h.keys) << h.bytes;
    EXPECT_EQ(d.WaitMs(1000), -1) << h.bytes;
  }
}

TEST(KeyDecoder, SequenceSplitAcrossReads) {
  KeyDecoder d;
  std::string all = "\x1b[27;5;13~\xE2\x94\x80";
  std::vector<Key> keys;
  for (size_t i = 0; i < all.size(); ++i) {
    // One byte per millisecond keeps all 13 bytes within the wait. Next is asked after each of
    // them and must give no key early: kCtrlEnter is complete with the tenth byte, 0xC4 with the
    // last.
    d.Feed(all.substr(i, 1), static_cast<int64_t>(i));
    Key k;
    while (d.Next(static_cast<int64_t>(i), &k)) keys.push_back(k);
  }
  EXPECT_EQ(keys, (std::vector<Key>{kCtrlEnter, 0xC4}));
}

}  // namespace
}  // namespace rt
