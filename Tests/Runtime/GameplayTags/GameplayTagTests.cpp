// Single tags: comparison, hierarchy and parents.
#include "GameplayTagsTestFixture.h"

#include "Containers/Set.h"

using VaroTest::ToUtf8;

namespace
{
	// Checks what a single tag answers about itself and about other tags: matching, equality,
	// ordering, hashing and its chain of parents. The matching test walks a table of pairs and
	// puts each pair through the direct calls and through a container holding just the second tag,
	// so both routes must agree. The later tests build tags with the fixture's Tag helper, or
	// register them natively when the names are not in the fixture project's list. Parent and
	// depth results are judged by whole dot-separated segments, never by characters.
	struct FMatchRow
	{
		const TCHAR* Tag;      // null: the empty tag
		const TCHAR* Other;    // null: the empty tag
		// True when Other is Tag itself or one of its parents; the reverse direction fails, so
		// "Spawn" does not match "Spawn.Type.Square".
		bool bMatches;         // Tag.MatchesTag(Other)
		bool bMatchesExact;    // Tag.MatchesTagExact(Other)
		// Counts the leading segments both names share, whichever is longer. "Spawn.Typed" and
		// "Spawn.Type" give 1, because "Typed" and "Type" are different segments despite their
		// common letters.
		int32 Depth;           // Tag.MatchesTagDepth(Other)
	};
} // namespace

TEST_F(GameplayTagTest, MatchesTagIsHierarchicalAndMatchesTagExactIsNot)
{
	const FMatchRow Rows[] = {
		{TEXT("Spawn.Type.Square"), TEXT("Spawn.Type.Square"), true, true, 3},
		{TEXT("Spawn.Type.Square"), TEXT("Spawn.Type"), true, false, 2},
		{TEXT("Spawn.Type.Square"), TEXT("Spawn"), true, false, 1},
		{TEXT("Spawn.Type"), TEXT("Spawn.Type.Square"), false, false, 2},
		{TEXT("Spawn"), TEXT("Spawn.Type.Square"), false, false, 1},
		{TEXT("Spawn.Type.Square"), TEXT("Spawn.Type.Circle"), false, false, 2},
		{TEXT("Spawn.Typed"), TEXT("Spawn.Type"), false, false, 1},
		{TEXT("Spawn.Type"), TEXT("Spawn.Typed"), false, false, 1},
		{TEXT("Effect.Burn"), TEXT("Spawn"), false, false, 0},
		{TEXT("Spawn.Type"), nullptr, false, false, 0},
		{nullptr, TEXT("Spawn.Type"), false, false, 0},
		{nullptr, nullptr, false, false, 0},
	};
	for (const FMatchRow& Row : Rows)
	{
		const FString Trace = FString::Printf(TEXT("%s vs %s"), Row.Tag ? Row.Tag : TEXT("(empty)"), Row.Other ? Row.Other : TEXT("(empty)"));
		SCOPED_TRACE(*Trace);
		const FGameplayTag A = Row.Tag ? Tag(Row.Tag) : FGameplayTag();
		const FGameplayTag B = Row.Other ? Tag(Row.Other) : FGameplayTag();
		EXPECT_EQ(A.MatchesTag(B), Row.bMatches);
		EXPECT_EQ(A.MatchesTagExact(B), Row.bMatchesExact);
		EXPECT_EQ(A.MatchesTagDepth(B), Row.Depth);
		// For the empty tag this container has no tags, so MatchesAny must answer false there just
		// as MatchesTag does.
		const FGameplayTagContainer JustB = B.GetSingleTagContainer();
		EXPECT_EQ(A.MatchesAny(JustB), Row.bMatches);
		EXPECT_EQ(A.MatchesAnyExact(JustB), Row.bMatchesExact);
	}
}

TEST_F(GameplayTagTest, TagsCompareAndHashByNameIgnoringCase)
{
	const FGameplayTag Square = Tag(TEXT("Spawn.Type.Square"));
	const FGameplayTag Lower = Tag(TEXT("spawn.type.square"));
	EXPECT_EQ(Square, Lower);
	EXPECT_FALSE(Square != Lower);
	EXPECT_NE(Square, Tag(TEXT("Spawn.Type.Circle")));
	EXPECT_NE(Square, FGameplayTag());
	EXPECT_EQ(FGameplayTag(), FGameplayTag::EmptyTag);

	EXPECT_TRUE(Tag(TEXT("Effect.Burn")) < Tag(TEXT("spawn")));
	EXPECT_TRUE(Tag(TEXT("Spawn.Type.Circle")) < Tag(TEXT("Spawn.Type.Square")));
	// In a case-sensitive order 'S' sorts before 's' and this would be true; equal tags must not
	// be less than each other.
	EXPECT_FALSE(Square < Lower);

	TSet<FGameplayTag> Set;
	Set.Add(Square);
	Set.Add(Lower);
	// The set finds duplicates by hash and then by equality, so one element means both spellings
	// also hash alike.
	EXPECT_EQ(Set.Num(), 1);
	EXPECT_TRUE(Set.Contains(Tag(TEXT("SPAWN.TYPE.SQUARE"))));
}

TEST_F(GameplayTagTest, TheEmptyTagIsNotValid)
{
	const FGameplayTag Empty;
	EXPECT_FALSE(Empty.IsValid());
	EXPECT_TRUE(Empty.GetTagName().IsNone());
	// An empty tag prints as "None", not as an empty string.
	EXPECT_EQ(ToUtf8(Empty.ToString()), "None");
	EXPECT_FALSE(Empty.RequestDirectParent().IsValid());
	EXPECT_TRUE(Empty.GetGameplayTagParents().IsEmpty());
	EXPECT_TRUE(Empty.GetSingleTagContainer().IsEmpty());
	EXPECT_FALSE(FGameplayTag::EmptyTag.IsValid());
}

TEST_F(GameplayTagTest, ParentsComeFromTheName)
{
	const FGameplayTag Square = Tag(TEXT("Spawn.Type.Square"));
	EXPECT_EQ(ToUtf8(Square.GetTagName().ToString()), "Spawn.Type.Square");
	EXPECT_EQ(Square.RequestDirectParent(), Tag(TEXT("Spawn.Type")));
	EXPECT_EQ(Square.RequestDirectParent().RequestDirectParent(), Tag(TEXT("Spawn")));
	// A single segment has no parent, so a walk up the hierarchy ends at the empty tag.
	EXPECT_FALSE(Tag(TEXT("Spawn")).RequestDirectParent().IsValid());
	// The parents container starts with the tag itself and goes upward, nearest parent first.
	EXPECT_EQ(ToUtf8(Square.GetGameplayTagParents().ToStringSimple()), "Spawn.Type.Square, Spawn.Type, Spawn");
	EXPECT_EQ(ToUtf8(Square.GetSingleTagContainer().ToStringSimple()), "Spawn.Type.Square");
}

TEST_F(GameplayTagTest, SegmentsEndingInNumbersAreTagsOfTheirOwn)
{
	// "Wave_1" is a name with a number part; its tags and those of "Wave_2" or "Wave_01" never meet.
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FGameplayTag Boss = Manager.AddNativeGameplayTag(TEXT("Spawn.Wave_1.Boss_2"));
	const FGameplayTag OtherWave = Manager.AddNativeGameplayTag(TEXT("Spawn.Wave_2"));
	const FGameplayTag LeadingZero = Manager.AddNativeGameplayTag(TEXT("Spawn.Wave_01"));
	ASSERT_TRUE(Boss.IsValid());
	EXPECT_EQ(ToUtf8(Boss.ToString()), "Spawn.Wave_1.Boss_2");
	EXPECT_EQ(ToUtf8(Boss.RequestDirectParent().ToString()), "Spawn.Wave_1");
	EXPECT_EQ(Boss.RequestDirectParent(), FGameplayTag::RequestGameplayTag(TEXT("spawn.WAVE_1")));
	EXPECT_TRUE(Boss.MatchesTag(Boss.RequestDirectParent()));
	EXPECT_FALSE(Boss.MatchesTag(OtherWave));
	EXPECT_FALSE(Boss.MatchesTag(LeadingZero));
	// "Boss_02" was never added, so the request yields the empty tag and the match is against
	// that.
	EXPECT_FALSE(Boss.MatchesTagExact(FGameplayTag::RequestGameplayTag(TEXT("Spawn.Wave_1.Boss_02"), false)));
	EXPECT_FALSE(FGameplayTag::RequestGameplayTag(TEXT("Spawn.Wave_1.Boss_02"), false).IsValid());
	TakeWarnings();
	EXPECT_EQ(Boss.MatchesTagDepth(FGameplayTag::RequestGameplayTag(TEXT("Spawn.Wave_1"))), 2);
	// Only "Spawn" is shared: "Wave_1" and "Wave_2" differ as segments even though their text
	// before the number is the same.
	EXPECT_EQ(Boss.MatchesTagDepth(OtherWave), 1);
	EXPECT_EQ(Boss.RequestDirectParent().MatchesTagDepth(OtherWave), 1);
	EXPECT_EQ(LeadingZero.MatchesTagDepth(OtherWave), 1);
	EXPECT_EQ(ToUtf8(Boss.GetGameplayTagParents().ToStringSimple()), "Spawn.Wave_1.Boss_2, Spawn.Wave_1, Spawn");
}
