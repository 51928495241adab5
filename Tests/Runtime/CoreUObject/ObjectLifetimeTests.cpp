// Objects: construction on zero-filled memory with name, outer and class already set, unique names,
// default objects and subobjects with their paths, casts, and destruction with the reference sweep.
#include "ObjectFlags.h"
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "Host/OutputDeviceCapture.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

#include <vector>

// Follows objects from construction through lookup, casting and renaming to collection, with the
// objects made inside the fixture's Package. Destruction here is explicit: MarkPendingKill marks
// an object, and the next CollectGarbage frees it with everything inside it and nulls the
// references that pointed to it. An object that nobody refers to is not freed for that reason
// alone. The name lookup, the global object array and the weak pointers all describe the same
// objects, so the tests compare them with each other after changes.
class CoreUObjectLifetimeTest : public FObjectTest
{
};

TEST_F(CoreUObjectLifetimeTest, MemoryIsZeroAndTheObjectKnowsItselfWhenItsConstructorRuns)
{
	// Leave a pattern in freed memory of the right size, so that a missing fill would show.
	const SIZE_T Size = UTestBaseObject::StaticClass()->GetPropertiesSize();
	// Several rounds make it likelier that the allocator hands one of these blocks to the new
	// object. Without a zero fill, an untouched int32 would then read as 0xABABABAB.
	for (int32 Round = 0; Round < 4; ++Round)
	{
		void* Dirty = FMemory::Malloc(Size, 16);
		FMemory::Memset(Dirty, 0xAB, Size);
		FMemory::Free(Dirty);
	}
	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package, TEXT("Zeroed"));
	ASSERT_NE(Object, nullptr);
	// The "AtConstruction" fields hold what the constructor saw while it ran, so they show the
	// state before NewObject could set anything afterwards.
	EXPECT_EQ(Object->UntouchedAtConstruction, 0);
	EXPECT_EQ(Object->SpeedAtConstruction, 0.f);
	EXPECT_EQ(Object->Speed, 0.f);
	// Name, outer and class have to be in place before the constructor body runs; setting them
	// after it returned would fail these three checks.
	EXPECT_EQ(Object->NameAtConstruction, FName(TEXT("Zeroed")));
	EXPECT_EQ(Object->OuterAtConstruction, Package);
	EXPECT_EQ(Object->ClassAtConstruction, UTestBaseObject::StaticClass());
	// Initialisers and the constructor still run.
	EXPECT_EQ(Object->Health, 100);
	EXPECT_EQ(Object->Kind, ETestKind::E_Kind_Beta);
	EXPECT_TRUE(Object->Transform.Equals(FTransform::Identity));

	UTestPlainObject* Plain = NewObject<UTestPlainObject>(Package);
	EXPECT_EQ(Plain->ValueAtConstruction, 0) << "the plain default constructor path too";
}

TEST_F(CoreUObjectLifetimeTest, NamesAreUniqueWithinTheOuter)
{
	UTestPlainObject* First = NewObject<UTestPlainObject>(Package);
	UTestPlainObject* Second = NewObject<UTestPlainObject>(Package);
	EXPECT_NE(First->GetFName(), Second->GetFName());
	for (UTestPlainObject* Object : {First, Second})
	{
		SCOPED_TRACE(*Object->GetName());
		EXPECT_TRUE(Object->GetName().StartsWith(TEXT("TestPlainObject_")));
		// The generated name must also be registered, so that a lookup by it finds this very
		// object.
		EXPECT_EQ(FindObject<UTestPlainObject>(Package, *Object->GetName()), Object);
		EXPECT_EQ(Object->GetPathName(), Package->GetName() + TEXT(".") + Object->GetName());
	}

	UTestPlainObject* Named = NewObject<UTestPlainObject>(Package, TEXT("Named"));
	EXPECT_STREQ(*Named->GetName(), TEXT("Named"));
	{
		// A second object asked for under a taken name gets another one, with a warning.
		FOutputDeviceCapture Capture;
		// The request does not fail and does not replace the first object; it yields a separate
		// object under a name of its own.
		UTestPlainObject* Again = NewObject<UTestPlainObject>(Package, TEXT("Named"));
		EXPECT_NE(Again, Named);
		EXPECT_NE(Again->GetFName(), Named->GetFName());
		// The capture lives only in this block, so the count covers this one request.
		EXPECT_EQ(Capture.Count(FName(TEXT("LogUObjectGlobals")), ELogVerbosity::Warning), 1);
	}
	EXPECT_EQ(FindObject<UTestPlainObject>(Package, TEXT("Named")), Named);

	TArray<UObject*> Inside;
	GetObjectsWithOuter(Package, Inside, false);
	// Fatal because the elements are indexed below. At least three are asked for, although four
	// objects were made in the package by now.
	ASSERT_GE(Inside.Num(), 3);
	EXPECT_EQ(Inside[0], First) << "in the order they were made";
	EXPECT_EQ(Inside[1], Second);
}

TEST_F(CoreUObjectLifetimeTest, DefaultObjectsAndSubobjectsHaveTheirPaths)
{
	const UTestBaseObject* Default = GetDefault<UTestBaseObject>();
	ASSERT_NE(Default, nullptr);
	// The three ways to reach the default object must give the same instance, not equal copies.
	EXPECT_EQ(Default, GetMutableDefault<UTestBaseObject>());
	EXPECT_EQ(Default, UTestBaseObject::StaticClass()->GetDefaultObject());
	EXPECT_TRUE(VaroTest::HasAnyFlags(Default, RF_ClassDefaultObject));
	EXPECT_TRUE(Default->IsTemplate());
	EXPECT_STREQ(*Default->GetPathName(), TEXT("/Script/CoreUObjectTests.Default__TestBaseObject"));
	ASSERT_NE(Default->Component, nullptr);
	// The default object's own subobjects are templates too, so they carry the archetype flag as
	// well as the subobject flag.
	EXPECT_TRUE(VaroTest::HasAllFlags(Default->Component, RF_DefaultSubObject | RF_ArchetypeObject));
	EXPECT_TRUE(Default->Component->IsTemplate());

	UTestBaseObject* Object = NewObject<UTestBaseObject>(Package, TEXT("Owner"));
	ASSERT_NE(Object->Component, nullptr);
	EXPECT_NE(Object->Component, Default->Component);
	EXPECT_EQ(Object->Component->GetOuter(), Object);
	EXPECT_TRUE(VaroTest::HasAnyFlags(Object->Component, RF_DefaultSubObject));
	// On an ordinary instance the component is still a default subobject but no longer a template;
	// the two properties are separate.
	EXPECT_FALSE(Object->Component->IsTemplate());
	EXPECT_EQ(Object->GetArchetype(), Default);
	// The archetype of a subobject is the matching subobject of the owner's archetype, not the
	// default object of the component's class.
	EXPECT_EQ(Object->Component->GetArchetype(), Default->Component);
	UTestComponent* Inner = NewObject<UTestComponent>(Object->Component, TEXT("Inner"));

	struct FRow
	{
		const UObject* Object;
		FString Path;
	};
	const FString Base = Package->GetName();
	const FRow Rows[] = {
		{Object, Base + TEXT(".Owner")},
		// ':' after an object that sits directly in a package, '.' further down.
		{Object->Component, Base + TEXT(".Owner:Component")},
		{Inner, Base + TEXT(".Owner:Component.Inner")},
		{Package, Base},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Path);
		EXPECT_EQ(Row.Object->GetPathName(), Row.Path);
		// With a null outer the text is taken as a full path, so the lookup must read both
		// separators back the way GetPathName wrote them.
		EXPECT_EQ(FindObject<UObject>(nullptr, *Row.Path), Row.Object);
	}
	// The path stops below the given object, so neither "Owner" nor the ':' that would follow it
	// appears.
	EXPECT_EQ(Inner->GetPathName(Object), TEXT("Component.Inner"));
	// The full path without the package in front.
	EXPECT_EQ(Inner->GetFullGroupName(false), TEXT("Owner:Component.Inner"));
	EXPECT_EQ(Inner->GetFullName(), TEXT("TestComponent ") + Base + TEXT(".Owner:Component.Inner"));
	EXPECT_EQ(Inner->GetOutermost(), Package);
	EXPECT_EQ(Inner->GetTypedOuter<UTestBaseObject>(), Object);
	EXPECT_TRUE(Inner->IsIn(Object));
	EXPECT_FALSE(Object->IsIn(Inner));
}

TEST_F(CoreUObjectLifetimeTest, DerivedObjectsRunEveryConstructor)
{
	UTestDerivedObject* Derived = NewObject<UTestDerivedObject>(Package);
	EXPECT_EQ(Derived->Extra, 5);
	EXPECT_EQ(Derived->Health, 100);
	ASSERT_NE(Derived->Component, nullptr);
	// The base constructor recorded this, and it already saw the derived class. A C++ virtual call
	// at that point would still have reached the base version.
	EXPECT_EQ(Derived->ClassAtConstruction, UTestDerivedObject::StaticClass());

	// NewObject<Base> with a derived class makes the derived class.
	UTestBaseObject* AsBase = NewObject<UTestBaseObject>(Package, UTestDerivedObject::StaticClass());
	// The class passed at run time decides what is made; the template argument only sets the type
	// of the returned pointer.
	EXPECT_EQ(AsBase->GetClass(), UTestDerivedObject::StaticClass());
}

TEST_F(CoreUObjectLifetimeTest, CastsFollowTheClassHierarchy)
{
	UTestDerivedObject* Derived = NewObject<UTestDerivedObject>(Package);
	UObject* AsObject = Derived;
	EXPECT_EQ(Cast<UTestBaseObject>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestDerivedObject>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestPlainObject>(AsObject), nullptr);
	EXPECT_EQ(Cast<UTestBaseObject>((UObject*)nullptr), nullptr);
	// ExactCast wants the very class, so a derived object does not pass as its base.
	EXPECT_EQ(ExactCast<UTestBaseObject>(AsObject), nullptr);
	EXPECT_EQ(ExactCast<UTestDerivedObject>(AsObject), Derived);
	EXPECT_EQ(CastChecked<UTestBaseObject>(AsObject), Derived);
	// Null is accepted here only because NullAllowed is given.
	EXPECT_EQ(CastChecked<UTestBaseObject>((UObject*)nullptr, ECastCheckedType::NullAllowed), nullptr);
	const UObject* ConstObject = Derived;
	EXPECT_EQ(Cast<UTestBaseObject>(ConstObject), Derived);
	EXPECT_TRUE(Derived->IsA<UTestBaseObject>());
	EXPECT_TRUE(Derived->IsA(UObject::StaticClass()));
	EXPECT_FALSE(Derived->IsA<UTestComponent>());

	TSubclassOf<UTestBaseObject> Subclass = UTestDerivedObject::StaticClass();
	EXPECT_EQ(*Subclass, UTestDerivedObject::StaticClass());
	EXPECT_EQ(Subclass->GetDefaultObject(), GetDefault<UTestDerivedObject>());
	// This compiles because any UClass pointer can be assigned. The hierarchy is checked at run
	// time, and the mismatch shows as null when the value is read.
	TSubclassOf<UTestBaseObject> Unrelated = UTestPlainObject::StaticClass();
	EXPECT_EQ(Unrelated.Get(), nullptr) << "a class outside the hierarchy reads as null";
	TSubclassOf<UObject> Widened = Subclass;
	EXPECT_EQ(Widened.Get(), UTestDerivedObject::StaticClass());
	UClass* Plain = Subclass;
	EXPECT_EQ(Plain, UTestDerivedObject::StaticClass());
}

TEST_F(CoreUObjectLifetimeTest, RefusesAbstractAndUnrelatedClasses)
{
	// Covers all three refusals below: an abstract class, a class that does not derive from the
	// requested type, and no class at all. One error is expected for each, which makes the count
	// of 3.
	FOutputDeviceCapture Capture;
	EXPECT_EQ(NewObject<UObject>(Package, UTestAbstractObject::StaticClass()), nullptr);
	EXPECT_EQ(NewObject<UTestComponent>(Package, UTestPlainObject::StaticClass()), nullptr);
	EXPECT_EQ(NewObject<UTestComponent>(Package, (UClass*)nullptr), nullptr);
	EXPECT_EQ(Capture.Count(FName(TEXT("LogUObjectGlobals")), ELogVerbosity::Error), 3);
	// The abstract class still has its default object.
	EXPECT_NE(UTestAbstractObject::StaticClass()->GetDefaultObject(), nullptr);
}

TEST_F(CoreUObjectLifetimeTest, CollectGarbageFreesPendingKillObjectsAndNullsReferencesToThem)
{
	UTestBaseObject* Holder = NewObject<UTestBaseObject>(Package, TEXT("Holder"));
	UTestPlainObject* Target = NewObject<UTestPlainObject>(Package, TEXT("Target"));
	UTestPlainObject* Survivor = NewObject<UTestPlainObject>(Package, TEXT("Survivor"));
	UTestComponent* Part = NewObject<UTestComponent>(Holder, TEXT("Part"));
	// Target appears twice on purpose, to show that the sweep clears all matching elements and not
	// just the first.
	Holder->Refs = {Target, Survivor, Target};
	Holder->Parts = {Part};
	// A reference two structs deep, so the sweep has to follow struct members as well as direct
	// properties and arrays.
	Holder->Nested.Holder.Part = Part;
	Holder->AnyClass = UTestPlainObject::StaticClass();
	TWeakObjectPtr<UTestPlainObject> WeakTarget(Target);
	// Points at a subobject that is never marked itself; it is used at the end to show that it
	// goes with its owner.
	TWeakObjectPtr<UTestComponent> WeakSubobject(Holder->Component);

	Target->MarkPendingKill();
	Part->MarkPendingKill();
	EXPECT_FALSE(IsValid(Target));
	EXPECT_TRUE(IsValid(Survivor));
	EXPECT_FALSE(IsValid(nullptr));
	EXPECT_FALSE(WeakTarget.IsValid()) << "pending kill reads as gone";
	// Passing true also accepts objects that are pending kill. The object still exists here,
	// because marking frees nothing by itself.
	EXPECT_EQ(WeakTarget.Get(true), Target);

	const int32 LiveBefore = FUObjectArray::Get().GetObjectCount();
	CollectGarbage(RF_NoFlags);
	// Exactly Target and Part are gone. Holder, its component and Survivor were not marked and
	// still count.
	EXPECT_EQ(FUObjectArray::Get().GetObjectCount(), LiveBefore - 2);

	// Array elements are nulled, not removed; other references stay.
	ASSERT_EQ(Holder->Refs.Num(), 3);
	EXPECT_EQ(Holder->Refs[0], nullptr);
	EXPECT_EQ(Holder->Refs[1], Survivor);
	EXPECT_EQ(Holder->Refs[2], nullptr);
	ASSERT_EQ(Holder->Parts.Num(), 1);
	EXPECT_EQ(Holder->Parts[0], nullptr);
	EXPECT_EQ(Holder->Nested.Holder.Part, nullptr);
	// The class object was not marked, so the sweep must leave this reference alone.
	EXPECT_EQ(Holder->AnyClass, UTestPlainObject::StaticClass());
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Target")), nullptr);
	// Stale means that the pointer once had an object which is now gone, unlike a weak pointer
	// that was never set.
	EXPECT_TRUE(WeakTarget.IsStale());
	EXPECT_EQ(WeakTarget.Get(true), nullptr);

	// Freeing an object frees what is inside it.
	Holder->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(WeakSubobject.Get(true), nullptr);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Holder")), nullptr);
	// Holder's array was the only reference to Survivor set up in this test. It outlives Holder
	// all the same, since being unreferenced does not get an object freed.
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Survivor")), Survivor);
}

TEST_F(CoreUObjectLifetimeTest, KeepFlagsAndTheRootSetProtect)
{
	UTestPlainObject* Kept = NewObject<UTestPlainObject>(Package, TEXT("Kept"), RF_Standalone);
	UTestPlainObject* Rooted = NewObject<UTestPlainObject>(Package, TEXT("Rooted"));
	Rooted->AddToRoot();
	Kept->MarkPendingKill();
	Rooted->MarkPendingKill();
	// The argument names flags that protect their holders, so Kept survives although it is pending
	// kill. Rooted has no such flag and survives through the root set alone.
	CollectGarbage(RF_Standalone);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Kept")), Kept);
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("Rooted")), Rooted);
	// Undone at the end, so that the root set does not go on holding the object after the test.
	Rooted->RemoveFromRoot();
}

TEST_F(CoreUObjectLifetimeTest, RenameMovesTheObjectInTheLookup)
{
	UTestPlainObject* Object = NewObject<UTestPlainObject>(Package, TEXT("Before"));
	// The result is not needed; this object only occupies the name for the refused rename below.
	NewObject<UTestPlainObject>(Package, TEXT("Taken"));
	EXPECT_TRUE(Object->Rename(TEXT("After")));
	EXPECT_EQ(FindObject<UTestPlainObject>(Package, TEXT("After")), Object);
	EXPECT_EQ(FindObject<UTestPlainObject>(Package, TEXT("Before")), nullptr);
	// REN_Test asks whether the rename would work without doing it. The object is still called
	// "After", as the lookup under NewOuter confirms.
	EXPECT_FALSE(Object->Rename(TEXT("Taken"), nullptr, REN_Test));

	UTestPlainObject* NewOuter = NewObject<UTestPlainObject>(Package, TEXT("NewOuter"));
	// A null name keeps the present one, so only the outer changes. The lookup has to move the
	// entry all the same, since it finds objects by outer and name.
	EXPECT_TRUE(Object->Rename(nullptr, NewOuter));
	EXPECT_EQ(Object->GetOuter(), NewOuter);
	EXPECT_EQ(FindObject<UTestPlainObject>(NewOuter, TEXT("After")), Object);
	TArray<UObject*> Inside;
	GetObjectsWithOuter(NewOuter, Inside);
	EXPECT_EQ(Inside, TArray<UObject*>{Object});
}

TEST_F(CoreUObjectLifetimeTest, ObjectIteratorSeesLiveObjectsOfAClass)
{
	UTestPlainObject* One = NewObject<UTestPlainObject>(Package);
	UTestPlainObject* Two = NewObject<UTestPlainObject>(Package);
	TArray<UTestPlainObject*> Seen;
	for (TObjectIterator<UTestPlainObject> It; It; ++It)
	{
		// The iterator covers the whole program, including objects outside this package, so only
		// those made here are collected for the comparison.
		if (It->IsIn(Package))
		{
			Seen.Add(*It);
		}
		// Checked for all objects seen, not just this package's: the iterator is expected to skip
		// default objects.
		EXPECT_TRUE(VaroTest::HasNoFlags(*It, RF_ClassDefaultObject));
	}
	EXPECT_EQ(Seen, (TArray<UTestPlainObject*>{One, Two}));

	TArray<UObject*> OfClass;
	GetObjectsOfClass(UTestPlainObject::StaticClass(), OfClass);
	// Only membership is checked, because the list may hold further objects of the class from
	// elsewhere.
	EXPECT_TRUE(OfClass.Contains(One));
	EXPECT_TRUE(OfClass.Contains(Two));
	TArray<UClass*> Derived;
	GetDerivedClasses(UTestBaseObject::StaticClass(), Derived);
	// The base class itself is not in the result. Another class derived from UTestBaseObject would
	// make this comparison fail.
	EXPECT_EQ(Derived, TArray<UClass*>{UTestDerivedObject::StaticClass()});
}

TEST_F(CoreUObjectLifetimeTest, AfterALargeCollectionTheObjectListShrinksBackAndStaysConsistent)
{
	FUObjectArray& Array = FUObjectArray::Get();
	UObject* Keeper = NewObject<UTestPlainObject>(Package, TEXT("LifetimeKeeper"));
	// The length of the slot list, free slots included, not the number of live objects.
	const int32 LengthBefore = Array.GetObjectArrayNum();

	// Many objects, a few of which stay: in the middle, and the very last one made.
	constexpr int32 NumMade = 20000;
	// These are raw pointers that the collector does not null. After the first collection only
	// Middle and Last may still be used through them.
	std::vector<UObject*> Made;
	for (int32 Index = 0; Index < NumMade; ++Index)
	{
		Made.push_back(NewObject<UTestPlainObject>(Package));
	}
	const TWeakObjectPtr<UObject> Gone(Made[100]);
	// Object 5000 of 20000, far enough down that the list must shrink well below half of what was
	// added once Last is gone.
	UObject* Middle = Made[NumMade / 4];
	UObject* Last = Made.back();
	for (UObject* Object : Made)
	{
		if (Object != Middle && Object != Last)
		{
			Object->MarkPendingKill();
		}
	}
	// Last sits near the end of the list and is still alive, so the list cannot yet shrink past
	// its slot. For that reason the length is not checked until after the second collection.
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(Gone.IsValid());
	EXPECT_EQ(FindObject<UObject>(Package, *Middle->GetName()), Middle);
	EXPECT_EQ(FindObject<UObject>(Package, *Last->GetName()), Last);

	// The last one goes too: the list ends soon after the one in the middle.
	Last->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	// With Middle as the highest survivor, the list should end about 5000 slots above the old
	// length. The limit of 10000 leaves room for slack but still fails if the list did not shrink.
	EXPECT_LT(Array.GetObjectArrayNum(), LengthBefore + NumMade / 2);

	// New objects take the free slots from the lowest; lookups, slots and weak pointers agree.
	std::vector<UObject*> Again;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		Again.push_back(NewObject<UTestPlainObject>(Package));
	}
	// The 5000 objects made before Middle were freed, which leaves enough slots for the 5000 new
	// ones, so the same limit must still hold.
	EXPECT_LT(Array.GetObjectArrayNum(), LengthBefore + NumMade / 2);
	// Gone's old slot may hold a new object by now. The weak pointer must not take that one for
	// its own, so a match on the slot index is not enough.
	EXPECT_FALSE(Gone.IsValid());
	for (UObject* Object : Again)
	{
		const int32 Index = Array.ObjectToIndex(Object);
		ASSERT_NE(Index, INDEX_NONE);
		// Object to index and back must agree, which fails if a reused slot still describes its
		// former object.
		EXPECT_EQ(Array.IndexToObject(Index)->Object, Object);
		EXPECT_EQ(FindObject<UObject>(Package, *Object->GetName()), Object);
		EXPECT_TRUE(TWeakObjectPtr<UObject>(Object).IsValid());
	}
	EXPECT_EQ(FindObject<UObject>(Package, *Middle->GetName()), Middle);
	// Keeper was made before the mass creation and never marked, so it shows that shrinking and
	// refilling the list left older entries intact.
	EXPECT_EQ(FindObject<UObject>(Package, TEXT("LifetimeKeeper")), Keeper);
}
