// Types register under "/Script/<Module>" with their prefix dropped, are found by path, and every
// registered class has its default object; the module manager's callback runs the queue.
#include "ObjectFlags.h"
#include "ObjectTestFixture.h"
#include "TestTypes/ReflectionTestTypes.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

namespace
{
	// Checks that type objects can be reached by path, by short name and through their package,
	// and that each lookup gives the same object as the C++ accessor. A table pairs paths with
	// accessors and is walked in both directions, from path to object and back to path. Default
	// objects are checked after the registration queue has been processed. The last test queues an
	// enum of its own, lets the module callback register it and then destroys it, so the other
	// tests see the same set of types in whatever order they run.
	struct FPathRow
	{
		const TCHAR* Path;
		// A function instead of a stored pointer, so the type object is asked for when the test
		// runs and not while this table is initialised at program start. Lambdas without captures
		// convert to this type.
		UObject* (*Expected)();
	};

	// A dot separates the package from a top-level object, and a colon separates that object from
	// something inside it, such as a default object's component or a class's function. A path
	// without either names the package itself.
	const FPathRow PathRows[] = {
		{TEXT("/Script/CoreUObjectTests.TestBaseObject"), [] { return (UObject*)UTestBaseObject::StaticClass(); }},
		{TEXT("/Script/CoreUObjectTests.TestDerivedObject"), [] { return (UObject*)UTestDerivedObject::StaticClass(); }},
		{TEXT("/Script/CoreUObjectTests.TestPair"), [] { return (UObject*)FTestPair::StaticStruct(); }},
		{TEXT("/Script/CoreUObjectTests.ETestKind"), [] { return (UObject*)StaticEnum<ETestKind>(); }},
		{TEXT("/Script/CoreUObjectTests.Default__TestBaseObject"),
			[] { return (UObject*)GetMutableDefault<UTestBaseObject>(); }},
		{TEXT("/Script/CoreUObjectTests.Default__TestBaseObject:Component"),
			[] { return (UObject*)GetMutableDefault<UTestBaseObject>()->Component; }},
		{TEXT("/Script/CoreUObjectTests.TestBaseObject:Compute"),
			[] { return (UObject*)UTestBaseObject::StaticClass()->FindFunctionByName(TEXT("Compute")); }},
		{TEXT("/Script/CoreUObject"), [] { return (UObject*)UObject::StaticClass()->GetOuter(); }},
		{TEXT("/Script/CoreUObject.Object"), [] { return (UObject*)UObject::StaticClass(); }},
		{TEXT("/Script/CoreUObject.Class"), [] { return (UObject*)UClass::StaticClass(); }},
		{TEXT("/Script/CoreUObject.Package"), [] { return (UObject*)UPackage::StaticClass(); }},
		{TEXT("/Script/CoreUObject.ScriptStruct"), [] { return (UObject*)UScriptStruct::StaticClass(); }},
		{TEXT("/Script/CoreUObject.Vector"), [] { return (UObject*)TBaseStructure<FVector>::Get(); }},
		{TEXT("/Script/CoreUObject.Vector2D"), [] { return (UObject*)TBaseStructure<FVector2D>::Get(); }},
		{TEXT("/Script/CoreUObject.Rotator"), [] { return (UObject*)TBaseStructure<FRotator>::Get(); }},
		{TEXT("/Script/CoreUObject.Quat"), [] { return (UObject*)TBaseStructure<FQuat>::Get(); }},
		{TEXT("/Script/CoreUObject.Transform"), [] { return (UObject*)TBaseStructure<FTransform>::Get(); }},
		{TEXT("/Script/CoreUObject.LinearColor"), [] { return (UObject*)TBaseStructure<FLinearColor>::Get(); }},
		{TEXT("/Script/CoreUObject.Color"), [] { return (UObject*)TBaseStructure<FColor>::Get(); }},
	};
} // namespace

TEST(CoreUObjectRegistrationTest, FindsEveryTypeByItsPathAndPrintsThatPath)
{
	for (const FPathRow& Row : PathRows)
	{
		SCOPED_TRACE(Row.Path);
		// With no outer given, the name has to be a complete path.
		UObject* Found = FindObject<UObject>(nullptr, Row.Path);
		ASSERT_NE(Found, nullptr);
		EXPECT_EQ(Found, Row.Expected());
		EXPECT_STREQ(*Found->GetPathName(), Row.Path);
	}
}

// UTestBaseObject and FTestPair lose their first letter, while ETestKind keeps its own. Paths and
// full names are built from these names, so a change here would break the path table as well.
TEST(CoreUObjectRegistrationTest, NamesDropThePrefixExceptForEnums)
{
	EXPECT_STREQ(*UTestBaseObject::StaticClass()->GetName(), TEXT("TestBaseObject"));
	EXPECT_STREQ(*FTestPair::StaticStruct()->GetName(), TEXT("TestPair"));
	EXPECT_STREQ(*StaticEnum<ETestKind>()->GetName(), TEXT("ETestKind"));
	EXPECT_STREQ(*UTestBaseObject::StaticClass()->GetOutermost()->GetName(), TEXT("/Script/CoreUObjectTests"));
	EXPECT_STREQ(*UTestBaseObject::StaticClass()->GetFullName(), TEXT("Class /Script/CoreUObjectTests.TestBaseObject"));
	EXPECT_STREQ(*UTestBaseObject::StaticClass()->GetDefaultObjectName().ToString(), TEXT("Default__TestBaseObject"));
	EXPECT_EQ(StaticClass<UTestBaseObject>(), UTestBaseObject::StaticClass());
	EXPECT_EQ(StaticStruct<FTestPair>(), FTestPair::StaticStruct());
	// UClass describes itself, which ends the chain of classes of classes.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UTestBaseObject::StaticClass()->GetClass(), UClass::StaticClass());
}

// Covers the ways to narrow a search: any package, a given outer, or a path wrapped in a class
// name. The template argument filters by kind, so an existing name of the wrong kind gives null
// just like a missing one.
TEST(CoreUObjectRegistrationTest, FindsByShortNameInAnyPackageAndRespectsTheClass)
{
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("TestBaseObject")), UTestBaseObject::StaticClass());
	EXPECT_EQ(FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("TestPair")), FTestPair::StaticStruct());
	// A class is not a struct of the script-struct kind, nor is a missing name anything.
	EXPECT_EQ(FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("TestBaseObject")), nullptr);
	EXPECT_EQ(FindObject<UObject>(ANY_PACKAGE, TEXT("NoSuchType")), nullptr);
	// Inside an outer, and the Class'Path' form.
	UPackage* TestPackage = FindPackage(nullptr, TEXT("/Script/CoreUObjectTests"));
	ASSERT_NE(TestPackage, nullptr);
	EXPECT_EQ(FindObject<UClass>(TestPackage, TEXT("TestPlainObject")), UTestPlainObject::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("Class'/Script/CoreUObjectTests.TestPlainObject'")),
		UTestPlainObject::StaticClass());
	// The path may also carry double quotes inside the single ones, the form that exported
	// references use.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("Class'\"/Script/CoreUObjectTests.TestPlainObject\"'")),
		UTestPlainObject::StaticClass());
}

TEST(CoreUObjectRegistrationTest, EveryRegisteredClassHasItsDefaultObject)
{
	// Empties the queue first, so that the default objects below exist whichever test ran before
	// this one.
	ProcessNewlyLoadedUObjects();
	// The abstract class is listed too: it cannot be instantiated normally but still needs a
	// default object.
	UClass* const Classes[] = {UTestComponent::StaticClass(), UTestSubComponent::StaticClass(),
		UTestBaseObject::StaticClass(), UTestDerivedObject::StaticClass(), UTestPlainObject::StaticClass(),
		UTestAbstractObject::StaticClass()};
	for (UClass* Class : Classes)
	{
		SCOPED_TRACE(*Class->GetName());
		// Passing false asks for the default object without creating it, so a class that
		// registration missed shows up as null instead of being repaired here.
		UObject* Default = Class->GetDefaultObject(false);
		ASSERT_NE(Default, nullptr);
		EXPECT_TRUE(VaroTest::HasAllFlags(Default, RF_ClassDefaultObject | RF_ArchetypeObject));
		// A default object lives beside its class in the package, not inside the class.
		EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
		EXPECT_EQ(Default->GetClass(), Class);
	}
	// The package lists the types and default objects it holds.
	TArray<UObject*> Inside;
	// False leaves out nested objects, so only direct children of the package are collected.
	GetObjectsWithOuter(UTestBaseObject::StaticClass()->GetOuter(), Inside, false);
	EXPECT_TRUE(Inside.Contains(UTestBaseObject::StaticClass()));
	EXPECT_TRUE(Inside.Contains(FTestPair::StaticStruct()));
	EXPECT_TRUE(Inside.Contains(StaticEnum<ETestKind>()));
	EXPECT_TRUE(Inside.Contains(GetMutableDefault<UTestBaseObject>()));
}

// A type queued after start-up (as a library loaded later queues its types) is registered when the
// module manager reports the load, before the module would start.
namespace
{
	// Filled by RegisterLateEnum and reset by the test once the enum is collected, so it does not
	// keep pointing at a destroyed object.
	UEnum* GLateEnum = nullptr;

	// The queue holds only the address of this function; the enum is built when the queue is
	// processed.
	UObject* RegisterLateEnum()
	{
		static const HostCodeGen::FEnumeratorParam Enumerators[] = {{"ELateKind::E_Late_One", 0}, {"ELateKind::E_Late_Two", 1}};
		static const HostCodeGen::FEnumParams Params = {TEXT("/Script/CoreUObjectTests"), "ELateKind", "ELateKind",
			Enumerators, 2, 2, nullptr, 0};
		HostCodeGen::ConstructUEnum(GLateEnum, Params);
		return GLateEnum;
	}
} // namespace

TEST(CoreUObjectRegistrationTest, ModuleManagerCallbackRegistersQueuedTypes)
{
	// Registers whatever is still waiting, so the broadcast below has only the new enum to deal
	// with.
	ProcessNewlyLoadedUObjects();
	HostCodeGen::RegisterCompiledInType(HostCodeGen::ERegisteredKind::Enum, TEXT("/Script/CoreUObjectTests"),
		TEXT("ELateKind"), &RegisterLateEnum);
	UPackage* TestPackage = FindPackage(nullptr, TEXT("/Script/CoreUObjectTests"));
	EXPECT_EQ(StaticFindObjectFastInternal(nullptr, TestPackage, FName(TEXT("ELateKind"))), nullptr)
		<< "registration is deferred until the queue is processed";

	// Stands in for a library load: the callback is fired by hand with the module's name and must
	// process the queue.
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Broadcast(FName(TEXT("CoreUObjectTests")), true);

	UEnum* Late = FindObject<UEnum>(TestPackage, TEXT("ELateKind"));
	ASSERT_NE(Late, nullptr);
	EXPECT_EQ(Late, GLateEnum);
	// Two declared enumerators plus the hidden _MAX entry give 3.
	EXPECT_EQ(Late->NumEnums(), 3);

	// The fixture rule: what the test registered goes again.
	Late->RemoveFromRoot();
	// An object in the root set survives collection, so it had to leave the set before being
	// marked and collected.
	Late->MarkPendingKill();
	CollectGarbage(RF_NoFlags);
	GLateEnum = nullptr;
	EXPECT_EQ(FindObject<UEnum>(TestPackage, TEXT("ELateKind")), nullptr);
}
