// Tag containers: queries with and without parents, and the ways tags get in and out.
#include "GameplayTagsTestFixture.h"

using VaroTest::ToUtf8;

namespace
{
	// One query and its two expected answers. They differ just for parents of a held tag:
	// Spawn.Type gives true for HasTag and false for HasTagExact. Spawn.Typed gives false for
	// both, because tags match by whole parts and not by leading characters, and the row in mixed
	// case shows that case is ignored.
	struct FHasTagRow
	{
		const TCHAR* Tag; // null: the empty tag
		bool bHasTag;
		bool bHasTagExact;
	};

	// Queries on {Spawn.Type.Square, Effect.Burn}.
	const FHasTagRow HasTagRows[] = {
		{TEXT("Spawn.Type.Square"), true, true},
		{TEXT("spawn.type.SQUARE"), true, true},
		{TEXT("Spawn.Type"), true, false},
		{TEXT("Spawn"), true, false},
		{TEXT("Effect.Burn"), true, true},
		{TEXT("Effect"), true, false},
		{TEXT("Spawn.Type.Circle"), false, false},
		{TEXT("Spawn.Typed"), false, false},
		{TEXT("Effect.Freeze"), false, false},
		{TEXT("Role"), false, false},
		{nullptr, false, false},
	};
} // namespace

TEST_F(GameplayTagTest, HasTagCountsParentsAndHasTagExactDoesNot)
{
	const FGameplayTagContainer Built = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	// The same tags reaching a container by copy and by assignment answer the same.
	const FGameplayTagContainer Copied(Built);
	// Starts with a tag of its own, so the assignment has to replace the contents and not add to
	// them.
	FGameplayTagContainer Assigned = Tags({TEXT("Role.Enemy")});
	Assigned = Built;
	const FGameplayTagContainer* const Containers[] = {&Built, &Copied, &Assigned};
	for (const FGameplayTagContainer* Container : Containers)
	{
		for (const FHasTagRow& Row : HasTagRows)
		{
			SCOPED_TRACE(Row.Tag ? Row.Tag : TEXT("(empty tag)"));
			// A null row becomes a default-built tag, which no container may claim to hold.
			const FGameplayTag Query = Row.Tag ? Tag(Row.Tag) : FGameplayTag();
			EXPECT_EQ(Container->HasTag(Query), Row.bHasTag);
			EXPECT_EQ(Container->HasTagExact(Query), Row.bHasTagExact);
		}
	}
	// Role was a parent of the old Role.Enemy, so this also checks that parents known from before
	// the assignment are gone.
	EXPECT_FALSE(Assigned.HasTag(Tag(TEXT("Role")))) << "nothing of the tags it held before";
}

namespace
{
	// A query container and the four answers expected for it. The Exact variants count explicit
	// tags alone; the others also accept a parent of a held tag.
	struct FHasAnyAllRow
	{
		const char* Name;
		std::vector<const TCHAR*> Query;
		bool bHasAny;
		bool bHasAnyExact;
		bool bHasAll;
		bool bHasAllExact;
	};
} // namespace

TEST_F(GameplayTagTest, HasAnyAndHasAllWithAndWithoutParents)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	// With a parent and a stranger, Spawn.Type matches through Spawn.Type.Square, so HasAny is
	// true and HasAnyExact false, while Role.Enemy makes both HasAll forms false. An empty query
	// has nothing to find and nothing to miss, so both HasAny forms are false and both HasAll
	// forms true.
	const FHasAnyAllRow Rows[] = {
		{"the same tags", {TEXT("Effect.Burn"), TEXT("Spawn.Type.Square")}, true, true, true, true},
		{"one of them", {TEXT("Effect.Burn")}, true, true, true, true},
		{"parents only", {TEXT("Spawn"), TEXT("Effect")}, true, false, true, false},
		{"a parent and a stranger", {TEXT("Spawn.Type"), TEXT("Role.Enemy")}, true, false, false, false},
		{"an exact tag and a stranger", {TEXT("Effect.Burn"), TEXT("Role.Enemy")}, true, true, false, false},
		{"a child of a tag held", {TEXT("Spawn.Type.Square"), TEXT("Effect.Freeze.Deep")}, true, true, false, false},
		{"strangers", {TEXT("Role"), TEXT("Spawn.Typed")}, false, false, false, false},
		{"nothing", {}, false, false, true, true},
	};
	for (const FHasAnyAllRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const FGameplayTagContainer Query = Tags(Row.Query);
		EXPECT_EQ(Container.HasAny(Query), Row.bHasAny);
		EXPECT_EQ(Container.HasAnyExact(Query), Row.bHasAnyExact);
		EXPECT_EQ(Container.HasAll(Query), Row.bHasAll);
		EXPECT_EQ(Container.HasAllExact(Query), Row.bHasAllExact);
	}
	// The same rule seen from an empty container: it has none of the tags asked for, yet it has
	// all of an empty query.
	EXPECT_FALSE(FGameplayTagContainer().HasAny(Container));
	EXPECT_TRUE(FGameplayTagContainer().HasAll(FGameplayTagContainer()));
}

TEST_F(GameplayTagTest, AddTagIgnoresTheEmptyTagAndDuplicates)
{
	FGameplayTagContainer Container;
	Container.AddTag(FGameplayTag());
	Container.AddTag(FGameplayTag::EmptyTag);
	EXPECT_TRUE(Container.IsEmpty());
	EXPECT_FALSE(Container.IsValid());

	Container.AddTag(Tag(TEXT("Spawn.Type.Square")));
	Container.AddTag(Tag(TEXT("SPAWN.type.square")));
	Container.AddTag(Tag(TEXT("Spawn.Type.Square")));
	Container.AddTag(Tag(TEXT("Spawn.Type")));
	// Four adds leave two tags: the second and third repeat the first, once in other case.
	// Spawn.Type is kept, since being the parent of a held tag does not make it a duplicate.
	EXPECT_EQ(Container.Num(), 2) << *Container.ToStringSimple();
	EXPECT_TRUE(Container.IsValid());
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Spawn.Type.Square, Spawn.Type");

	// AppendTags and the constructors go through AddTag too.
	Container.AppendTags(Tags({TEXT("Spawn.Type"), TEXT("Effect.Burn")}));
	// Spawn.Type was already there and is skipped; Effect.Burn goes to the end, so tags stay in
	// the order they were first added.
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Spawn.Type.Square, Spawn.Type, Effect.Burn");
	EXPECT_TRUE(FGameplayTagContainer(FGameplayTag()).IsEmpty());
	const TArray<FGameplayTag> WithRepeats = {Tag(TEXT("Role.Enemy")), FGameplayTag(), Tag(TEXT("role.enemy"))};
	// Of the three entries one is empty and one repeats the first in other case, which leaves 1.
	EXPECT_EQ(FGameplayTagContainer::CreateFromArray(WithRepeats).Num(), 1);

	// AddTagFast trusts its caller.
	Container.AddTagFast(Tag(TEXT("Effect.Burn")));
	// Three tags were held and Effect.Burn was one of them; without the duplicate check it is
	// stored again, which makes 4.
	EXPECT_EQ(Container.Num(), 4);
}

TEST_F(GameplayTagTest, AddLeafTagReplacesParentsAndRefusesParentsOfHeldTags)
{
	FGameplayTagContainer Container = Tags({TEXT("Spawn"), TEXT("Effect.Burn")});
	EXPECT_TRUE(Container.AddLeafTag(Tag(TEXT("Spawn.Type.Square"))));
	// The new tag is added at the end and does not take the place of the parent it replaced, so
	// Effect.Burn now comes first.
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Effect.Burn, Spawn.Type.Square") << "Spawn made way for its child";
	// The result says whether the tag is held afterwards, not whether something was added.
	EXPECT_TRUE(Container.AddLeafTag(Tag(TEXT("Spawn.Type.Square")))) << "already there";
	EXPECT_FALSE(Container.AddLeafTag(Tag(TEXT("Spawn.Type")))) << "a parent of a tag held is no leaf";
	EXPECT_FALSE(Container.AddLeafTag(FGameplayTag()));
	// The repeat and both refusals left the container as it was.
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Effect.Burn, Spawn.Type.Square");
}

TEST_F(GameplayTagTest, RemovingTagsTakesTheirParentsAlong)
{
	FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Spawn.Type.Circle"), TEXT("Effect.Burn")});
	EXPECT_TRUE(Container.RemoveTag(Tag(TEXT("spawn.type.square"))));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Spawn.Type.Square"))));
	// Parents are shared between tags, so one may go only when the last tag below it has been
	// removed.
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Spawn.Type")))) << "still the parent of Spawn.Type.Circle";

	// With the second argument set as well, the parent queries below must be right straight after
	// the call.
	EXPECT_TRUE(Container.RemoveTag(Tag(TEXT("Spawn.Type.Circle")), true));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Spawn.Type"))));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Spawn"))));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Effect"))));

	EXPECT_FALSE(Container.RemoveTag(Tag(TEXT("Spawn.Type.Circle")))) << "not there any more";
	EXPECT_FALSE(Container.RemoveTag(Tag(TEXT("Effect")))) << "a parent is not an explicit tag";
	EXPECT_FALSE(Container.RemoveTag(FGameplayTag()));
	// Effect.Burn is what remains: the three failed removals took nothing away.
	EXPECT_EQ(Container.Num(), 1);

	FGameplayTagContainer Several = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn"), TEXT("Role.Enemy")});
	// Spawn.Typed is not held and is passed over without stopping the removal of the others.
	Several.RemoveTags(Tags({TEXT("Effect.Burn"), TEXT("Role.Enemy"), TEXT("Spawn.Typed")}));
	EXPECT_EQ(ToUtf8(Several.ToStringSimple()), "Spawn.Type.Square");
	EXPECT_FALSE(Several.HasTag(Tag(TEXT("Effect"))));
	Several.Reset();
	EXPECT_TRUE(Several.IsEmpty());
	// Reset has to clear the parents together with the explicit tags, or this query would still
	// find Spawn.
	EXPECT_FALSE(Several.HasTag(Tag(TEXT("Spawn"))));
}

TEST_F(GameplayTagTest, IndexAccessGivesCopiesAndTheEmptyTagOutOfRange)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	EXPECT_EQ(Container.GetByIndex(0), Tag(TEXT("Spawn.Type.Square")));
	EXPECT_EQ(Container.GetByIndex(1), Tag(TEXT("Effect.Burn")));
	// One index below the range, the first one past the end, and two further out.
	for (const int32 Index : {-1, 2, 3, 1000})
	{
		SCOPED_TRACE(Index);
		EXPECT_FALSE(Container.IsValidIndex(Index));
		EXPECT_FALSE(Container.GetByIndex(Index).IsValid());
	}
	EXPECT_TRUE(Container.IsValidIndex(1));
	EXPECT_EQ(Container.First(), Tag(TEXT("Spawn.Type.Square")));
	EXPECT_EQ(Container.Last(), Tag(TEXT("Effect.Burn")));

	// With no tags even index 0 is out of range, and First and Last must fall back to the empty
	// tag too.
	const FGameplayTagContainer Empty;
	EXPECT_FALSE(Empty.GetByIndex(0).IsValid());
	EXPECT_FALSE(Empty.First().IsValid());
	EXPECT_FALSE(Empty.Last().IsValid());
	EXPECT_TRUE(FGameplayTagContainer::EmptyContainer.IsEmpty());
}

TEST_F(GameplayTagTest, IterationVisitsTheExplicitTagsInOrder)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn"), TEXT("Role.Enemy")});
	std::vector<std::string> Visited;
	for (const FGameplayTag& Each : Container)
	{
		Visited.push_back(ToUtf8(Each.ToString()));
	}
	const std::vector<std::string> Expected = {"Spawn.Type.Square", "Effect.Burn", "Role.Enemy"};
	EXPECT_EQ(Visited, Expected);

	std::vector<std::string> Iterated;
	// The iterator converts to false once it has passed the last tag, which ends the loop.
	for (auto It = Container.CreateConstIterator(); It; ++It)
	{
		Iterated.push_back(ToUtf8(It->ToString()));
	}
	EXPECT_EQ(Iterated, Expected);

	// Filled beforehand to show that the call replaces the array's contents: appending would give
	// 4 entries, not 3.
	TArray<FGameplayTag> Array = {Tag(TEXT("Spawn"))};
	Container.GetGameplayTagArray(Array);
	ASSERT_EQ(Array.Num(), 3);
	EXPECT_EQ(Array[2], Tag(TEXT("Role.Enemy")));
}

TEST_F(GameplayTagTest, ContainersAreEqualWhenTheyHoldTheSameTagsInAnyOrder)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	EXPECT_EQ(Container, Tags({TEXT("effect.burn"), TEXT("Spawn.Type.Square")}));
	EXPECT_NE(Container, Tags({TEXT("Spawn.Type.Square")}));
	// Both sides have two tags, and Effect is a parent of the held Effect.Burn. Equality must
	// compare explicit tags, since a comparison that accepted parents could take these for equal.
	EXPECT_NE(Container, Tags({TEXT("Spawn.Type.Square"), TEXT("Effect")}));
	EXPECT_EQ(FGameplayTagContainer(), FGameplayTagContainer::EmptyContainer);

	// Duplicates cannot make the comparison one-sided.
	FGameplayTagContainer Twice;
	// Twice and Pair both count 2, and each entry of Twice is found in Pair. A check of the counts
	// and that one direction would call them equal, although Role.Enemy is missing from Twice.
	Twice.AddTagFast(Tag(TEXT("Effect.Burn")));
	Twice.AddTagFast(Tag(TEXT("Effect.Burn")));
	const FGameplayTagContainer Pair = Tags({TEXT("Effect.Burn"), TEXT("Role.Enemy")});
	EXPECT_NE(Twice, Pair);
	EXPECT_NE(Pair, Twice);
}

TEST_F(GameplayTagTest, FilterAndParentsOfAContainer)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn"), TEXT("Role.Enemy")});
	const FGameplayTagContainer Wanted = Tags({TEXT("Spawn"), TEXT("Role.Enemy")});
	// Filter keeps the container's own tags, in its order, that match a wanted tag or have one as
	// a parent: Spawn.Type.Square stays because of Spawn. FilterExact drops it, since Spawn itself
	// is not held.
	EXPECT_EQ(ToUtf8(Container.Filter(Wanted).ToStringSimple()), "Spawn.Type.Square, Role.Enemy");
	EXPECT_EQ(ToUtf8(Container.FilterExact(Wanted).ToStringSimple()), "Role.Enemy");

	FGameplayTagContainer Matching = Tags({TEXT("Effect.Burn")});
	// The first argument supplies the tags and the second selects among them; the matches go after
	// what Matching already held.
	Matching.AppendMatchingTags(Container, Wanted);
	EXPECT_EQ(ToUtf8(Matching.ToStringSimple()), "Effect.Burn, Spawn.Type.Square, Role.Enemy");

	// Each tag is followed by its parents from the nearest up, and nothing is listed twice.
	// Spawn.Type.Circle therefore stands last and alone, its parents having come in with
	// Spawn.Type.Square.
	EXPECT_EQ(ToUtf8(Tags({TEXT("Spawn.Type.Square"), TEXT("Spawn.Type.Circle")}).GetGameplayTagParents().ToStringSimple()),
		"Spawn.Type.Square, Spawn.Type, Spawn, Spawn.Type.Circle");
}

TEST_F(GameplayTagTest, StringForms)
{
	const FGameplayTagContainer Container = Tags({TEXT("Spawn.Type.Square"), TEXT("Effect.Burn")});
	// The full form names the property and each TagName, while the simple form is a plain list
	// that can put quotes around each tag.
	EXPECT_EQ(ToUtf8(Container.ToString()), "(GameplayTags=((TagName=\"Spawn.Type.Square\"),(TagName=\"Effect.Burn\")))");
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Spawn.Type.Square, Effect.Burn");
	EXPECT_EQ(ToUtf8(Container.ToStringSimple(true)), "\"Spawn.Type.Square\", \"Effect.Burn\"");
	// Empty containers keep the outer frame in the full form and give an empty string in the
	// simple one.
	EXPECT_EQ(ToUtf8(FGameplayTagContainer().ToString()), "(GameplayTags=())");
	EXPECT_EQ(ToUtf8(FGameplayTagContainer().ToStringSimple()), "");
}
