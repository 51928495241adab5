// Sets, maps, bit-field flags and the value types beyond the plain ones: handles over them, their
// rows in the panel, and the handle's structure and metadata queries.
#include "AssetData.h"
#include "DetailsTestFixture.h"
#include "IDetailPropertyRow.h"
#include "PropertyEditing.h"
#include "PropertyHandle.h"
#include "PropertyRestriction.h"
#include "UObject/StructOnScope.h"

namespace
{
	// A set iterates in storage order, which depends on earlier insertions and removals, so tests
	// compare a sorted copy: elements stored as 8, 0, 4 come back as 0, 4, 8.
	TArray<int32> SortedIds(const TSet<int32>& Ids)
	{
		TArray<int32> Sorted = Ids.Array();
		Sorted.Sort();
		return Sorted;
	}

	// Turns a map into one comparable string. The pairs are sorted as text after formatting, so
	// the map's own order never shows: Red=1 and Blue=2 give "Blue=2,Red=1". An empty map gives an
	// empty string.
	FString ScoresText(const TMap<FName, int32>& Scores)
	{
		TArray<FString> Pairs;
		for (const TPair<FName, int32>& Pair : Scores)
		{
			Pairs.Add(FString::Printf(TEXT("%s=%d"), *Pair.Key.ToString(), Pair.Value));
		}
		Pairs.Sort();
		return FString::Join(Pairs, TEXT(","));
	}
} // namespace

class ContainerHandleTest : public DetailsTest
{
protected:
	// Common starting state for most tests here: two elements in Ids and two in Scores. Several
	// expected counts below rest on these numbers, so an extra entry here would change them.
	UDetailTestContainers* NewContainers(const TCHAR* Name)
	{
		UDetailTestContainers* Object = New<UDetailTestContainers>(Name);
		Object->Ids = {4, 8};
		Object->Scores.Add(TEXT("Red"), 1);
		Object->Scores.Add(TEXT("Blue"), 2);
		// Emptied last, so that the log lengths tests check count only what happens after this
		// call.
		Object->EditLog.Empty();
		return Object;
	}

	// For rows that must exist. The lookup failure is reported with EXPECT because ASSERT returns
	// without a value and cannot be used in a function that returns one. ToSharedRef still needs a
	// valid pointer, so a test of a path that should be missing has to call FindRowHandle itself.
	TSharedRef<IPropertyHandle> Handle(IDetailsView& View, const TCHAR* Path)
	{
		FString Error;
		TSharedPtr<IPropertyHandle> Found = View.FindRowHandle(Path, &Error);
		EXPECT_TRUE(Found.IsValid()) << TCHAR_TO_UTF8(Path) << ": " << TCHAR_TO_UTF8(*Error);
		return Found.ToSharedRef();
	}
};

// Writes single elements through two routes, formatted text and a per-object value, and then
// checks the neighbours as well as the target.
TEST_F(ContainerHandleTest, AnElementOfAFixedSizeArraySetsAloneFromText)
{
	// Each value is tried on a copy first: a copy of one element, not of the whole array.
	UDetailTestContainers* Object = NewContainers(TEXT("Slots"));
	// The outer two slots are filled first, so a write to slot 1 that replaced the whole array
	// would show up as a lost "First".
	Object->Slots[0] = TEXT("First");
	Object->Slots[2] = TEXT("Last");
	TSharedRef<IDetailsView> View = OpenView(Object);
	EXPECT_EQ(Handle(*View, TEXT("Slots(1)"))->SetValueFromFormattedString(TEXT("Middle")), FPropertyAccess::Success);
	// The first argument is the index of the object in the selection, 0 being the only one here.
	// The quotes belong to the text form of a string and are not stored: the slot ends up as End.
	EXPECT_EQ(Handle(*View, TEXT("Slots(2)"))->SetPerObjectValue(0, TEXT("\"End\"")), FPropertyAccess::Success);
	EXPECT_EQ(Object->Slots[0], TEXT("First"));
	EXPECT_EQ(Object->Slots[1], TEXT("Middle"));
	EXPECT_EQ(Object->Slots[2], TEXT("End"));
}

// Runs the typed GetValue and SetValue overloads against properties of matching and of other
// kinds. The steps share one object, so later expectations depend on what earlier ones wrote.
TEST_F(ContainerHandleTest, FourVectorsAssetDataAndFieldTypesFollowThePropertyKind)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Values"));
	UDetailTestContainers* Other = NewContainers(TEXT("Other"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	TSharedRef<IPropertyHandle> Plane = Handle(*View, TEXT("Plane"));
	TSharedRef<IPropertyHandle> Linked = Handle(*View, TEXT("Linked"));

	// Starts with values the property does not hold, so the comparison below passes only if
	// GetValue really filled it in. The expected 0, 0, 1, 5 is the class default, as nothing has
	// written Plane yet.
	FVector4 Vector4(9.0f, 9.0f, 9.0f, 9.0f);
	EXPECT_EQ(Plane->GetValue(Vector4), FPropertyAccess::Success);
	EXPECT_EQ(Vector4, FVector4(0.0f, 0.0f, 1.0f, 5.0f));
	EXPECT_EQ(Plane->SetValue(FVector4(1.0f, 2.0f, 3.0f, 4.0f)), FPropertyAccess::Success);
	EXPECT_EQ(Object->Plane, FVector4(1.0f, 2.0f, 3.0f, 4.0f));
	// The whole log is compared, so the successful read before the write must add nothing and the
	// write exactly one Pre and one Post entry.
	EXPECT_EQ(Object->EditLog, (TArray<FString>{TEXT("Pre:Plane"), TEXT("Post:Plane/Plane")}));
	// Its members are rows of their own, as a vector's are.
	float W = 0.0f;
	EXPECT_EQ(Handle(*View, TEXT("Plane.W"))->GetValue(W), FPropertyAccess::Success);
	// The member handle reads the memory just written through the parent: 4.0 is the last
	// component of the vector set above.
	EXPECT_EQ(W, 4.0f);

	// Asset data stands for the object an object reference names.
	FAssetData Data(Other);
	EXPECT_TRUE(Data.IsValid());
	EXPECT_EQ(Data.AssetName, FName(TEXT("Other")));
	EXPECT_EQ(Data.AssetClass, FName(TEXT("DetailTestContainers")));
	EXPECT_EQ(Data.GetAsset(), Other);
	// Assigning asset data stores the object it resolves to, and reading it back builds data equal
	// to the original, object path included.
	EXPECT_EQ(Linked->SetValue(Data), FPropertyAccess::Success);
	EXPECT_EQ(Object->Linked, Other);
	FAssetData Read;
	EXPECT_EQ(Linked->GetValue(Read), FPropertyAccess::Success);
	EXPECT_EQ(Read, Data);
	EXPECT_EQ(Read.ObjectPath, FName(*Other->GetPathName()));

	struct FCase
	{
		const char* Name;
		TFunction<FPropertyAccess::Result()> Edit;
		// Serves as both expected outcomes: a non-null pointer means the edit must fail and leave
		// Linked on that object, while null means it must succeed and clear Linked.
		UDetailTestBase* Expected;
	};
	// A path that is set but resolves to no loaded object. It must not be confused with empty
	// data: this one is refused, whereas the empty FAssetData in the last case is a valid way to
	// clear the reference.
	FAssetData Nowhere;
	Nowhere.ObjectPath = TEXT("/Temp/Nowhere.Nothing");
	// The transient package is a real object, so this data does resolve. The refusal can then only
	// come from the class check on the property.
	FAssetData OfWrongClass(GetTransientPackage());
	// Order matters: the clearing case stands last because the three refused edits before it
	// expect Linked still to point at Other.
	const FCase Cases[] = {
		{"data naming nothing in memory", [&] { return Linked->SetValue(Nowhere); }, Other},
		{"an object the property's class does not take", [&] { return Linked->SetValue(OfWrongClass); }, Other},
		{"asset data on a value that is no reference", [&] { return Plane->SetValue(Data); }, Other},
		{"empty data clears the reference", [&] { return Linked->SetValue(FAssetData()); }, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Edit(), Case.Expected ? FPropertyAccess::Fail : FPropertyAccess::Success);
		EXPECT_EQ(Object->Linked, Case.Expected);
	}
	// Preloaded with valid data so that reading the cleared reference has something to overwrite.
	// A null reference is a successful read that yields invalid data, not a failure.
	Read = Data;
	EXPECT_EQ(Linked->GetValue(Read), FPropertyAccess::Success);
	EXPECT_FALSE(Read.IsValid());

	// Wrong types fail and leave the variable alone. The property forms serve field paths, which no
	// property here holds.
	FVector Vector(7.0f, 7.0f, 7.0f);
	// Both vectors get 7s, which neither property holds, so a failed read that wrote anything into
	// them would be noticed.
	Vector4 = FVector4(7.0f, 7.0f, 7.0f, 7.0f);
	FProperty* Field = nullptr;
	const FProperty* ConstField = nullptr;
	EXPECT_EQ(Plane->GetValue(Vector), FPropertyAccess::Fail);
	EXPECT_EQ(Vector, FVector(7.0f, 7.0f, 7.0f));
	EXPECT_EQ(Handle(*View, TEXT("BaseNumber"))->GetValue(Vector4), FPropertyAccess::Fail);
	EXPECT_EQ(Vector4, FVector4(7.0f, 7.0f, 7.0f, 7.0f));
	EXPECT_EQ(Plane->GetValue(Read), FPropertyAccess::Fail);
	// Tries a struct, an object reference and a set with both the const and the non-const
	// overload, since each overload could accept a wrong kind on its own.
	for (const TCHAR* Path : {TEXT("Plane"), TEXT("Linked"), TEXT("Ids")})
	{
		EXPECT_EQ(Handle(*View, Path)->GetValue(Field), FPropertyAccess::Fail) << TCHAR_TO_UTF8(Path);
		EXPECT_EQ(Handle(*View, Path)->GetValue(ConstField), FPropertyAccess::Fail) << TCHAR_TO_UTF8(Path);
		EXPECT_EQ(Handle(*View, Path)->SetValue(Field), FPropertyAccess::Fail) << TCHAR_TO_UTF8(Path);
		EXPECT_EQ(Handle(*View, Path)->SetValue(ConstField), FPropertyAccess::Fail) << TCHAR_TO_UTF8(Path);
	}
	EXPECT_EQ(Handle(*View, TEXT("Ids"))->SetValue(FVector4()), FPropertyAccess::Fail);
}

// Drives one set through a sequence of edits and checks after each the result, the change
// notification and the contents. Each step starts from the state the one before left.
TEST_F(ContainerHandleTest, SetsGrowAndShrinkThroughTheirHandle)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Sets"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	TSharedPtr<IPropertyHandleSet> Set = Handle(*View, TEXT("Ids"))->AsSet();
	ASSERT_TRUE(Set.IsValid());
	// The typed views answer only for their own container kind; asking for another gives an
	// invalid pointer, which is how callers find out what they hold.
	EXPECT_FALSE(Handle(*View, TEXT("Ids"))->AsArray().IsValid());
	EXPECT_FALSE(Handle(*View, TEXT("Ids"))->AsMap().IsValid());
	EXPECT_FALSE(Handle(*View, TEXT("Scores"))->AsSet().IsValid());
	EXPECT_FALSE(Handle(*View, TEXT("Plane"))->AsSet().IsValid());
	// Counts the notifications. The delegate captures this local by reference, so it must live as
	// long as the handle can still call it.
	int32 Changes = 0;
	FSimpleDelegate OnChanged = FSimpleDelegate::CreateLambda([&Changes] { ++Changes; });
	Set->SetOnNumElementsChanged(OnChanged);

	struct FStep
	{
		const char* Name;
		TFunction<FPropertyAccess::Result()> Edit;
		FPropertyAccess::Result Expected;
		// Expected contents in sorted order, compared for the steps that do not remove by index. A
		// removal depends on the set's storage order, so for those the loop checks the removed
		// element instead of this list.
		TArray<int32> Ids;
	};
	// The steps cannot be reordered freely: the second add is refused only because the first one
	// put 0 in the set, and index 3 is just past the end only while there are three elements.
	const FStep Steps[] = {
		{"add: the default element", [&] { return Set->AddItem(); }, FPropertyAccess::Success, {0, 4, 8}},
		{"add again: the default is there", [&] { return Set->AddItem(); }, FPropertyAccess::Fail, {0, 4, 8}},
		{"delete past the end", [&] { return Set->DeleteItem(3); }, FPropertyAccess::Fail, {0, 4, 8}},
		{"delete a negative index", [&] { return Set->DeleteItem(-1); }, FPropertyAccess::Fail, {0, 4, 8}},
		{"delete the first", [&] { return Set->DeleteItem(0); }, FPropertyAccess::Success, {0, 8}},
		// Removal leaves a hole in the storage: elements are still counted in order.
		{"delete the last after a hole", [&] { return Set->DeleteItem(1); }, FPropertyAccess::Success, {8}},
		{"empty", [&] { return Set->Empty(); }, FPropertyAccess::Success, {}},
	};
	int32 ExpectedChanges = 0;
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		const TArray<int32> Before = SortedIds(Object->Ids);
		// Records the elements in iteration order before the edit, because that is the order
		// DeleteItem counts in. Afterwards Stored[Index] tells which element should be gone.
		TArray<int32> Stored;
		for (int32 Id : Object->Ids)
		{
			Stored.Add(Id);
		}
		EXPECT_EQ(Step.Edit(), Step.Expected);
		// Only successful edits notify. A refused step must leave the counter as it was, which the
		// comparison below checks for every step.
		if (Step.Expected == FPropertyAccess::Success)
		{
			++ExpectedChanges;
		}
		EXPECT_EQ(Changes, ExpectedChanges);
		// Picks the removal steps by their name: "delete the first" and "delete the last after a
		// hole" match, while "delete past the end" and "delete a negative index" do not. Renaming
		// a step can therefore change which checks it gets.
		if (FCString::Strstr(ANSI_TO_TCHAR(Step.Name), TEXT("delete the")))
		{
			// The element removed is the one at that place in the set's own order.
			const int32 Index = FCString::Strstr(ANSI_TO_TCHAR(Step.Name), TEXT("first")) ? 0 : 1;
			EXPECT_FALSE(Object->Ids.Contains(Stored[Index]));
			EXPECT_EQ(Object->Ids.Num(), Stored.Num() - 1);
			continue;
		}
		EXPECT_EQ(SortedIds(Object->Ids), Step.Ids);
		// Set to a count the set never reaches here, so the comparison shows that GetNumElements
		// wrote it.
		uint32 Count = 99;
		EXPECT_EQ(Set->GetNumElements(Count), FPropertyAccess::Success);
		EXPECT_EQ(Count, static_cast<uint32>(Step.Ids.Num()));
	}
	// Four of the seven steps succeed, giving eight entries, a Pre and a Post for each. Refused
	// container edits are turned down before the object hears of them, unlike the refused element
	// edits in the next test.
	EXPECT_EQ(Object->EditLog.Num(), 2 * ExpectedChanges);
	EXPECT_TRUE(Object->EditLog.Contains(TEXT("Post:Ids/Ids")));

	// A read-only set refuses every change.
	Object->FixedNames.Add(TEXT("Kept"));
	TSharedPtr<IPropertyHandleSet> Fixed = Handle(*View, TEXT("FixedNames"))->AsSet();
	ASSERT_TRUE(Fixed.IsValid());
	EXPECT_EQ(Fixed->AddItem(), FPropertyAccess::Fail);
	EXPECT_EQ(Fixed->DeleteItem(0), FPropertyAccess::Fail);
	EXPECT_EQ(Fixed->Empty(), FPropertyAccess::Fail);
	// The element was added directly on the object, not through the handle, so the count of 1
	// shows that neither the add, the removal nor the emptying got through.
	EXPECT_EQ(Object->FixedNames.Num(), 1);
}

// Elements of a set and keys of a map are found by hash. Overwriting one in place without
// rehashing would leave it stored but not findable, so the checks go through Contains and FindRef
// and do not just look at the memory.
TEST_F(ContainerHandleTest, SetElementsAndMapKeysStayFindableAfterAnEditAndRefuseDuplicates)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Hashed"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	TSharedRef<IPropertyHandle> Ids = Handle(*View, TEXT("Ids"));
	TSharedPtr<IPropertyHandle> First = Ids->GetChildHandle(0u);
	ASSERT_TRUE(First.IsValid());
	int32 FirstId = 0;
	ASSERT_EQ(First->GetValue(FirstId), FPropertyAccess::Success);
	// Which of the two elements comes first is not assumed; the other one is worked out from the
	// value read. If the handle reads 4, the duplicate to try is 8.
	const int32 OtherId = FirstId == 4 ? 8 : 4;

	// Writing a value the set already holds would make two equal elements, so the edit is refused
	// and both originals stay.
	EXPECT_EQ(First->SetValue(OtherId), FPropertyAccess::Fail);
	EXPECT_EQ(SortedIds(Object->Ids), (TArray<int32>{4, 8}));
	EXPECT_EQ(First->SetValue(15), FPropertyAccess::Success);
	EXPECT_TRUE(Object->Ids.Contains(15));
	EXPECT_TRUE(Object->Ids.Contains(OtherId));
	// The new element takes the place of the old one: 15 is found, the old value is not, and the
	// count is still 2.
	EXPECT_FALSE(Object->Ids.Contains(FirstId));
	EXPECT_EQ(Object->Ids.Num(), 2);

	// A map's children are its values; each one's key has a handle of its own.
	TSharedRef<IPropertyHandle> Scores = Handle(*View, TEXT("Scores"));
	uint32 NumChildren = 0;
	EXPECT_EQ(Scores->GetNumChildren(NumChildren), FPropertyAccess::Success);
	EXPECT_EQ(NumChildren, 2u);
	TSharedPtr<IPropertyHandle> Value = Scores->GetChildHandle(1u);
	ASSERT_TRUE(Value.IsValid());
	TSharedPtr<IPropertyHandle> Key = Value->GetKeyHandle();
	ASSERT_TRUE(Key.IsValid());
	// Only an entry's value handle leads to a key. The key itself and the map as a whole have
	// none.
	EXPECT_FALSE(Key->GetKeyHandle().IsValid());
	EXPECT_FALSE(Scores->GetKeyHandle().IsValid());
	FName KeyName;
	ASSERT_EQ(Key->GetValue(KeyName), FPropertyAccess::Success);
	// As with the set, the test reads the key at index 1 first and derives the duplicate from it.
	const FName OtherKey = KeyName == FName(TEXT("Red")) ? FName(TEXT("Blue")) : FName(TEXT("Red"));
	EXPECT_EQ(Value->GetPropertyDisplayName().ToString(), KeyName.ToString());
	// Key and value of one entry report the same index, since both are addressed by the entry's
	// place in the map.
	EXPECT_EQ(Key->GetIndexInArray(), 1);
	EXPECT_EQ(Value->GetIndexInArray(), 1);

	EXPECT_EQ(Value->SetValue(40), FPropertyAccess::Success);
	EXPECT_EQ(Object->Scores.FindRef(KeyName), 40);
	// Renaming onto an existing key must not merge or overwrite entries: the count stays 2 and the
	// other key keeps its original value, 2 for Blue or 1 for Red.
	EXPECT_EQ(Key->SetValue(OtherKey), FPropertyAccess::Fail);
	EXPECT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Object->Scores.FindRef(OtherKey), KeyName == FName(TEXT("Red")) ? 2 : 1);
	EXPECT_EQ(Key->SetValue(FName(TEXT("Green"))), FPropertyAccess::Success);
	// Changing the key keeps the value with it: the 40 written above is now found under Green, and
	// the old key is gone.
	EXPECT_EQ(Object->Scores.FindRef(FName(TEXT("Green"))), 40);
	EXPECT_FALSE(Object->Scores.Contains(KeyName));
	EXPECT_EQ(Object->Scores.Num(), 2);
	// The objects heard of every attempt, the refused ones too.
	EXPECT_EQ(Object->EditLog.Num(), 10);
}

// Follows a map from two entries to three and down to none, then edits inside a map whose values
// are structs.
TEST_F(ContainerHandleTest, MapsGrowAndShrinkThroughTheirHandle)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Maps"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	TSharedPtr<IPropertyHandleMap> Map = Handle(*View, TEXT("Scores"))->AsMap();
	ASSERT_TRUE(Map.IsValid());
	EXPECT_FALSE(Handle(*View, TEXT("Scores"))->AsArray().IsValid());
	EXPECT_FALSE(Map->HasDefaultKey());

	EXPECT_EQ(Map->AddItem(), FPropertyAccess::Success);
	EXPECT_TRUE(Map->HasDefaultKey());
	// A new entry gets the default key and a default value, which for FName and int32 are None and
	// 0. A second add would need the same key, so it fails.
	EXPECT_EQ(ScoresText(Object->Scores), TEXT("Blue=2,None=0,Red=1"));
	EXPECT_EQ(Map->AddItem(), FPropertyAccess::Fail);
	uint32 Count = 0;
	EXPECT_EQ(Map->GetNumElements(Count), FPropertyAccess::Success);
	EXPECT_EQ(Count, 3u);
	EXPECT_EQ(Map->DeleteItem(3), FPropertyAccess::Fail);
	// With three entries the valid indices are 0 to 2, hence the refusal of 3 just above. Which
	// entry sits at 2 is left open and only the count is checked.
	EXPECT_EQ(Map->DeleteItem(2), FPropertyAccess::Success);
	EXPECT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Map->Empty(), FPropertyAccess::Success);
	EXPECT_EQ(Object->Scores.Num(), 0);

	// A map of structs: the value's members are children of the value.
	Object->PairsById.Add(7, FDetailTestPair());
	TSharedPtr<IPropertyHandle> Pair = Handle(*View, TEXT("PairsById"))->GetChildHandle(0u);
	ASSERT_TRUE(Pair.IsValid());
	TSharedPtr<IPropertyHandle> CountHandle = Pair->GetChildHandle(TEXT("Count"));
	ASSERT_TRUE(CountHandle.IsValid());
	EXPECT_EQ(CountHandle->SetValue(12), FPropertyAccess::Success);
	// Looks the entry up by its key 7 to show that the write through the member handle reached the
	// struct stored in the map, not a copy.
	EXPECT_EQ(Object->PairsById.FindRef(7).Count, 12);
	// Paths address map entries by position, so the entry with key 7 appears as (0).
	EXPECT_EQ(CountHandle->GeneratePathToProperty(), TEXT("PairsById(0).Count"));
	EXPECT_TRUE(Pair->GetParentHandle()->IsSamePropertyNode(Handle(*View, TEXT("PairsById"))));
	// Containers have no named children.
	EXPECT_FALSE(Handle(*View, TEXT("PairsById"))->GetChildHandle(TEXT("Count")).IsValid());
}

// B has one element more in Ids, three against two, while Scores has the same size in both. This
// gives one container that disagrees and one that agrees within the same view.
TEST_F(ContainerHandleTest, SeveralObjectsAgreeOnAContainerOnlyWhenTheirCountsDo)
{
	UDetailTestContainers* A = NewContainers(TEXT("A"));
	UDetailTestContainers* B = NewContainers(TEXT("B"));
	B->Ids.Add(16);
	TSharedRef<IDetailsView> View = OpenView(TArray<UObject*>{A, B});

	uint32 Count = 99;
	EXPECT_EQ(Handle(*View, TEXT("Ids"))->AsSet()->GetNumElements(Count), FPropertyAccess::MultipleValues);
	// MultipleValues leaves the output argument as the caller set it, so a caller has to check the
	// result before using the count.
	EXPECT_EQ(Count, 99u);
	EXPECT_EQ(Handle(*View, TEXT("Scores"))->AsMap()->GetNumElements(Count), FPropertyAccess::Success);
	EXPECT_EQ(Count, 2u);
	// An element of sets of different sizes has no one value either.
	int32 Id = -1;
	EXPECT_EQ(Handle(*View, TEXT("Ids"))->GetChildHandle(0u)->GetValue(Id), FPropertyAccess::MultipleValues);
	EXPECT_EQ(Id, -1);

	const FDetailsViewDrawing Drawing = View->Draw();
	const FDetailNodeDrawing* Ids = FindRow(Drawing, TEXT("Ids"));
	ASSERT_NE(Ids, nullptr);
	EXPECT_TRUE(Ids->bMultipleValues);
	// With no common count the row carries INDEX_NONE, so code that reads Count must not take it
	// for a size.
	EXPECT_EQ(Ids->Count, INDEX_NONE);
	EXPECT_EQ(Ids->DisplayValue, TEXT("Multiple Values"));
	EXPECT_TRUE(Drawing.ToJson().Contains(TEXT("\"displayValue\": \"Multiple Values\"")));

	// Adding reaches every object; a default already in one of them stops it for all.
	A->Ids.Add(0);
	// The default is 0, which A now holds and B does not. The add is checked against all objects
	// before any is changed, so B does not get it either.
	EXPECT_EQ(Handle(*View, TEXT("Ids"))->AsSet()->AddItem(), FPropertyAccess::Fail);
	EXPECT_FALSE(B->Ids.Contains(0));
	EXPECT_EQ(Handle(*View, TEXT("Scores"))->AsMap()->AddItem(), FPropertyAccess::Success);
	EXPECT_TRUE(A->Scores.Contains(NAME_None));
	EXPECT_TRUE(B->Scores.Contains(NAME_None));

	// Equal counts make one row, whatever the elements (they differ in the element rows).
	const FDetailsViewDrawing After = View->Draw();
	Ids = FindRow(After, TEXT("Ids"));
	ASSERT_NE(Ids, nullptr);
	EXPECT_FALSE(Ids->bMultipleValues);
	// A now holds 4, 8 and 0, and B holds 4, 8 and 16. The sizes match at 3, so the row has a
	// count again.
	EXPECT_EQ(Ids->Count, 3);
	const FDetailNodeDrawing* Scores = FindRow(After, TEXT("Scores"));
	ASSERT_NE(Scores, nullptr);
	EXPECT_FALSE(Scores->bMultipleValues);
	// The original Red and Blue plus the None entry added to both objects through the handle.
	EXPECT_EQ(Scores->Count, 3);
}

// Opens each container row in turn, checks it closed and then open, and finally edits through the
// panel and on the object itself.
TEST_F(ContainerHandleTest, SetAndMapRowsShowTheirCountAndTheirElementsOnlyWhenOpen)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Rows"));
	TSharedRef<IDetailsView> View = OpenView(Object);

	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* DisplayValue;
	};
	const FCase Cases[] = {
		{TEXT("Ids"), TEXT("2 Set elements")},
		{TEXT("Scores"), TEXT("2 Map elements")},
		{TEXT("PairsById"), TEXT("0 Map elements")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		FDetailsViewDrawing Drawing = View->Draw();
		const FDetailNodeDrawing* Row = FindRow(Drawing, Case.Path);
		ASSERT_NE(Row, nullptr);
		EXPECT_EQ(Row->DisplayValue, Case.DisplayValue);
		// Atoi stops at the first character that is not a digit, so "2 Set elements" also supplies
		// the expected count of 2.
		EXPECT_EQ(Row->Count, FCString::Atoi(Case.DisplayValue));
		EXPECT_FALSE(Row->bExpanded);
		EXPECT_EQ(Row->Children.Num(), 0);
		EXPECT_TRUE(Drawing.ToJson().Contains(FString::Printf(TEXT("\"displayValue\": \"%s\""), Case.DisplayValue)))
			<< TCHAR_TO_UTF8(*Drawing.ToJson());

		FString Error;
		ASSERT_TRUE(View->SetRowExpansion(Case.Path, true, &Error)) << TCHAR_TO_UTF8(*Error);
		Drawing = View->Draw();
		// Looked up again because Drawing was just replaced; the earlier pointer came from the
		// drawing made while the row was closed.
		Row = FindRow(Drawing, Case.Path);
		ASSERT_NE(Row, nullptr);
		EXPECT_TRUE(Row->bExpanded);
		// Asserted so that the loop below does not run over a wrong number of rows. For PairsById
		// both sides are 0: the row counts as expanded but has no children.
		ASSERT_EQ(Row->Children.Num(), Row->Count);
		for (int32 Index = 0; Index < Row->Children.Num(); ++Index)
		{
			EXPECT_EQ(Row->Children[Index].Path, FString::Printf(TEXT("%s(%d)"), Case.Path, Index));
		}
	}
	EXPECT_TRUE(View->Draw().ToJson().Contains(TEXT("\"count\": 2")));

	// A map's rows are named by their keys and hold the values; a set's rows hold the elements.
	const FDetailsViewDrawing Drawing = View->Draw();
	TArray<FString> Shown;
	for (const FDetailNodeDrawing& Pair : FindRow(Drawing, TEXT("Scores"))->Children)
	{
		Shown.Add(Pair.DisplayName + TEXT("=") + Pair.Value);
	}
	// Sorted because the rows follow the container's storage order, which the test does not want
	// to depend on.
	Shown.Sort();
	EXPECT_EQ(FString::Join(Shown, TEXT(",")), TEXT("Blue=2,Red=1"));
	TArray<FString> Elements;
	for (const FDetailNodeDrawing& Element : FindRow(Drawing, TEXT("Ids"))->Children)
	{
		Elements.Add(Element.Value);
	}
	Elements.Sort();
	EXPECT_EQ(FString::Join(Elements, TEXT(",")), TEXT("4,8"));

	// An edit through the panel reaches the element and the rows follow the new count.
	FString Error;
	EXPECT_TRUE(View->SetRowValue(TEXT("Scores(0)"), TEXT("30"), &Error)) << TCHAR_TO_UTF8(*Error);
	// Scores(0) may be either key, so only the presence of a value 30 is checked, not whose it is.
	EXPECT_TRUE(ScoresText(Object->Scores).Contains(TEXT("=30")));
	Object->Ids.Add(23);
	const FDetailsViewDrawing Grown = View->Draw();
	const FDetailNodeDrawing* Ids = FindRow(Grown, TEXT("Ids"));
	ASSERT_NE(Ids, nullptr);
	EXPECT_EQ(Ids->Count, 3);
	// The element was added directly on the object, behind the panel's back. The next drawing
	// still has the new count, and since the row is still open it has three children too.
	EXPECT_EQ(Ids->Children.Num(), 3);
}

// Checks that flags are read and written by bit. Comparing or writing whole bytes would report
// wrong differences between objects and would change the neighbouring flag.
TEST_F(ContainerHandleTest, BitFieldFlagsReadAndWriteOnlyTheirOwnBit)
{
	UDetailTestContainers* A = NewContainers(TEXT("A"));
	UDetailTestContainers* B = NewContainers(TEXT("B"));
	A->bFirstFlag = 0;
	A->bSecondFlag = 1;
	B->bFirstFlag = 0;
	B->bSecondFlag = 0;
	TSharedRef<IDetailsView> Single = OpenView(A);
	TSharedRef<IDetailsView> Both = OpenView(TArray<UObject*>{A, B});

	// The first flag agrees over both objects although the byte differs.
	struct FRow
	{
		// A plain pointer: the shared references Single and Both above keep the views alive while
		// the table is in use.
		IDetailsView* View;
		const TCHAR* Path;
		const TCHAR* Value;
		bool bMultiple;
	};
	const FRow Rows[] = {
		{&*Single, TEXT("bFirstFlag"), TEXT("False"), false},
		{&*Single, TEXT("bSecondFlag"), TEXT("True"), false},
		{&*Both, TEXT("bFirstFlag"), TEXT("False"), false},
		{&*Both, TEXT("bSecondFlag"), TEXT(""), true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Row.Path));
		const FDetailsViewDrawing Drawing = Row.View->Draw();
		const FDetailNodeDrawing* Node = FindRow(Drawing, Row.Path);
		ASSERT_NE(Node, nullptr);
		EXPECT_EQ(Node->bMultipleValues, Row.bMultiple);
		// A row whose objects disagree has no common value to compare, so its Value column in the
		// table is not used.
		if (!Row.bMultiple)
		{
			EXPECT_EQ(Node->Value, Row.Value);
		}
	}

	FString Error;
	ASSERT_TRUE(Both->SetRowValue(TEXT("bFirstFlag"), TEXT("True"), &Error)) << TCHAR_TO_UTF8(*Error);
	EXPECT_EQ(A->bFirstFlag, 1);
	EXPECT_EQ(A->bSecondFlag, 1);
	EXPECT_EQ(B->bFirstFlag, 1);
	// The write set the first flag in both objects and left the second as it was: still 1 in A and
	// 0 in B.
	EXPECT_EQ(B->bSecondFlag, 0);
	bool bValue = false;
	EXPECT_EQ(Handle(*Both, TEXT("bSecondFlag"))->SetValue(false), FPropertyAccess::Success);
	EXPECT_EQ(A->bSecondFlag, 0);
	EXPECT_EQ(A->bFirstFlag, 1);
	EXPECT_EQ(Handle(*Both, TEXT("bFirstFlag"))->GetValue(bValue), FPropertyAccess::Success);
	EXPECT_TRUE(bValue);
	const FDetailsViewDrawing Drawing = Both->Draw();
	ASSERT_NE(FindRow(Drawing, TEXT("bSecondFlag")), nullptr);
	// After the second flag is cleared in both objects they agree, so the row that had multiple
	// values now has one.
	EXPECT_EQ(FindRow(Drawing, TEXT("bSecondFlag"))->Value, TEXT("False"));
}

TEST_F(ContainerHandleTest, StructureAndMetadataQueriesAnswerForEveryKindOfNode)
{
	UDetailTestContainers* Object = NewContainers(TEXT("Queries"));
	// Moves Plane off its class default directly, so that the reset checks further down have
	// something to restore.
	Object->Plane = FVector4(1.0f, 1.0f, 1.0f, 1.0f);
	TSharedRef<IDetailsView> View = OpenView(Object);

	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* GeneratedPath;
		int32 IndexInArray;
		// Path of the expected parent, or null for a property directly on the object, whose handle
		// must report no parent.
		const TCHAR* Parent;
		// Members and elements are expected to answer with the category of the property they
		// belong to: Plane.Z gives Values, as Plane does.
		const TCHAR* Category;
	};
	const FCase Cases[] = {
		{TEXT("Plane"), TEXT("Plane"), INDEX_NONE, nullptr, TEXT("Values")},
		{TEXT("Plane.Z"), TEXT("Plane.Z"), INDEX_NONE, TEXT("Plane"), TEXT("Values")},
		{TEXT("Ids(1)"), TEXT("Ids(1)"), 1, TEXT("Ids"), TEXT("Containers")},
		{TEXT("Scores(0)"), TEXT("Scores(0)"), 0, TEXT("Scores"), TEXT("Containers")},
		{TEXT("bSecondFlag"), TEXT("bSecondFlag"), INDEX_NONE, nullptr, TEXT("Flags")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		TSharedRef<IPropertyHandle> Node = Handle(*View, Case.Path);
		EXPECT_EQ(Node->GeneratePathToProperty(), Case.GeneratedPath);
		EXPECT_EQ(Node->GetIndexInArray(), Case.IndexInArray);
		TSharedPtr<IPropertyHandle> Parent = Node->GetParentHandle();
		EXPECT_EQ(Parent.IsValid(), Case.Parent != nullptr);
		if (Parent && Case.Parent)
		{
			EXPECT_EQ(Parent->GeneratePathToProperty(), Case.Parent);
		}
		EXPECT_EQ(Node->GetDefaultCategoryName(), FName(Case.Category));
		EXPECT_EQ(Node->GetDefaultCategoryText().ToString(), Case.Category);
		// Only a handle without a parent has to carry the Category metadata itself; one with a
		// parent passes either way.
		EXPECT_TRUE(Node->HasMetaData(TEXT("Category")) || Parent.IsValid());
		int32 Visits = 0;
		// The callback runs once per selected object, here index 0 of 1, and returns true to go on
		// to the next.
		Node->EnumerateConstRawData([&](const void* RawData, const int32 DataIndex, const int32 NumDatas) {
			EXPECT_NE(RawData, nullptr);
			EXPECT_EQ(DataIndex, 0);
			EXPECT_EQ(NumDatas, 1);
			++Visits;
			return true;
		});
		// Needed because the expectations inside the callback would pass unnoticed if it were
		// never called.
		EXPECT_EQ(Visits, 1);
	}

	// Defaults: the class default's value, also for the new kinds.
	TSharedRef<IPropertyHandle> Plane = Handle(*View, TEXT("Plane"));
	EXPECT_TRUE(Plane->DiffersFromDefault());
	Plane->ResetToDefault();
	EXPECT_EQ(Object->Plane, FVector4(0.0f, 0.0f, 1.0f, 5.0f));
	EXPECT_FALSE(Plane->DiffersFromDefault());
	TSharedRef<IPropertyHandle> Ids = Handle(*View, TEXT("Ids"));
	EXPECT_TRUE(Ids->DiffersFromDefault());
	Ids->ResetToDefault();
	// The class default of Ids is empty, so resetting removes the 4 and 8 that the fixture put
	// there.
	EXPECT_EQ(Object->Ids.Num(), 0);

	// Tool tips and instance metadata are the handle's own to override; customization marks stick.
	TSharedRef<IPropertyHandle> Scores = Handle(*View, TEXT("Scores"));
	Scores->SetToolTipText(FText::FromString(TEXT("Points per team")));
	EXPECT_EQ(Scores->GetToolTipText().ToString(), TEXT("Points per team"));
	Scores->SetInstanceMetaData(TEXT("ClampMin"), TEXT("2"));
	// Instance metadata is stored as text and converted on reading: "2" comes back as the integer
	// 2.
	EXPECT_EQ(Scores->GetIntMetaData(TEXT("ClampMin")), 2);
	EXPECT_FALSE(Scores->IsCustomized());
	Scores->MarkHiddenByCustomization();
	EXPECT_TRUE(Scores->IsCustomized());
}

// Adds two overlapping restrictions to one enum property, then checks the choices, the reasons
// shown for them and the ways of resetting.
TEST_F(ContainerHandleTest, EnumChoicesFollowRestrictionsAndResetIsOfferedOnlyWhenItWouldChangeSomething)
{
	UDetailTestDerived* Object = New<UDetailTestDerived>(TEXT("Choices"));
	TSharedRef<IDetailsView> View = OpenView(Object);
	TSharedRef<IPropertyHandle> Mode = Handle(*View, TEXT("Mode"));

	TSharedRef<FPropertyRestriction> NoFlying = MakeShared<FPropertyRestriction>(FText::FromString(TEXT("Nobody flies here")));
	NoFlying->AddDisabledValue(TEXT("Fly"));
	TSharedRef<FPropertyRestriction> NoRunning = MakeShared<FPropertyRestriction>(FText::FromString(TEXT("Too fast")));
	// Hidden and disabled differ in the list of choices: a hidden value is left out, a disabled
	// one stays but is marked. Both use the name shown to the user.
	NoRunning->AddHiddenValue(TEXT("Running"));
	NoRunning->AddDisabledValue(TEXT("Fly"));
	Mode->AddRestriction(NoFlying);
	// Another handle of the same row sees the restrictions too.
	Handle(*View, TEXT("Mode"))->AddRestriction(NoRunning);

	// Three parallel arrays: entry Index in each describes the same choice, so they must be read
	// together.
	TArray<TSharedPtr<FString>> Choices;
	TArray<FText> ToolTips;
	TArray<bool> Restricted;
	ASSERT_TRUE(Mode->GeneratePossibleValues(Choices, ToolTips, Restricted));
	TArray<FString> Shown;
	for (int32 Index = 0; Index < Choices.Num(); ++Index)
	{
		Shown.Add(*Choices[Index] + (Restricted[Index] ? TEXT("(disabled)") : TEXT("")));
	}
	// Running is missing because it is hidden. Fly appears once although two restrictions disable
	// it.
	EXPECT_EQ(FString::Join(Shown, TEXT(",")), TEXT("Walking,Fly(disabled)"));
	EXPECT_EQ(ToolTips.Num(), Choices.Num());

	struct FCase
	{
		const TCHAR* Value;
		bool bRestricted;
		const TCHAR* ToolTip;
	};
	const FCase Cases[] = {
		{TEXT("Walking"), false, TEXT("")},
		{TEXT("Running"), true, TEXT("Too fast")},
		{TEXT("Fly"), true, TEXT("Nobody flies here\nToo fast")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Value));
		// A hidden value counts as restricted just like a disabled one, so Running gives true here
		// although it is not among the choices.
		EXPECT_EQ(Mode->IsRestricted(Case.Value), Case.bRestricted);
		// The marker shows that the output text is written only for a restricted value. For Fly
		// both reasons are joined with a line break, in the order the restrictions were added.
		FText ToolTip = FText::FromString(TEXT("untouched"));
		EXPECT_EQ(Mode->GenerateRestrictionToolTip(Case.Value, ToolTip), Case.bRestricted);
		EXPECT_EQ(ToolTip.ToString(), Case.bRestricted ? Case.ToolTip : TEXT("untouched"));
	}

	// Only enumerated values have choices.
	Choices.Empty();
	EXPECT_FALSE(Handle(*View, TEXT("Label"))->GeneratePossibleValues(Choices, ToolTips, Restricted));
	EXPECT_EQ(Choices.Num(), 0);

	// Reset is offered for a changed, editable value only.
	EXPECT_FALSE(Mode->CanResetToDefault());
	Object->Mode = EDetailTestMode::Run;
	EXPECT_TRUE(Mode->CanResetToDefault());
	EXPECT_FALSE(Handle(*View, TEXT("ReadOnlyNumber"))->CanResetToDefault());
	Object->ReadOnlyNumber = 70;
	// Still refused after the value was changed on the object: a difference from the default is
	// not enough when the property cannot be edited.
	EXPECT_FALSE(Handle(*View, TEXT("ReadOnlyNumber"))->CanResetToDefault());
	// A row's own reset runs instead of the default one, with the handle it was asked through.
	TSharedPtr<IPropertyHandle> ResetThrough;
	Mode->ExecuteCustomResetToDefault(FResetToDefaultOverride::Create(
		FResetToDefaultHandler::CreateLambda([&ResetThrough](TSharedPtr<IPropertyHandle> Handle) { ResetThrough = Handle; })));
	EXPECT_TRUE(Mode->IsSamePropertyNode(ResetThrough));
	// The custom handler only records the handle, so the mode staying at Run shows that the
	// default reset did not run as well.
	EXPECT_EQ(Object->Mode, EDetailTestMode::Run);
	Mode->ExecuteCustomResetToDefault(FResetToDefaultOverride::Hide());
	EXPECT_EQ(Object->Mode, EDetailTestMode::Run);
	// An override without a handler of its own falls back to the normal reset, which brings the
	// mode back to Walk.
	Mode->ExecuteCustomResetToDefault(FResetToDefaultOverride());
	EXPECT_EQ(Object->Mode, EDetailTestMode::Walk);
	EXPECT_FALSE(Mode->CanResetToDefault());

	// What the host has no source for answers nothing, and changes nothing.
	EXPECT_EQ(Handle(*View, TEXT("Target"))->SetObjectValueFromSelection(), FPropertyAccess::Fail);
	EXPECT_EQ(Object->Target, nullptr);
	EXPECT_FALSE(Mode->HasDocumentation());
	EXPECT_TRUE(Mode->GetDocumentationLink().IsEmpty());
	EXPECT_EQ(Mode->AddChildStructure(MakeShared<FStructOnScope>(FDetailTestPair::StaticStruct())).Num(), 0);
	Mode->SetInstanceMetaData(TEXT("Marker"), TEXT("on"));
	ASSERT_NE(Mode->GetInstanceMetaDataMap(), nullptr);
	EXPECT_EQ(Mode->GetInstanceMetaDataMap()->FindRef(TEXT("Marker")), TEXT("on"));
}
