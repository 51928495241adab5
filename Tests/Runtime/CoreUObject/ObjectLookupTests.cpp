// The lookups of the object list (by outer and name, by name in any package, the objects inside
// an outer) against a plain model, through a long random run of creations, renames, moves and
// collections. Names are few, so many objects share one across outers and outers hold several:
// every way the list stores its lookups is met, and every change between them.
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace
{
	// What the object list should hold, kept with plain containers.
	class FLookupModel
	{
	public:
		struct FEntry
		{
			UObject* Object;
			UObject* Outer;
			FString Name;
		};

		std::vector<FEntry> Live;
		// Each outer's objects in the order they came in.
		std::map<UObject*, std::vector<UObject*>> Children;
		// Each name's objects, in the order of an array that grows at the end and loses an entry by
		// moving its last one into the hole (the order a lookup in any package walks).
		std::map<FString, std::vector<UObject*>> Named;

		FEntry* Find(const UObject* Object)
		{
			auto Found =
				std::find_if(Live.begin(), Live.end(), [Object](const FEntry& Entry) { return Entry.Object == Object; });
			return Found == Live.end() ? nullptr : &*Found;
		}

		bool IsNameTaken(const UObject* Outer, const FString& Name) const
		{
			return std::any_of(Live.begin(), Live.end(), [&](const FEntry& Entry) {
				return Entry.Outer == Outer && Entry.Name.Equals(Name, ESearchCase::IgnoreCase);
			});
		}

		bool IsInside(const UObject* Object, const UObject* Outer)
		{
			for (const FEntry* Entry = Find(Object); Entry; Entry = Find(Entry->Outer))
			{
				if (Entry->Outer == Outer)
				{
					return true;
				}
			}
			return false;
		}

		void Add(UObject* Object, UObject* Outer, const FString& Name)
		{
			Live.push_back(FEntry{Object, Outer, Name});
			Link(Object, Outer, Name);
		}

		void Move(UObject* Object, UObject* NewOuter, const FString& NewName)
		{
			FEntry* Entry = Find(Object);
			Unlink(Object, Entry->Outer, Entry->Name);
			Entry->Outer = NewOuter;
			Entry->Name = NewName;
			Link(Object, NewOuter, NewName);
		}

		// Object and everything inside it, in the order a collection frees them: deeper first,
		// then the newest slot first.
		void Collect(UObject* Root)
		{
			std::vector<std::pair<int32, UObject*>> Doomed;
			for (const FEntry& Entry : Live)
			{
				if (Entry.Object == Root || IsInside(Entry.Object, Root))
				{
					int32 Depth = 0;
					for (const UObject* Outer = Entry.Object->GetOuter(); Outer; Outer = Outer->GetOuter())
					{
						++Depth;
					}
					Doomed.emplace_back(Depth, Entry.Object);
				}
			}
			std::sort(Doomed.begin(), Doomed.end(), [](const auto& A, const auto& B) {
				return A.first != B.first ? A.first > B.first : A.second->GetUniqueID() > B.second->GetUniqueID();
			});
			for (const auto& [Depth, Object] : Doomed)
			{
				const FEntry* Entry = Find(Object);
				Unlink(Object, Entry->Outer, Entry->Name);
				Children.erase(Object);
				Live.erase(Live.begin() + (Entry - Live.data()));
			}
		}

		// The object a lookup by name in any package returns: the last acceptable one, except that
		// one sitting directly in a package is kept once found.
		UObject* FindInAnyPackage(const FString& Name) const
		{
			auto Found = FindNamed(Name);
			UObject* Result = nullptr;
			if (Found == Named.end())
			{
				return nullptr;
			}
			for (UObject* Candidate : Found->second)
			{
				if (!Result || !Result->GetOuter() || !Result->GetOuter()->IsA<UPackage>())
				{
					Result = Candidate;
				}
			}
			return Result;
		}

	private:
		std::map<FString, std::vector<UObject*>>::const_iterator FindNamed(const FString& Name) const
		{
			return std::find_if(Named.begin(), Named.end(),
				[&Name](const auto& Pair) { return Pair.first.Equals(Name, ESearchCase::IgnoreCase); });
		}

		void Link(UObject* Object, UObject* Outer, const FString& Name)
		{
			Children[Outer].push_back(Object);
			auto Found = FindNamed(Name);
			Named[Found == Named.end() ? Name : Found->first].push_back(Object);
		}

		void Unlink(UObject* Object, UObject* Outer, const FString& Name)
		{
			std::vector<UObject*>& Siblings = Children[Outer];
			Siblings.erase(std::find(Siblings.begin(), Siblings.end(), Object));
			std::vector<UObject*>& List = Named[FindNamed(Name)->first];
			auto Position = std::find(List.begin(), List.end(), Object);
			*Position = List.back();
			List.pop_back();
		}
	};

	class CoreUObjectLookupTest : public FObjectTest
	{
	protected:
		// Every lookup the model can answer, checked against the object list.
		void ExpectListMatches(const FLookupModel& Model, const std::vector<FString>& Names)
		{
			for (const FLookupModel::FEntry& Entry : Model.Live)
			{
				EXPECT_EQ(Entry.Object->GetFName(), FName(*Entry.Name));
				EXPECT_EQ(Entry.Object->GetOuter(), Entry.Outer);
				EXPECT_EQ(FindObject<UObject>(Entry.Outer, *Entry.Name), Entry.Object) << *Entry.Name;
				// The same name in other spellings, and a name nothing has.
				EXPECT_EQ(FindObject<UObject>(Entry.Outer, *Entry.Name.ToUpper()), Entry.Object) << *Entry.Name;
				EXPECT_EQ(FindObject<UObject>(Entry.Object, TEXT("LookupNothing")), nullptr);
			}
			std::vector<UObject*> Outers{Package};
			for (const FLookupModel::FEntry& Entry : Model.Live)
			{
				Outers.push_back(Entry.Object);
			}
			for (UObject* Outer : Outers)
			{
				TArray<UObject*> Inside;
				GetObjectsWithOuter(Outer, Inside, false);
				auto Expected = Model.Children.find(Outer);
				const std::vector<UObject*> None;
				const std::vector<UObject*>& ExpectedChildren = Expected == Model.Children.end() ? None : Expected->second;
				EXPECT_EQ(std::vector<UObject*>(Inside.begin(), Inside.end()), ExpectedChildren) << *Outer->GetName();
				for (const FString& Name : Names)
				{
					if (!Model.IsNameTaken(Outer, Name))
					{
						EXPECT_EQ(FindObject<UObject>(Outer, *Name), nullptr) << *Name;
					}
				}
			}
			for (const FString& Name : Names)
			{
				EXPECT_EQ(FindObject<UObject>(ANY_PACKAGE, *Name), Model.FindInAnyPackage(Name)) << *Name;
			}
		}
	};
} // namespace

TEST_F(CoreUObjectLookupTest, LookupsFollowCreationsRenamesMovesAndCollections)
{
	// Names of one plain part with different numbers are different names ("LookupA_01" has no
	// number part at all).
	const std::vector<FString> Names{TEXT("LookupA"), TEXT("LookupB"), TEXT("LookupC"), TEXT("lookupa"), TEXT("LookupD"),
		TEXT("LookupA_1"), TEXT("LookupA_2"), TEXT("LOOKUPA_2"), TEXT("LookupA_01"), TEXT("LookupB_0")};
	std::mt19937 Random(20240611);
	auto Pick = [&Random](size_t Count) { return size_t(std::uniform_int_distribution<size_t>(0, Count - 1)(Random)); };

	FLookupModel Model;
	int32 NextUnique = 0;
	for (int32 Step = 0; Step < 2500 && !HasFailure(); ++Step)
	{
		// An outer: the package, or any live object.
		const size_t NumLive = Model.Live.size();
		UObject* Outer = NumLive == 0 || Pick(4) == 0 ? static_cast<UObject*>(Package) : Model.Live[Pick(NumLive)].Object;
		// Mostly shared names, now and then one of its own.
		const FString Name = Pick(6) == 0 ? FString::Printf(TEXT("LookupOwn_%d"), NextUnique++) : Names[Pick(Names.size())];
		const size_t Action = NumLive > 120 ? 3 : Pick(NumLive < 10 ? 2 : 5);
		if (Action <= 1)
		{
			if (!Model.IsNameTaken(Outer, Name))
			{
				UTestPlainObject* Object = NewObject<UTestPlainObject>(Outer, FName(*Name));
				ASSERT_NE(Object, nullptr);
				Model.Add(Object, Outer, Name);
			}
		}
		else if (Action == 2)
		{
			// A new name, a new outer, or both (never into the object itself).
			UObject* Object = Model.Live[Pick(NumLive)].Object;
			const FLookupModel::FEntry Entry = *Model.Find(Object);
			const bool bMove = Pick(2) == 0;
			UObject* NewOuter = bMove ? Outer : Entry.Outer;
			const FString NewName = bMove && Pick(2) == 0 ? Entry.Name : Name;
			if (NewOuter != Object && !Model.IsInside(NewOuter, Object) && !Model.IsNameTaken(NewOuter, NewName))
			{
				ASSERT_TRUE(Object->Rename(*NewName, NewOuter == Entry.Outer ? nullptr : NewOuter));
				Model.Move(Object, NewOuter, NewName);
			}
		}
		else
		{
			UObject* Object = Model.Live[Pick(NumLive)].Object;
			Object->MarkPendingKill();
			Model.Collect(Object);
			CollectGarbage(RF_NoFlags);
		}
		if (Step % 25 == 0)
		{
			ExpectListMatches(Model, Names);
		}
	}
	ExpectListMatches(Model, Names);
}

TEST_F(CoreUObjectLookupTest, ManyObjectsOfOneBaseAreEachFoundByOuterAndName)
{
	// Two outers with the same numbered names, and more names of the base in one of them; then
	// every other object goes, and the rest must still be found.
	constexpr int32 NumNamed = 3000;
	UObject* OtherOuter = NewObject<UTestPlainObject>(Package, TEXT("LookupOtherOuter"));
	std::vector<UObject*> InPackage;
	std::vector<UObject*> InOther;
	for (int32 Number = 0; Number < NumNamed; ++Number)
	{
		const FName Name(TEXT("LookupCrowd"), NAME_EXTERNAL_TO_INTERNAL(Number));
		InPackage.push_back(NewObject<UTestPlainObject>(Package, Name));
		if (Number % 3 == 0)
		{
			InOther.push_back(NewObject<UTestPlainObject>(OtherOuter, Name));
		}
	}
	UObject* Plain = NewObject<UTestPlainObject>(Package, TEXT("LookupCrowd"));
	UObject* LeadingZero = NewObject<UTestPlainObject>(Package, TEXT("LookupCrowd_07"));

	auto ExpectFound = [&](int32 Step) {
		for (int32 Number = 0; Number < NumNamed; ++Number)
		{
			const FString Text = FString::Printf(TEXT("LookupCrowd_%d"), Number);
			UObject* Expected = InPackage[size_t(Number)];
			EXPECT_EQ(FindObject<UObject>(Package, *Text), Expected) << *Text << " step " << Step;
			UObject* ExpectedOther = Number % 3 == 0 ? InOther[size_t(Number / 3)] : nullptr;
			EXPECT_EQ(FindObject<UObject>(OtherOuter, *Text.ToUpper()), ExpectedOther) << *Text << " step " << Step;
			if (Expected)
			{
				EXPECT_STREQ(*Expected->GetName(), *Text);
			}
		}
		EXPECT_EQ(FindObject<UObject>(Package, TEXT("LookupCrowd")), Plain);
		EXPECT_EQ(FindObject<UObject>(Package, TEXT("LookupCrowd_07")), LeadingZero);
		EXPECT_EQ(FindObject<UObject>(Package, *FString::Printf(TEXT("LookupCrowd_%d"), NumNamed)), nullptr);
	};
	ExpectFound(0);

	for (int32 Number = 0; Number < NumNamed; Number += 2)
	{
		InPackage[size_t(Number)]->MarkPendingKill();
		InPackage[size_t(Number)] = nullptr;
	}
	CollectGarbage(RF_NoFlags);
	ExpectFound(1);

	// A freed name can be taken again, and a rename moves an object between numbers.
	InPackage[0] = NewObject<UTestPlainObject>(Package, FName(TEXT("LookupCrowd_0")));
	ASSERT_TRUE(InPackage[1]->Rename(TEXT("LookupCrowd_2")));
	std::swap(InPackage[1], InPackage[2]);
	ExpectFound(2);

	TArray<UObject*> Inside;
	GetObjectsWithOuter(OtherOuter, Inside, false);
	EXPECT_EQ(std::vector<UObject*>(Inside.begin(), Inside.end()), InOther);

	// Every numbered name goes, then a few come back, of this base and of another one: only they
	// are found.
	for (std::vector<UObject*>* Objects : {&InPackage, &InOther})
	{
		for (UObject*& Object : *Objects)
		{
			if (Object)
			{
				Object->MarkPendingKill();
				Object = nullptr;
			}
		}
	}
	CollectGarbage(RF_NoFlags);
	for (const int32 Number : {1, 64, 65, 2999})
	{
		InPackage[size_t(Number)] = NewObject<UTestPlainObject>(Package, FName(TEXT("LookupCrowd"), NAME_EXTERNAL_TO_INTERNAL(Number)));
	}
	UObject* OtherBase = NewObject<UTestPlainObject>(Package, FName(TEXT("LookupOtherCrowd"), NAME_EXTERNAL_TO_INTERNAL(64)));
	ExpectFound(3);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("LookupOtherCrowd_64")), OtherBase);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("LookupOtherCrowd_65")), nullptr);
}

TEST_F(CoreUObjectLookupTest, UniqueNamesAreNumbersOfOneBaseAndAddNoTableEntries)
{
	UObject* First = NewObject<UTestPlainObject>(Package);
	const FName Base = First->GetFName();
	EXPECT_EQ(Base.GetComparisonIndex(), UTestPlainObject::StaticClass()->GetFName().GetComparisonIndex());
	EXPECT_NE(Base.GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_STREQ(*Base.GetPlainNameString(), *UTestPlainObject::StaticClass()->GetName());

	const FName Requested(TEXT("LookupRequested_4"));
	const int32 EntriesBefore = FName::GetNameTableSize();
	std::vector<UObject*> Made;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		Made.push_back(NewObject<UTestPlainObject>(Package));
	}
	// A name that is taken gives a unique one of its plain part.
	NewObject<UTestPlainObject>(Package, Requested);
	const FName Renamed = MakeUniqueObjectName(Package, UTestPlainObject::StaticClass(), Requested);
	EXPECT_EQ(FName::GetNameTableSize(), EntriesBefore);

	// The next numbers the class would count to, taken by hand (as by a level read), are skipped.
	UClass* Class = UTestPlainObject::StaticClass();
	const int32 Next = Class->ClassUnique;
	UObject* TakenNext = NewObject<UTestPlainObject>(Package, FName(Base, NAME_EXTERNAL_TO_INTERNAL(Next)));
	UObject* TakenAfter = NewObject<UTestPlainObject>(Package, FName(Base, NAME_EXTERNAL_TO_INTERNAL(Next + 1)));
	UObject* Counted = NewObject<UTestPlainObject>(Package);
	EXPECT_EQ(Counted->GetFName(), FName(Base, NAME_EXTERNAL_TO_INTERNAL(Next + 2)));
	EXPECT_EQ(FindObject<UObject>(Package, *TakenNext->GetName()), TakenNext);
	EXPECT_EQ(FindObject<UObject>(Package, *TakenAfter->GetName()), TakenAfter);

	EXPECT_EQ(Renamed.GetComparisonIndex(), Requested.GetComparisonIndex());
	EXPECT_NE(Renamed, Requested);
	EXPECT_EQ(FindObject<UObject>(Package, *Renamed.ToString()), nullptr);
	for (UObject* Object : Made)
	{
		EXPECT_EQ(Object->GetFName().GetComparisonIndex(), Base.GetComparisonIndex());
		EXPECT_EQ(FindObject<UObject>(Package, *Object->GetName()), Object);
		// The text of the name makes the same name again.
		EXPECT_EQ(FName(*Object->GetName()), Object->GetFName());
	}
}
