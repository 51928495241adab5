// The tag manager: where its tags come from, how names are looked up, and native tags.
#include "GameplayTagsTestFixture.h"

#include "Misc/Paths.h"

using VaroTest::ToUtf8;

namespace
{
	// Checks the manager that turns tag lists and native registrations into one dictionary and
	// answers lookups from it. The fixture project supplies the usual tags; tests that need other
	// content switch project, rebuild the dictionary or reset the manager first. Lookups go by
	// name and ignore case, and they find listed tags as well as the parents those imply. Several
	// tests also take the collected warnings, which empties them, so each count covers only what
	// was logged since the last take.
	struct FKnownTagRow
	{
		const TCHAR* Name;
		bool bIsTag;        // RequestGameplayTag finds it
		bool bIsListed;     // IsDictionaryTag: listed itself, not only implied
		const char* Source; // GetTagEditorData's source; null: not checked
		const char* Comment;
	};
} // namespace

TEST_F(GameplayTagTest, ReadsTheProjectTagListAndTheTagFiles)
{
	// "Spawn" is first implied by its children and later listed in Tags/Repeats.ini, so it must
	// end up explicit, with that file's source and comment. "Removed" is checked beside
	// "Removed.Later" because a row left out must not leave its parent either.
	const FKnownTagRow Rows[] = {
		{TEXT("Spawn.Type.Square"), true, true, "DefaultGameplayTags.ini", "Square formation"},
		{TEXT("Spawn.Type.Circle"), true, true, "DefaultGameplayTags.ini", ""},
		{TEXT("Spawn.Type"), true, false, nullptr, ""},
		{TEXT("Spawn"), true, true, "Tags/Repeats.ini", "Listed after being implied by its children"},
		{TEXT("Spawn.Typed"), true, true, "DefaultGameplayTags.ini", nullptr},
		{TEXT("Role.Enemy"), true, true, "DefaultGameplayTags.ini", "Listed without an operator"},
		{TEXT("Role"), true, false, nullptr, nullptr},
		{TEXT("Mixed.CaseSpelling.Kept"), true, true, nullptr, nullptr},
		{TEXT("Effect.Burn"), true, true, "Tags/Effects.ini", "Fire damage over time"},
		{TEXT("Effect.Freeze.Deep"), true, true, "Tags/Effects.ini", ""},
		{TEXT("Effect.Freeze"), true, false, nullptr, nullptr},
		{TEXT("Effect"), true, false, nullptr, nullptr},
		// Rows a reader must leave alone.
		{TEXT("Removed.Later"), false, false, nullptr, nullptr},
		{TEXT("Removed"), false, false, nullptr, nullptr},
		{TEXT("Ignored.OtherSection"), false, false, nullptr, nullptr},
		{TEXT("Ignored.SettingsSectionInTagFile"), false, false, nullptr, nullptr},
		{TEXT("Ignored.NotAnIniFile"), false, false, nullptr, nullptr},
		{TEXT("Ignored"), false, false, nullptr, nullptr},
	};
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	for (const FKnownTagRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const FGameplayTag Found = Manager.RequestGameplayTag(FName(Row.Name), false);
		EXPECT_EQ(Found.IsValid(), Row.bIsTag);
		EXPECT_EQ(Manager.IsDictionaryTag(FName(Row.Name)), Row.bIsListed);
		FString Comment;
		FName Source;
		bool bIsExplicit = false;
		// Starts as true so that the check for false below fails if the call succeeds without
		// writing it.
		bool bIsRestricted = true;
		bool bAllowsNonRestrictedChildren = true;
		// Succeeds for implied parents too, not just for listed tags; bIsExplicit is what tells
		// them apart.
		EXPECT_EQ(Manager.GetTagEditorData(FName(Row.Name), Comment, Source, bIsExplicit, bIsRestricted,
					  bAllowsNonRestrictedChildren),
			Row.bIsTag);
		if (Row.bIsTag)
		{
			EXPECT_EQ(bIsExplicit, Row.bIsListed);
			EXPECT_FALSE(bIsRestricted);
		}
		if (Row.Source)
		{
			EXPECT_EQ(ToUtf8(Source.ToString()), Row.Source);
		}
		if (Row.Comment)
		{
			EXPECT_EQ(ToUtf8(Comment), Row.Comment);
		}
	}
	// Eight tags are listed and six are only implied: Spawn.Type, Role, Effect, Effect.Freeze,
	// Mixed and Mixed.CaseSpelling. The last two have no row above, so this count is what covers
	// them.
	EXPECT_EQ(Manager.GetNumGameplayTags(), 14) << "the listed tags and their parents, nothing else";
}

TEST_F(GameplayTagTest, TheGameProjectDefinesTheSquareSpawnTag)
{
	// The current manager has to go before the directory changes, as its dictionary was built for
	// the fixture project; the next use then makes a new one.
	UGameplayTagsManager::ResetManager();
	FPaths::SetProjectDir(GameplayTagsTest::GameProjectDir());

	// The first use builds the dictionary from FPaths::ProjectDir(), as a program that set it would.
	const FGameplayTag Square = FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn.Type.Square")));
	ASSERT_TRUE(Square.IsValid());
	EXPECT_EQ(ToUtf8(Square.ToString()), "Spawn.Type.Square");
	EXPECT_TRUE(UGameplayTagsManager::Get().IsDictionaryTag(FName(TEXT("Spawn.Type.Square"))));
	EXPECT_TRUE(FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn.Type"))).IsValid());
	EXPECT_TRUE(FGameplayTag::RequestGameplayTag(FName(TEXT("Spawn"))).IsValid());
}

TEST_F(GameplayTagTest, NamesAreLookedUpIgnoringCaseAndKeepTheirListedSpelling)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FGameplayTag Listed = Manager.RequestGameplayTag(FName(TEXT("Mixed.CaseSpelling.Kept")));
	const FGameplayTag Shouted = Manager.RequestGameplayTag(FName(TEXT("MIXED.casespelling.KEPT")));
	ASSERT_TRUE(Shouted.IsValid());
	EXPECT_EQ(Shouted, Listed);
	// The tag carries the spelling from the list, not the one in the request.
	EXPECT_EQ(ToUtf8(Shouted.ToString()), "Mixed.CaseSpelling.Kept");
	// Equal tags must hash alike, or sets and maps keyed by tag would hold them twice.
	EXPECT_EQ(GetTypeHash(Shouted), GetTypeHash(Listed));

	// Tags/Repeats.ini lists "effect.BURN" again: still one tag, with the first file's spelling and comment.
	const FGameplayTag Burn = Manager.RequestGameplayTag(FName(TEXT("EFFECT.burn")));
	EXPECT_EQ(ToUtf8(Burn.ToString()), "Effect.Burn");
	FString Comment;
	FName Source;
	bool bIsExplicit = false, bIsRestricted = false, bAllowsChildren = false;
	ASSERT_TRUE(Manager.GetTagEditorData(Burn.GetTagName(), Comment, Source, bIsExplicit, bIsRestricted, bAllowsChildren));
	EXPECT_EQ(ToUtf8(Comment), "Fire damage over time");
	EXPECT_EQ(ToUtf8(Source.ToString()), "Tags/Effects.ini");
}

TEST_F(GameplayTagTest, AnUnknownNameGivesTheEmptyTagAndOneWarning)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	// The same unknown name is asked for three times, in two spellings and through both the
	// manager and FGameplayTag. One warning in total means reported names are remembered
	// regardless of case and of the entry point.
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("No.Such.Tag"))).IsValid());
	EXPECT_FALSE(FGameplayTag::RequestGameplayTag(FName(TEXT("no.such.TAG"))).IsValid());
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("No.Such.Tag"))).IsValid());
	EXPECT_EQ(Log.Count(FName(TEXT("LogGameplayTags")), ELogVerbosity::Warning), 1) << *Log.ToString();
	const std::vector<std::string> Warnings = TakeWarnings();
	ASSERT_EQ(Warnings.size(), 1u);
	// The message quotes the name as it was first requested.
	EXPECT_EQ(Warnings[0],
		"Requested Gameplay Tag No.Such.Tag was not found, tags must be added to Config/DefaultGameplayTags.ini");

	// Quiet when the caller says so, and for None, which is simply the empty tag.
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("Another.Unknown")), false).IsValid());
	EXPECT_FALSE(Manager.RequestGameplayTag(NAME_None).IsValid());
	EXPECT_TRUE(TakeWarnings().empty());

	// A rebuilt dictionary reports a name again.
	Manager.LoadTagsFromProjectConfig(GameplayTagsTest::FixtureDir(TEXT("Project")));
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("No.Such.Tag"))).IsValid());
	// Exactly one also means that loading the fixture project logs no warnings of its own.
	EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(GameplayTagTest, NativeTagsAreTagsAndSurviveRebuilds)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FGameplayTag Native = Manager.AddNativeGameplayTag(FName(TEXT("Native.Ability.Dash")));
	ASSERT_TRUE(Native.IsValid());
	EXPECT_EQ(Manager.RequestGameplayTag(FName(TEXT("native.ability.dash"))), Native);
	// A native tag implies its parents just as a listed one does.
	EXPECT_TRUE(Manager.RequestGameplayTag(FName(TEXT("Native.Ability"))).IsValid());

	FString Comment;
	FName Source;
	bool bIsExplicit = false, bIsRestricted = false, bAllowsChildren = false;
	ASSERT_TRUE(Manager.GetTagEditorData(Native.GetTagName(), Comment, Source, bIsExplicit, bIsRestricted, bAllowsChildren));
	EXPECT_EQ(ToUtf8(Comment), "(Native)");
	EXPECT_EQ(ToUtf8(Source.ToString()), "Native");

	// Adding a listed tag natively keeps one tag; its listing came first and stays its source.
	EXPECT_EQ(Manager.AddNativeGameplayTag(FName(TEXT("Spawn.Type.Square")), TEXT("again")), Tag(TEXT("Spawn.Type.Square")));

	// Rebuilds the same manager from another project: tags that came only from the old lists go,
	// and native ones are put back.
	Manager.LoadTagsFromProjectConfig(GameplayTagsTest::FixtureDir(TEXT("Malformed")));
	TakeWarnings(); // the malformed project's own complaints, checked elsewhere
	EXPECT_TRUE(Manager.RequestGameplayTag(FName(TEXT("Native.Ability.Dash")), false).IsValid());
	EXPECT_TRUE(Manager.RequestGameplayTag(FName(TEXT("Spawn.Type.Square")), false).IsValid()) << "native as well";
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("Spawn.Type.Circle")), false).IsValid()) << "only listed before";

	// A manager made afresh starts without them.
	UGameplayTagsManager::ResetManager();
	// GetIfAllocated only looks and does not create, so it has to be checked before the Get() on
	// the next line makes a new manager.
	EXPECT_EQ(UGameplayTagsManager::GetIfAllocated(), nullptr);
	EXPECT_FALSE(UGameplayTagsManager::Get().RequestGameplayTag(FName(TEXT("Native.Ability.Dash")), false).IsValid());
	EXPECT_NE(UGameplayTagsManager::GetIfAllocated(), nullptr);
}

TEST_F(GameplayTagTest, AnInvalidNativeTagIsRefusedWithAWarning)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	EXPECT_FALSE(Manager.AddNativeGameplayTag(FName(TEXT("Bad..Native"))).IsValid());
	EXPECT_FALSE(Manager.AddNativeGameplayTag(NAME_None).IsValid());
	const std::vector<std::string> Warnings = TakeWarnings();
	// Two calls but one warning: "Bad..Native" is reported, while None is refused silently.
	ASSERT_EQ(Warnings.size(), 1u);
	EXPECT_NE(Warnings[0].find("Bad..Native"), std::string::npos) << Warnings[0];
	// The refused name must not leave its first segment behind as a parent.
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("Bad")), false).IsValid());
}

TEST_F(GameplayTagTest, ImportTagsFromConfigFalseReadsNoTagList)
{
	UseFixtureProject(TEXT("NoImport"));
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	// Zero also rules out implied parents, which GetNumGameplayTags counts too.
	EXPECT_EQ(Manager.GetNumGameplayTags(), 0);
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("Not.Imported")), false).IsValid());
	EXPECT_FALSE(Manager.RequestGameplayTag(FName(TEXT("Not.ImportedEither")), false).IsValid());
}

TEST_F(GameplayTagTest, AProjectWithoutConfigHasNoTags)
{
	// A project directory that does not exist is not an error; it gives an empty dictionary.
	UseFixtureProject(TEXT("NoSuchProject"));
	EXPECT_EQ(UGameplayTagsManager::Get().GetNumGameplayTags(), 0);
	FGameplayTagContainer All;
	UGameplayTagsManager::Get().RequestAllGameplayTags(All, false);
	EXPECT_TRUE(All.IsEmpty());
}

TEST_F(GameplayTagTest, ListsTagsAndChildrenAlphabetically)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	FGameplayTagContainer Listed;
	// True restricts the result to the eight listed tags; the call with false further down adds
	// the implied parents and must reach the full count.
	Manager.RequestAllGameplayTags(Listed, true);
	// Parents come before their children, and "Spawn.Type.Square" before "Spawn.Typed", since the
	// dot sorts ahead of 'd'.
	EXPECT_EQ(ToUtf8(Listed.ToStringSimple()),
		"Effect.Burn, Effect.Freeze.Deep, Mixed.CaseSpelling.Kept, Role.Enemy, Spawn, Spawn.Type.Circle, "
		"Spawn.Type.Square, Spawn.Typed");
	FGameplayTagContainer All;
	Manager.RequestAllGameplayTags(All, false);
	EXPECT_EQ(All.Num(), Manager.GetNumGameplayTags());
	EXPECT_TRUE(All.HasTagExact(Tag(TEXT("Effect.Freeze"))));

	// Children here means descendants at every depth, implied ones included, but not the tag
	// itself. A tag with nothing below it and the empty tag both give an empty container.
	EXPECT_EQ(ToUtf8(Manager.RequestGameplayTagChildren(Tag(TEXT("Spawn"))).ToStringSimple()),
		"Spawn.Type, Spawn.Type.Circle, Spawn.Type.Square, Spawn.Typed");
	EXPECT_EQ(ToUtf8(Manager.RequestGameplayTagChildren(Tag(TEXT("Spawn.Type"))).ToStringSimple()),
		"Spawn.Type.Circle, Spawn.Type.Square");
	EXPECT_TRUE(Manager.RequestGameplayTagChildren(Tag(TEXT("Spawn.Type.Square"))).IsEmpty());
	EXPECT_TRUE(Manager.RequestGameplayTagChildren(FGameplayTag()).IsEmpty());
}

TEST_F(GameplayTagTest, RequestGameplayTagContainerTrimsAndSkipsUnknownNames)
{
	// Covers surrounding spaces, another case, an unknown name and a repeat.
	const TArray<FString> Names = {TEXT(" Spawn.Type.Square "), TEXT("effect.burn"), TEXT("Not.A.Tag"), TEXT("Spawn.Type.Square")};
	FGameplayTagContainer Container;
	UGameplayTagsManager::Get().RequestGameplayTagContainer(Names, Container);
	// Four names leave two tags, in order of first appearance: the unknown one is skipped and the
	// repeat is not added again.
	EXPECT_EQ(ToUtf8(Container.ToStringSimple()), "Spawn.Type.Square, Effect.Burn");
	const std::vector<std::string> Warnings = TakeWarnings();
	ASSERT_EQ(Warnings.size(), 1u);
	EXPECT_NE(Warnings[0].find("Not.A.Tag"), std::string::npos);

	FGameplayTagContainer Quiet;
	UGameplayTagsManager::Get().RequestGameplayTagContainer(Names, Quiet, false);
	// Passing false does not change which tags are gathered.
	EXPECT_EQ(Quiet, Container);
}

TEST_F(GameplayTagTest, ParentsAndDepthFollowTheNames)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	EXPECT_EQ(Manager.RequestGameplayTagDirectParent(Tag(TEXT("Spawn.Type.Square"))), Tag(TEXT("Spawn.Type")));
	EXPECT_EQ(ToUtf8(Manager.RequestGameplayTagParents(Tag(TEXT("Spawn.Type.Square"))).ToStringSimple()),
		"Spawn.Type.Square, Spawn.Type, Spawn");
	// "Spawn" and "Type" are shared and the third segments differ, so the depth is 2.
	EXPECT_EQ(Manager.GameplayTagsMatchDepth(Tag(TEXT("Spawn.Type.Square")), Tag(TEXT("Spawn.Type.Circle"))), 2);
}
