/*
 * Pins down how a receiver pattern decides whether it accepts a sent event: scope first, then the
 * sender id unless the scope is Internal, then the event id under one of five comparisons. A table
 * of rows feeds two tests, one with fresh objects and one that reuses and overwrites them, so
 * remembered comparison results cannot go stale unnoticed. Later tests cover Unicode case folding,
 * default-constructed patterns, which events count as sendable, and typed events seen through a
 * base reference. The last group drives a selector whose matching also moves its index, so there
 * the order of calls decides the result.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/events/TweenEvents.h"

namespace Vantry::Pretend {
namespace {

using CT = ComparisonType;
using ES = EventScope;

// One row: a pattern, an event, how the event is delivered and the expected answer. Rows are
// filled by position, so a field inserted in the middle shifts the meaning of what follows it in
// the table.
struct MatchCase {
    const char* name;
    // pattern
    ES type;
    // An empty string here is a real pattern: it equals only an empty id under Match, but is
    // contained in, and starts, any id.
    const char* evPattern;
    CT evCompare;
    const char* senderPattern;
    CT senderCompare;
    // sent event and delivery
    const char* sentSender;
    const char* sentEvent;
    ES scope;
    // When true, neither the scope nor the sender id is compared, as the "ignore scope" row shows
    // with both of them differing and a match still expected.
    bool ignoreScope;
    bool matches;
};

// Gives rows a comparison value that has no named enumerator, such as 5, -1 or 9, the way a
// damaged number in scene data might arrive.
ComparisonType Raw(int v) {
    return static_cast<ComparisonType>(v);
}

// Row order matters to the rewriting test, which writes each row over the one before it. Match and
// NotEqual ignore case while Contain, StartsWith and EndsWith respect it, so most comparisons have
// a row with a case difference.
const MatchCase kMatchCases[] = {
    // Scope: a pattern accepts exactly its own scope.
    {"global rejects sibling", ES::Global, "ev_a", CT::Match, "s", CT::Match, "s", "ev_a", ES::Sibling, false,
     false},
    {"global rejects internal", ES::Global, "ev_a", CT::Match, "s", CT::Match, "s", "ev_a", ES::Internal,
     false, false},
    {"global accepts global", ES::Global, "ev_a", CT::Match, "s", CT::Match, "s", "ev_a", ES::Global, false,
     true},
    {"sibling rejects global", ES::Sibling, "ev_a", CT::Match, "s", CT::Match, "s", "ev_a", ES::Global, false,
     false},
    {"sibling accepts sibling", ES::Sibling, "ev_a", CT::Match, "s", CT::Match, "s", "ev_a", ES::Sibling,
     false, true},
    // Internal does not look at the sender id; the others do.
    {"internal ignores sender", ES::Internal, "ev_a", CT::Match, "other", CT::Match, "me", "ev_a",
     ES::Internal, false, true},
    {"global checks sender", ES::Global, "ev_a", CT::Match, "other", CT::Match, "me", "ev_a", ES::Global,
     false, false},
    {"sibling sender contain", ES::Sibling, "ev_a", CT::Match, "sp", CT::Contain, "sponge2", "ev_a",
     ES::Sibling, false, true},
    {"sender match ignores case", ES::Global, "ev_a", CT::Match, "SPONGE", CT::Match, "sponge", "ev_a",
     ES::Global, false, true},
    // The five comparisons on the event id, with case differences.
    {"match same", ES::Internal, "ev_clean", CT::Match, "", CT::Match, "", "ev_clean", ES::Internal, false,
     true},
    {"match case", ES::Internal, "EV_Clean", CT::Match, "", CT::Match, "", "ev_clean", ES::Internal, false,
     true},
    {"match other", ES::Internal, "ev_clean", CT::Match, "", CT::Match, "", "ev_cleaned", ES::Internal, false,
     false},
    {"notequal case", ES::Internal, "EV_Clean", CT::NotEqual, "", CT::Match, "", "ev_clean", ES::Internal,
     false, false},
    {"notequal other", ES::Internal, "ev_clean", CT::NotEqual, "", CT::Match, "", "ev_dirty", ES::Internal,
     false, true},
    {"contain", ES::Internal, "spot", CT::Contain, "", CT::Match, "", "ev_spot_3", ES::Internal, false, true},
    {"contain case", ES::Internal, "SPOT", CT::Contain, "", CT::Match, "", "ev_spot_3", ES::Internal, false,
     false},
    {"starts", ES::Internal, "ev_spot", CT::StartsWith, "", CT::Match, "", "ev_spot_3", ES::Internal, false,
     true},
    {"starts case", ES::Internal, "EV_spot", CT::StartsWith, "", CT::Match, "", "ev_spot_3", ES::Internal,
     false, false},
    {"starts not prefix", ES::Internal, "spot", CT::StartsWith, "", CT::Match, "", "ev_spot_3", ES::Internal,
     false, false},
    {"ends", ES::Internal, "_3", CT::EndsWith, "", CT::Match, "", "ev_spot_3", ES::Internal, false, true},
    {"ends case", ES::Internal, "_done", CT::EndsWith, "", CT::Match, "", "ev_spot_DONE", ES::Internal, false,
     false},
    {"ends longer pattern", ES::Internal, "xev_spot_3", CT::EndsWith, "", CT::Match, "", "ev_spot_3",
     ES::Internal, false, false},
    // Empty patterns.
    {"contain empty", ES::Internal, "", CT::Contain, "", CT::Match, "", "ev_any", ES::Internal, false, true},
    {"starts empty", ES::Internal, "", CT::StartsWith, "", CT::Match, "", "ev_any", ES::Internal, false,
     true},
    {"match empty vs id", ES::Internal, "", CT::Match, "", CT::Match, "", "ev_any", ES::Internal, false,
     false},
    {"match empty vs empty", ES::Internal, "", CT::Match, "", CT::Match, "", "", ES::Internal, false, true},
    {"notequal empty", ES::Internal, "", CT::NotEqual, "", CT::Match, "", "ev_any", ES::Internal, false,
     true},
    // ignoreScope: only the event id counts.
    {"ignore scope", ES::Global, "ev_a", CT::Match, "nobody", CT::Match, "me", "ev_a", ES::Internal, true,
     true},
    {"ignore scope bad id", ES::Global, "ev_a", CT::Match, "me", CT::Match, "me", "ev_b", ES::Global, true,
     false},
    // Comparison values outside 0..4 never match.
    {"ev compare 5", ES::Internal, "ev_a", Raw(5), "", CT::Match, "", "ev_a", ES::Internal, false, false},
    {"ev compare -1", ES::Internal, "ev_a", Raw(-1), "", CT::Match, "", "ev_a", ES::Internal, false, false},
    {"sender compare 9", ES::Global, "ev_a", CT::Match, "me", Raw(9), "me", "ev_a", ES::Global, false, false},
    {"scope out of range", static_cast<ES>(7), "ev_a", CT::Match, "", CT::Match, "", "ev_a", ES::Internal,
     false, false},
};

TEST(EventMatchTest, MatchesTable) {
    for (const MatchCase& c : kMatchCases) {
        // A new pattern for each row, so nothing remembered from an earlier comparison can
        // influence this one.
        BaseReceiverEv pattern;
        pattern.m_type = c.type;
        pattern.m_eventId = c.evPattern;
        pattern.m_compareEvType = c.evCompare;
        pattern.m_senderId = c.senderPattern;
        pattern.m_compareSenderType = c.senderCompare;
        const BaseSenderEv sent(c.sentSender, c.sentEvent);
        // The row's name goes into the failure text, and EXPECT lets the remaining rows run after
        // a mismatch.
        EXPECT_EQ(pattern.Matches(sent, c.scope, c.ignoreScope), c.matches) << c.name;
    }
}

// The table again with each pattern and event used many times over (so whatever is worked out at the first
// comparison is used again), then with every id rewritten in place to the next case's.
TEST(EventMatchTest, PatternsAndEventsUsedAgainAndRewrittenInPlaceAnswerAsNew) {
    // Both lists are filled completely before the first comparison, since growing a vector moves
    // its elements and would mix that effect into the test.
    std::vector<BaseReceiverEv> patterns;
    std::vector<BaseSenderEv> sent;
    for (const MatchCase& c : kMatchCases) {
        // The reference holds only until the next emplace_back, which may reallocate, so it is not
        // kept past this pass of the loop.
        BaseReceiverEv& p = patterns.emplace_back();
        p.m_type = c.type;
        p.m_eventId = c.evPattern;
        p.m_compareEvType = c.evCompare;
        p.m_senderId = c.senderPattern;
        p.m_compareSenderType = c.senderCompare;
        sent.emplace_back(c.sentSender, c.sentEvent);
    }
    // The first round may work something out and remember it; the second has to give the same
    // answers from whatever was kept.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < patterns.size(); ++i) {
            const MatchCase& c = kMatchCases[i];
            EXPECT_EQ(patterns[i].Matches(sent[i], c.scope, c.ignoreScope), c.matches) << c.name;
        }
    }
    const size_t n = std::size(kMatchCases);
    for (size_t i = 0; i < n; ++i) {
        // The modulo wraps the last row round to the first, so each object is rewritten once. For
        // i = 0, "global rejects sibling" turns into "global rejects internal".
        const MatchCase& next = kMatchCases[(i + 1) % n];
        patterns[i].m_type = next.type;
        // Assigning into the existing string can reuse its buffer, so neither the string's address
        // nor, often, its data pointer reveals that the text has changed.
        patterns[i].m_eventId.assign(next.evPattern);
        patterns[i].m_compareEvType = next.evCompare;
        patterns[i].m_senderId.assign(next.senderPattern);
        patterns[i].m_compareSenderType = next.senderCompare;
        sent[i].m_senderId.assign(next.sentSender);
        sent[i].m_eventId.assign(next.sentEvent);
        // The answer must be that of the row written in, even though this same pair answered for
        // its old row twice already.
        EXPECT_EQ(patterns[i].Matches(sent[i], next.scope, next.ignoreScope), next.matches)
            << next.name << " written over " << kMatchCases[i].name;
    }
}

// Alternates matching with edits to one pattern and one event, so each expectation depends on the
// edits before it. The ids are UTF-8, where letters that fold together may differ in byte length.
TEST(EventMatchTest, IdsChangedAfterMatchingAndLettersBeyondAscii) {
    BaseReceiverEv pattern;
    pattern.m_type = EventScope::Global;
    pattern.m_senderId = "Schw\xC3\x84mme";                     // SchwÄmme
    pattern.m_eventId = "ev_\xCE\xA3\xCE\x91";                  // ev_ΣΑ
    BaseSenderEv ev("schw\xC3\xA4mme", "EV_\xCF\x83\xCE\xB1");  // schwämme, EV_σα
    EXPECT_TRUE(pattern.Matches(ev, EventScope::Global));
    // A letter of the event changed in place, the length kept.
    ev.m_eventId[3] = 'x';
    // Index 3 is the first byte after "EV_", the lead byte of the two-byte sigma. Overwriting it
    // leaves a stray continuation byte, so the comparison also has to cope with malformed UTF-8.
    EXPECT_FALSE(pattern.Matches(ev, EventScope::Global));
    ev.m_eventId = "ev_\xCF\x82\xCE\xB1";  // final sigma folds as sigma
    EXPECT_TRUE(pattern.Matches(ev, EventScope::Global));
    // The pattern's sender changed after it matched; the Kelvin sign is one "k" of three bytes.
    pattern.m_senderId =
        "\xE2\x84\xAA"
        "id";
    // The event still carries "schwämme" as its sender, so only the sender comparison can fail
    // here.
    EXPECT_FALSE(pattern.Matches(ev, EventScope::Global));
    // Five bytes in the pattern against three in the event, yet equal after folding. A shortcut
    // that compares byte lengths first would wrongly reject this pair.
    ev.m_senderId = "KID";
    EXPECT_TRUE(pattern.Matches(ev, EventScope::Global));
    // A copy goes its own way.
    BaseReceiverEv copy = pattern;
    // Appending to the copy must not disturb the pattern it came from, including anything the copy
    // took over from earlier matches.
    copy.m_eventId += "_2";
    EXPECT_FALSE(copy.Matches(ev, EventScope::Global));
    EXPECT_TRUE(pattern.Matches(ev, EventScope::Global));
    // The ids still fold to the same text, so turning the comparison to NotEqual flips the answer
    // to false without any id being touched.
    pattern.m_compareEvType = ComparisonType::NotEqual;
    EXPECT_FALSE(pattern.Matches(ev, EventScope::Global));
    EXPECT_FALSE(copy.Matches(ev, EventScope::Global));
    // The copy's id ends in "_2" and differs from the event's, so it fails under Match and passes
    // under NotEqual.
    copy.m_compareEvType = ComparisonType::NotEqual;
    EXPECT_TRUE(copy.Matches(ev, EventScope::Global));
}

// A default-constructed pattern behaves as Internal with an empty event id compared by Match. The
// selector tests below rely on these defaults, as they set no scope or comparison.
TEST(EventMatchTest, ZeroedPatternAcceptsInternalEmptyEventOnly) {
    const BaseReceiverEv pattern;
    EXPECT_TRUE(pattern.Matches(BaseSenderEv("someone", ""), EventScope::Internal));
    EXPECT_FALSE(pattern.Matches(BaseSenderEv("someone", "ev_x"), EventScope::Internal));
    // Both ids are empty on both sides, which leaves the scope as the only reason to refuse.
    EXPECT_FALSE(pattern.Matches(BaseSenderEv("", ""), EventScope::Global));
}

// One non-empty id of either kind is enough to make an event sendable.
TEST(EventMatchTest, SendableAndText) {
    EXPECT_TRUE(BaseSenderEv("sender", "").IsSendable());
    EXPECT_TRUE(BaseSenderEv("ev_only").IsSendable());
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_FALSE(BaseSenderEv("", "").IsSendable());
    // The one-argument constructor fills the event id and leaves the sender empty, the reverse of
    // the first position in the two-argument form.
    EXPECT_EQ(BaseSenderEv("ev_only").m_senderId, "");
    EXPECT_EQ(BaseSenderEv("tap", "ev_tap").ToString(), "Event ID = ev_tap, Sender ID = tap");
}

// A typed event made from a configured one keeps both ids and its own type when passed as a base reference.
TEST(EventMatchTest, TypedSenderCopiesIdsAndIsNotSliced) {
    const BaseSenderEv configured("dice", "ev_roll_");
    // Built from the plain event, so the ids come from configuration and the numbers are added
    // afterwards.
    RandomNumberSenderEv typed(configured);
    typed.m_minNumber = 1;
    typed.m_maxNumber = 6;
    const BaseSenderEv& asBase = typed;
    EXPECT_EQ(asBase.m_senderId, "dice");
    EXPECT_EQ(asBase.m_eventId, "ev_roll_");
    const auto* back = dynamic_cast<const RandomNumberSenderEv*>(&asBase);
    // A fatal check, because the next expectation dereferences the pointer.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_maxNumber, 6);
    EXPECT_EQ(dynamic_cast<const TweenSenderEv*>(&asBase), nullptr);
}

// Builds a selector with three patterns stepping by +1, -1 and a huge amount. The patterns keep
// their default scope and so listen to Internal events only.
SelectArrayEv MakeSelector(std::vector<std::string> ids) {
    SelectArrayEv sel;
    sel.m_ids = std::move(ids);
    SelectableEv next;
    next.m_eventId = "ev_next";
    next.m_delta = 1;
    SelectableEv back;
    back.m_eventId = "ev_back";
    back.m_delta = -1;
    SelectableEv jump;
    jump.m_eventId = "ev_jump";
    // The largest 32-bit signed integer: added to any index above 0 in plain int arithmetic it
    // would overflow, so the step has to be limited without forming that sum.
    jump.m_delta = 2147483647;
    sel.m_selectEvs = {next, back, jump};
    return sel;
}

// The index runs 0, 0 (back is held), 1, 2, 2 (next is held), 1, then 2 after the jump. Matches is
// what moves it, so each call inside an EXPECT is also a step.
TEST(SelectArrayEvTest, StepsStayWithinTheIds) {
    SelectArrayEv sel = MakeSelector({"red", "green", "blue"});
    const BaseSenderEv next("ev_next");
    const BaseSenderEv back("ev_back");
    EXPECT_EQ(sel.GetSelected(), "red");
    // A matching event is reported as accepted even when the index is already at the end and
    // cannot move.
    EXPECT_TRUE(sel.Matches(back, EventScope::Internal));
    EXPECT_EQ(sel.GetSelected(), "red");
    EXPECT_TRUE(sel.Matches(next, EventScope::Internal));
    EXPECT_TRUE(sel.Matches(next, EventScope::Internal));
    EXPECT_TRUE(sel.Matches(next, EventScope::Internal));
    EXPECT_EQ(sel.GetSelected(), "blue");
    EXPECT_TRUE(sel.Matches(back, EventScope::Internal));
    EXPECT_EQ(sel.GetSelected(), "green");
    EXPECT_TRUE(sel.Matches(BaseSenderEv("ev_jump"), EventScope::Internal));
    EXPECT_EQ(sel.GetSelected(), "blue");
    EXPECT_FALSE(sel.Matches(BaseSenderEv("ev_other"), EventScope::Internal));
    EXPECT_FALSE(sel.Matches(next, EventScope::Global));
    // Neither the unknown id nor the wrong scope may change the index.
    EXPECT_EQ(sel.Index(), 2);
}

TEST(SelectArrayEvTest, SetSelectedTakesTheLastEqualIdOrKeeps) {
    SelectArrayEv sel = MakeSelector({"Red", "green", "RED", "blue"});
    // "Red" at 0 and "RED" at 2 both equal "red" when case is ignored; the later one wins.
    sel.SetSelected("red");
    EXPECT_EQ(sel.Index(), 2);
    sel.SetSelected("purple");
    EXPECT_EQ(sel.Index(), 2);
    // The stored spelling comes back, not the one passed to SetSelected.
    EXPECT_EQ(sel.GetSelected(), "RED");
}

TEST(SelectArrayEvTest, WithoutIdsNeverMatchesAndSelectsNothing) {
    SelectArrayEv sel = MakeSelector({});
    // With no ids there is nothing to step through, so even an event that fits one of the patterns
    // is refused.
    EXPECT_FALSE(sel.Matches(BaseSenderEv("ev_next"), EventScope::Internal));
    EXPECT_EQ(sel.GetSelected(), "");
    sel.SetSelected("red");
    // An empty list yields an empty string instead of reading an element that does not exist.
    EXPECT_EQ(sel.GetSelected(), "");
}

}  // namespace
}  // namespace Vantry::Pretend
