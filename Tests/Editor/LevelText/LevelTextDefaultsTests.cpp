// Levels as text against a class whose defaults are not zero or empty: which lines a save writes for
// a filled default array, how a load applies "Name=" and element lines over such defaults, indexes
// past a fixed-size array, classes that cannot be placed, and renamed objects under kept headers.
#include "Host/LevelText.h"
#include "LevelTextDefaultsTypes.h"
#include "LevelTextTestSupport.h"

#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
	using namespace LevelTextTest;

	const TCHAR* const DefaultsClass = TEXT("/Script/LevelTextTests.LevelTextDefaultsActor");

	class LevelTextDefaultsTest : public FLevelTextFixture
	{
	protected:
		static ALevelTextDefaultsActor* SpawnHolder(FLevelDocument& Document, const TCHAR* Name)
		{
			return SpawnNamed<ALevelTextDefaultsActor>(Document, Name);
		}

		// The holder named Holder_1 in a loaded level, or null.
		static ALevelTextDefaultsActor* FindHolder(const FLevelDocument& Document)
		{
			return Cast<ALevelTextDefaultsActor>(Document.FindActor(TEXT("Holder_1")));
		}

		// The save's lines of Object for one property (its "Name=" and "Name(i)=" lines).
		static TArray<FString> LinesOf(const FLevelDocument& Document, const UObject* Object, const TCHAR* Property)
		{
			const FString Prefix = FString(Property);
			TArray<FString> Lines;
			for (const FString& Line : FLevelTextWriter::GetPropertyLines(Document, Object))
			{
				if (Line.StartsWith(Prefix + TEXT("=")) || Line.StartsWith(Prefix + TEXT("(")))
				{
					Lines.Add(Line);
				}
			}
			return Lines;
		}

		// A level with one untouched holder named Holder_1, as a save writes it (LF line ends), with
		// Lines added to its own property lines.
		static FString LevelOfHolder(std::initializer_list<const TCHAR*> Lines)
		{
			TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
			Document->SetUsesCRLF(false);
			EXPECT_NE(SpawnHolder(*Document, TEXT("Holder_1")), nullptr);
			FString Text = FLevelTextWriter::Write(*Document);
			FString Added;
			for (const TCHAR* Line : Lines)
			{
				Added += FString(TEXT("         ")) + Line + TEXT("\n");
			}
			const TCHAR* const Anchor = TEXT("         Root=Root\n");
			const int32 At = Text.Find(Anchor);
			EXPECT_NE(At, INDEX_NONE) << *Text;
			return Text.Left(At) + Added + Text.Mid(At);
		}

		static TArray<FString> Strings(std::initializer_list<const TCHAR*> Items)
		{
			TArray<FString> Out;
			for (const TCHAR* Item : Items)
			{
				Out.Add(Item);
			}
			return Out;
		}
	};

	// The test class starts as its constructor says, not as zeros: what the other tests rely on.
	TEST_F(LevelTextDefaultsTest, TheClassDefaultsAreNotZero)
	{
		const ALevelTextDefaultsActor* Defaults = GetDefault<ALevelTextDefaultsActor>();
		EXPECT_EQ(Defaults->Numbers, TArray<int32>({1, 2, 3}));
		EXPECT_EQ(Defaults->Slots[2], 6);
		EXPECT_EQ(Defaults->AfterSlots, 7);
		EXPECT_EQ(Defaults->Pair.Count, 5);
		EXPECT_EQ(Defaults->Kind.Get(), AStaticMeshActor::StaticClass());

		// An untouched instance writes no line of its own properties.
		TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
		ALevelTextDefaultsActor* Holder = SpawnHolder(*Document, TEXT("Holder_1"));
		ASSERT_NE(Holder, nullptr);
		for (const TCHAR* Property : {TEXT("Numbers"), TEXT("Slots"), TEXT("AfterSlots"), TEXT("Pair"), TEXT("Kind")})
		{
			EXPECT_EQ(LinesOf(*Document, Holder, Property).Num(), 0) << Property;
		}
	}

	// ---- what a save writes for a filled default array ----
	TEST_F(LevelTextDefaultsTest, AnArrayIsEmptiedInTheFileOnlyWhenShorterThanItsDefault)
	{
		struct FRow
		{
			const char* Name;
			TArray<int32> Numbers;
			TArray<FString> Lines;
		};
		const FRow Rows[] = {
			{"as the default", {1, 2, 3}, {}},
			{"as long, one element changed", {1, 9, 3}, Strings({TEXT("Numbers(1)=9")})},
			{"as long, every element changed", {7, 8, 9}, Strings({TEXT("Numbers(0)=7"), TEXT("Numbers(1)=8"), TEXT("Numbers(2)=9")})},
			{"one longer", {1, 2, 3, 4}, Strings({TEXT("Numbers(3)=4")})},
			{"one shorter", {1, 2}, Strings({TEXT("Numbers="), TEXT("Numbers(0)=1"), TEXT("Numbers(1)=2")})},
			{"empty", {}, Strings({TEXT("Numbers=")})},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			TUniquePtr<FLevelDocument> Document = FLevelDocument::CreateEmpty();
			ALevelTextDefaultsActor* Holder = SpawnHolder(*Document, TEXT("Holder_1"));
			ASSERT_NE(Holder, nullptr);
			Holder->Numbers = Row.Numbers;
			EXPECT_EQ(LinesOf(*Document, Holder, TEXT("Numbers")), Row.Lines);

			// What was written loads back as it was.
			TUniquePtr<FLevelDocument> Loaded = ReadOrFail(FLevelTextWriter::Write(*Document));
			ASSERT_TRUE(Loaded);
			const ALevelTextDefaultsActor* Reloaded = FindHolder(*Loaded);
			ASSERT_NE(Reloaded, nullptr);
			EXPECT_EQ(Reloaded->Numbers, Row.Numbers);
		}
	}

	// ---- how a load applies lines over non-empty defaults ----
	TEST_F(LevelTextDefaultsTest, AnEmptyingLineClearsTheArrayWhereItStands)
	{
		struct FRow
		{
			std::initializer_list<const TCHAR*> Lines;
			TArray<int32> Numbers;
		};
		const FRow Rows[] = {
			{{TEXT("Numbers="), TEXT("Numbers(0)=9")}, {9}},
			{{TEXT("Numbers=")}, {}},
			{{TEXT("Numbers(1)=8")}, {1, 8, 3}},
			{{TEXT("Numbers(4)=8")}, {1, 2, 3, 0, 8}},
			{{TEXT("Numbers(0)=9"), TEXT("Numbers=")}, {}},
			{{TEXT("Numbers="), TEXT("Numbers(1)=9")}, {0, 9}},
		};
		for (const FRow& Row : Rows)
		{
			const FString Text = LevelOfHolder(Row.Lines);
			SCOPED_TRACE(*Text);
			TUniquePtr<FLevelDocument> Loaded = ReadOrFail(Text);
			ASSERT_TRUE(Loaded);
			const ALevelTextDefaultsActor* Holder = FindHolder(*Loaded);
			ASSERT_NE(Holder, nullptr);
			EXPECT_EQ(Holder->Numbers, Row.Numbers);
		}
	}

	TEST_F(LevelTextDefaultsTest, AnIndexPastAFixedSizeArrayIsRefusedAndItsLineKept)
	{
		struct FRow
		{
			const TCHAR* Line;
			int32 Slots[3];
			const TCHAR* Warning; // null when the line applies
		};
		const FRow Rows[] = {
			{TEXT("Slots(2)=9"), {4, 5, 9}, nullptr},
			{TEXT("Slots(3)=9"), {4, 5, 6}, TEXT("test.t3d:8:10: warning: index 3 of 'Slots' is out of range (3 elements); kept as it is")},
			{TEXT("Slots(40)=9"), {4, 5, 6}, TEXT("test.t3d:8:10: warning: index 40 of 'Slots' is out of range (3 elements); kept as it is")},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Line);
			const FString Text = LevelOfHolder({Row.Line, TEXT("Pair=(Label=\"kept\")")});
			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("test.t3d"), Messages);
			ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
			EXPECT_STREQ(*JoinMessages(Messages), Row.Warning ? *(FString(Row.Warning) + TEXT("\n")) : TEXT(""));
			ALevelTextDefaultsActor* Holder = FindHolder(*Loaded);
			ASSERT_NE(Holder, nullptr);
			for (int32 Index = 0; Index < 3; ++Index)
			{
				EXPECT_EQ(Holder->Slots[Index], Row.Slots[Index]) << Index;
			}
			EXPECT_EQ(Holder->AfterSlots, 7) << "nothing written past the array";
			EXPECT_EQ(Holder->Pair.Label, TEXT("kept"));
			EXPECT_EQ(Holder->Pair.Count, 5);
			ExpectSameLines(FLevelTextWriter::Write(*Loaded), Text);

			// An edit of the actor keeps the refused line.
			Holder->AfterSlots = 1;
			const FString Edited = FLevelTextWriter::Write(*Loaded);
			EXPECT_TRUE(Edited.Contains(FString(TEXT("         ")) + Row.Line + TEXT("\n"))) << *Edited;
			EXPECT_TRUE(Edited.Contains(TEXT("         AfterSlots=1\n"))) << *Edited;
		}
	}

	// Kept lines stand for their values while those export as they did: a value whose case alone
	// changed has changed, and the save writes it.
	TEST_F(LevelTextDefaultsTest, AKeptLineWhoseValueChangedOnlyInCaseIsWrittenAnew)
	{
		struct FRow
		{
			const TCHAR* Line; // kept: the holder also has a line the host does not know
			const TCHAR* Label;
			const TCHAR* Saved;
		};
		const FRow Rows[] = {
			{TEXT("Pair=(Count=5,Label=\"Kept\")"), TEXT("kept"), TEXT("Pair=(Count=5,Label=\"kept\")")},
			{TEXT("Pair=(Label=\"Kept\")"), TEXT("KEPT"), TEXT("Pair=(Label=\"KEPT\")")},
			{TEXT("Pair=(Label=\"Kept\")"), TEXT("Kept"), TEXT("Pair=(Label=\"Kept\")")},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Label);
			const FString Text = LevelOfHolder({Row.Line, TEXT("FutureSetting=3")});
			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("test.t3d"), Messages);
			ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
			ALevelTextDefaultsActor* Holder = Cast<ALevelTextDefaultsActor>(Loaded->FindActor(TEXT("Holder_1")));
			ASSERT_NE(Holder, nullptr);
			Holder->Pair.Label = Row.Label;
			const FString Saved = FLevelTextWriter::Write(*Loaded);
			EXPECT_TRUE(Saved.Contains(FString(TEXT("         ")) + Row.Saved + TEXT("\n"), ESearchCase::CaseSensitive)) << *Saved;
			EXPECT_TRUE(Saved.Contains(TEXT("         FutureSetting=3\n"))) << *Saved;
		}
	}

	TEST_F(LevelTextDefaultsTest, AnActorOfAClassThatCannotBePlacedIsKeptAsText)
	{
		for (const TCHAR* ClassPath :
			{TEXT("/Script/LevelTextTests.LevelTextAbstractActor"), TEXT("/Script/LevelTextTests.DEPRECATED_LevelTextRetiredActor")})
		{
			SCOPED_TRACE(ClassPath);
			// The class exists: it is refused for what it is, not because it is unknown.
			ASSERT_NE(FindObject<UClass>(nullptr, ClassPath), nullptr);
			const FString Kept = FString::Printf(TEXT("      Begin Actor Class=%s Name=Kept_1 Archetype=%s'%s'\n"), ClassPath, ClassPath,
									 *FString(ClassPath).Replace(TEXT("LevelTextTests."), TEXT("LevelTextTests.Default__")))
				+ TEXT("         Numbers=\n      End Actor\n");
			FString Text = LevelOfHolder({TEXT("AfterSlots=3")});
			Text.InsertAt(Text.Find(TEXT("      Begin Actor")), Kept);

			TArray<FLevelTextMessage> Messages;
			TUniquePtr<FLevelDocument> Loaded = FLevelTextReader::Read(Text, TEXT("test.t3d"), Messages);
			ASSERT_TRUE(Loaded) << *JoinMessages(Messages);
			EXPECT_STREQ(*JoinMessages(Messages),
				*FString::Printf(TEXT("test.t3d:3:7: warning: unknown actor class '%s' of actor 'Kept_1'; the actor is kept as text\n"), ClassPath));
			EXPECT_EQ(Loaded->FindActor(TEXT("Kept_1")), nullptr);
			EXPECT_EQ(Loaded->GetNumKeptActorBlocks(), 1);
			const TArray<AActor*> Actors = Loaded->GetActors();
			ASSERT_EQ(Actors.Num(), 1);
			EXPECT_EQ(Actors[0]->GetFName(), FName(TEXT("Holder_1")));
			EXPECT_EQ(Cast<ALevelTextDefaultsActor>(Actors[0])->AfterSlots, 3);
			ExpectSameLines(FLevelTextWriter::Write(*Loaded), Text);
		}
	}

	// ---- renamed objects under kept headers ----
	TEST_F(LevelTextDefaultsTest, ARenamedObjectSavesUnderItsNewNameWhateverTheLength)
	{
		// Headers kept as read while they are what they were: the actor's as a newer editor writes it,
		// with an export path, the component's spaced by hand.
		const FString ActorHeader = FString::Printf(
			TEXT("      Begin Actor Class=%s Name=Holder_1 Archetype=%s'/Script/LevelTextTests.Default__LevelTextDefaultsActor' ExportPath=%s'/Game/Maps/Yard.Yard:PersistentLevel.Holder_1'\n"),
			DefaultsClass, DefaultsClass, DefaultsClass);
		const FString RootDeclaration =
			TEXT("         Begin Object Class=/Script/Engine.SceneComponent  Name=\"Root\"  Archetype=SceneComponent'/Script/LevelTextTests.Default__LevelTextDefaultsActor:Root'\n");
		const FString Text = FString(TEXT("Begin Map\n   Begin Level\n")) + ActorHeader + RootDeclaration
			+ TEXT("         End Object\n         Begin Object Name=\"Root\"\n            RelativeLocation=(X=1.000000,Y=2.000000,Z=3.000000)\n")
			+ TEXT("         End Object\n         Numbers(1)=9\n         Root=Root\n         RootComponent=Root\n      End Actor\n")
			+ TEXT("   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");

		struct FRow
		{
			const char* Name;
			TArray<const TCHAR*> ActorNames; // renamed in turn
			const TCHAR* ComponentName;      // or null
			bool bActorHeaderKept;
			bool bRootDeclarationKept;
		};
		const FRow Rows[] = {
			{"nothing renamed", {}, nullptr, true, true},
			{"actor renamed, same length", {TEXT("Holder_2")}, nullptr, false, true},
			{"actor renamed, longer", {TEXT("Holder_22")}, nullptr, false, true},
			{"actor renamed and back", {TEXT("Holder_2"), TEXT("Holder_1")}, nullptr, true, true},
			{"component renamed, same length", {}, TEXT("Rook"), true, false},
		};
		for (const FRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			TUniquePtr<FLevelDocument> Loaded = ReadOrFail(Text);
			ASSERT_TRUE(Loaded);
			ALevelTextDefaultsActor* Holder = FindHolder(*Loaded);
			ASSERT_NE(Holder, nullptr);
			for (const TCHAR* NewName : Row.ActorNames)
			{
				ASSERT_TRUE(Holder->Rename(NewName));
			}
			if (Row.ComponentName)
			{
				ASSERT_TRUE(Holder->Root->Rename(Row.ComponentName));
			}

			const FString Saved = FLevelTextWriter::Write(*Loaded);
			const TArray<FString> Lines = SplitLines(Saved);
			ASSERT_GT(Lines.Num(), 3);
			const FString ActorName = Holder->GetName();
			const FString ComponentName = Holder->Root->GetName();
			if (Row.bActorHeaderKept)
			{
				EXPECT_EQ(Lines[2] + TEXT("\n"), ActorHeader);
			}
			else
			{
				EXPECT_EQ(Lines[2], FString::Printf(TEXT("      Begin Actor Class=%s Name=%s Archetype=%s'/Script/LevelTextTests.Default__LevelTextDefaultsActor'"),
										DefaultsClass, *ActorName, DefaultsClass));
			}
			if (Row.bRootDeclarationKept)
			{
				EXPECT_EQ(Lines[3] + TEXT("\n"), RootDeclaration);
			}
			else
			{
				EXPECT_TRUE(Lines[3].StartsWith(FString::Printf(TEXT("         Begin Object Class=/Script/Engine.SceneComponent Name=\"%s\" "), *ComponentName)))
					<< *Lines[3];
				EXPECT_TRUE(Lines.Contains(FString::Printf(TEXT("         Begin Object Name=\"%s\""), *ComponentName))) << *Saved;
			}
			// No line carries a name the objects no longer have.
			if (ActorName != TEXT("Holder_1"))
			{
				EXPECT_FALSE(Saved.Contains(TEXT("Holder_1"))) << *Saved;
			}
			if (ComponentName != TEXT("Root"))
			{
				EXPECT_FALSE(Saved.Contains(TEXT("\"Root\""))) << *Saved;
				EXPECT_FALSE(Saved.Contains(TEXT("=Root\n"))) << *Saved;
			}
			EXPECT_TRUE(Lines.Contains(TEXT("         Numbers(1)=9"))) << *Saved;
		}
	}
} // namespace
